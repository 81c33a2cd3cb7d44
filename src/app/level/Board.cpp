// The main form's part for the board: it creates the board session and adds the board to the
// state (the level session starts a level's board, draws the main game scene and hands it the
// mouse).
#include <filesystem>

#include "app/UMain.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "core/GeneralRoutines.h"
#include "render/OmegaImageListClass.h"

namespace {

using S = TGameSceneValues;

TJson BoardJson(const TBoardSession& s) {
    TJson columns = TJson::Array();
    const TBoardData& d = s.Board().BoardData();
    const TTileStates& st = s.Board().CellStates();
    for (int x = 1; x <= 10; ++x) {
        TJson column = TJson::Array();
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = d(x, y);
            TJson tile = TJson::Object();
            tile["kind"] = Ord(t.ObjectKind);
            tile["color"] = static_cast<int>(t.LockerColor);
            tile["fruit"] = static_cast<int>(t.FruitCode);
            tile["web"] = t.HasWeb;
            tile["bomb"] = t.HasFruitBomb;
            tile["worm"] = static_cast<int>(t.WormState);
            tile["state"] = Ord(st(x, y));
            column.Push(tile);
        }
        columns.Push(column);
    }
    return columns;
}

}  // namespace

FORM_PART(Board, PartOrder::Board) {
    TFormMain* f = &Form;
    BoardOriginX = 215;
    BoardOriginY = 90;
    Form.BoardSession = std::make_unique<TBoardSession>(Form.OmegaImageList1.get(), &Form);
    // The decorations take their particle sizes once the pictures are in.
    Form.Wiring.Connect(Form.AfterLoading, "Board", 90, [f] {
        f->BoardSession->Cyan().TakeParticleSize();
        f->BoardSession->UniBubble().TakeBubbleSize();
        f->BoardSession->Dust().TakeDustSize();
    });
    Form.Wiring.Connect(Form.WriteState, "Board", 90, [f](TJson& state) { state["board"] = BoardJson(*f->BoardSession); });
}
