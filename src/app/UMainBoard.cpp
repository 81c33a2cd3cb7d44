// The main form's part for the board: it creates the board session, starts a level's board,
// draws the main game scene and hands it the mouse, and adds the board to the state.
#include <filesystem>

#include "app/UMain.h"
#include "core/GeneralRoutines.h"

namespace {

using S = TGameSceneValues;

// The level start as far as the board goes: read the record, prepare the board and let the
// lockers drop in. A level that cannot be read says why and leaves the game where it was.
void StartBoardLevel(TFormMain& f, int island, int level) {
    const std::string file = GetLevelFileName(island, level);
    TLevelRecord rec;
    std::string error;
    if (!f.BoardSession->StartLevel(file, rec, error)) {
        f.Message("Quintavo", error);
        return;
    }
    for (const auto& hook : f.BoardLevelStartHooks) hook(rec);
    f.CurrentIsland = island;
    f.CurrentLevel = level;
    f.LevelOver = false;
    // The level session (objectives, time tube, score, objective panel) takes over from here
    // once it exists; until then play begins at once.
    f.SetScene(S::gsMainGame);
}

// The main game scene, as far as the board goes; the level session's components (the fairy,
// the bosses, the panels, the spiders, the tools...) come between these steps.
void MainGameFrame(TFormMain& f) {
    TBoardSession& s = *f.BoardSession;
    s.AdvanceBombFrame();
    f.DrawLateImage("GameBG" + std::to_string(f.CurrentIsland), 0, 0, true);
    s.DrawBoardLayer();
    if (!ReducedEffects) f.GlobalShine->Draw();
    s.DrawMoveEffects();
    s.DrawOverlayEffects();  // with the fairy's and the animals' shines
    s.DrawStars();
    // The left panel carries the shuffle button once it exists; until then the button stands
    // where the panel puts it.
    f.ShuffleButton->Draw();
    f.ShuffleButtonShine->Draw();
    f.ShuffleButton->DrawEdgeCover();
    f.ScreenDust->Draw();
}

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
    TBoardSession& s = *Form.BoardSession;
    // The decorations take their particle sizes once the pictures are in.
    Form.AfterLoadingHooks.push_back([f] {
        f->BoardSession->Cyan().TakeParticleSize();
        f->BoardSession->UniBubble().TakeBubbleSize();
        f->BoardSession->Dust().TakeDustSize();
    });
    // Events for the level session, the tools, the spiders and worms: raised, not yet answered.
    s.OnFruitCollected = [](int, int) {};
    s.OnToolAcquired = [](TPoint, int) {};
    s.OnFlowerAcquired = [](TPoint) {};

    TSceneHandlers& game = Form.Scene(S::gsMainGame);
    game.Frame = [f] { MainGameFrame(*f); };
    game.MouseDown = [f](int x, int y, TMouseButton b) {
        f->ShuffleButton->MouseDown(x, y, b);
        f->BoardSession->MouseDown(x, y, b);
    };
    game.MouseMove = [f](int x, int y) {
        f->ShuffleButton->MouseMove(x, y);
        f->BoardSession->MouseMove(x, y);
    };
    game.MouseUp = [f](int x, int y, TMouseButton) {
        f->ShuffleButton->MouseUp(x, y);
        f->BoardSession->MouseUp(x, y);
    };
    Form.StartLevel = [f](int island, int level) { StartBoardLevel(*f, island, level); };
    Form.StateHooks.push_back([f](TJson& state) { state["board"] = BoardJson(*f->BoardSession); });
}
