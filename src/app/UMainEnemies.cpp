// The main form's part for the board's pests and companions: the crawling spiders with their
// webs, the fruit worms and the fairy. They reach the board only through its services.
#include "app/UMain.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

namespace {

using S = TGameSceneValues;
using O = TGameObjective;

// The callback goes to the end of that layer's list, so whatever was added to the layer before
// stays in place. The enum value is used directly as the index into Layers.
void Layer(TLevelSession& l, TGameLayer layer, std::function<void()> fn) {
    l.Layers[static_cast<std::size_t>(layer)].push_back(std::move(fn));
}

// Free slots are left out, so a position in the list is not a slot number; that is why each entry
// carries its own index. With only slots 0 and 2 in use, the list has two entries, with index 0
// and 2.
TJson SpidersJson(const TCrawlingSpiders& c) {
    TJson list = TJson::Array();
    for (int i = 0; i < TCrawlingSpiders::SpiderCount; ++i) {
        const TCrawlingSpiders::TSpider& sp = c.Spider(i);
        if (sp.State == TSpiderState::ssFree) continue;
        TJson j = TJson::Object();
        j["index"] = i;
        j["state"] = SpiderStateName(sp.State);
        TJson cell = TJson::Array();
        cell.Push(sp.Cell.X);
        cell.Push(sp.Cell.Y);
        j["cell"] = cell;
        TJson point = TJson::Array();
        point.Push(sp.X);
        point.Push(sp.Y);
        j["point"] = point;
        list.Push(j);
    }
    return list;
}

}  // namespace

// Builds the spiders and the web effect, then joins them to the board and level by callbacks. The
// callbacks capture the form pointer and look up the objects when they run; the local references
// serve only the wiring.
FORM_PART(Enemies, PartOrder::Play + 40) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    Form.CrawlingSpiders = std::make_unique<TCrawlingSpiders>(&Form);
    Form.WebEffect = std::make_unique<TWebEffect>(&Form);
    TCrawlingSpiders& sp = *Form.CrawlingSpiders;
    sp.OmgImgList = images;
    Form.WebEffect->OmgImgList = images;
    // The sizes come from pictures in the image list, so they are taken in a hook that waits for
    // the loading.
    Form.AfterLoadingHooks.push_back([f] {
        f->CrawlingSpiders->TakeImageSizes();
        f->WebEffect->TakeImageSizes();
    });
    TBoardSession& session = *Form.BoardSession;
    TGameBoard& board = session.Board();
    TLevelSession& l = *Form.LevelSession;

    // ---- the spiders and the board ----
    sp.OnFruitsIntervalReached = [f](TComponent*) {
        // The spiders get the present board before the wave starts, and webs already lying there
        // are counted at the same moment.
        f->CrawlingSpiders->TakeBoardSnapshot(f->BoardSession->Board().BoardData());
        f->CrawlingSpiders->StartWave(f->BoardSession->Board().CountWebs());
    };
    sp.OnPutWeb = [f](TPoint cell) { f->BoardSession->Board().PutWeb(cell); };
    sp.OnTilePossibleToWebQuestion = [f](TPoint cell, bool& possible) {
        possible = f->BoardSession->Board().CanTakeWeb(cell);
    };
    sp.OnTopBoardPosRequest = [f](TPoint& cell) { cell = f->BoardSession->Board().RandomTopCellForSpider(); };
    sp.OnOneSpiderHit = [f](TComponent*) {
        TLevelSession& ls = *f->LevelSession;
        // Outside a spider hunt a hit makes no sound here and does not count towards the level.
        if (ls.CurrentObjective != O::goSpiderHunt) return;
        const int r = Random(7);
        // Draws 0 to 2 play AnimalHit3, 3 to 5 play AnimalHit2, and a 6 plays the rarer
        // AnimalHit1.
        PlaySound(r < 3 ? "AnimalHit3" : r < 6 ? "AnimalHit2" : "AnimalHit1");
        ls.SpiderHit();
    };
    sp.OnFallingPosUpdate = [f](TPoint p) { f->BoardSession->Dust().Burst(p.X + 15, p.Y - 35, 3); };
    board.OnWebEffectRequest = [f](TPoint cell) { f->WebEffect->Start(cell); };
    board.OnEnemiesBanned = [f](const TSimpleObjectArray& marks) { f->CrawlingSpiders->HitOnMarkedCells(marks); };
    // The handler already installed is kept and called first; assigning without it would cut off
    // whoever was wired earlier. The level and session events below are chained in the same way.
    auto statesBefore = session.OnCellStatesChanged;
    session.OnCellStatesChanged = [f, statesBefore](const TTileStates& states) {
        if (statesBefore) statesBefore(states);
        f->CrawlingSpiders->HitOnFallingCells(states);
    };

    // ---- the level's life ----
    l.ResetHooks.push_back([f] {
        f->CrawlingSpiders->Reset();
        f->WebEffect->Reset();
        // Pausing hides both objects, so a reset has to show them again.
        f->CrawlingSpiders->Visible = true;
        f->WebEffect->Visible = true;
    });
    auto counted = l.OnFruitCounted;
    l.OnFruitCounted = [f, counted](int kind) {
        if (counted) counted(kind);
        f->CrawlingSpiders->CountFruit();
    };
    auto filled = session.OnFillerFinished;
    session.OnFillerFinished = [f, filled](TComponent* sender) {
        if (filled) filled(sender);
        // Checked after the earlier handler has run, so a change it makes to the objective or to
        // LevelOver is respected.
        if (f->LevelSession->CurrentObjective == O::goSpiderHunt && !f->LevelSession->LevelOver) {
            f->CrawlingSpiders->TakeBoardSnapshot(f->BoardSession->Board().BoardData());
            f->CrawlingSpiders->StartHunt(f->BoardSession->Board().CountWebs());
        }
    };
    auto completed = l.OnLevelCompleted;
    l.OnLevelCompleted = [f, completed] {
        // Here the spiders go first: the hunt is stopped before the earlier completion handler
        // runs.
        f->CrawlingSpiders->StopHunt();
        if (completed) completed();
    };
    auto leave = l.OnRoundClearLeave;
    l.OnRoundClearLeave = [f, leave] {
        if (leave) leave();
        f->CrawlingSpiders->KnockAllOff();
    };
    auto paused = l.OnPauseApplied;
    l.OnPauseApplied = [f, paused](bool p) {
        if (paused) paused(p);
        f->CrawlingSpiders->Visible = !p;
        f->WebEffect->Visible = !p;
    };
    Layer(l, TGameLayer::Spiders, [f] {
        // The level's values (the island-1 lessons raise and restore two of them).
        TCrawlingSpiders& c = *f->CrawlingSpiders;
        // Copied anew on every run of this layer, ahead of Update, so a changed level value takes
        // effect at the next run and a value set directly on the spiders is overwritten.
        const TSpiderValues& v = f->LevelSession->SpiderValues;
        c.FruitsInterval = v.FruitsInterval;
        c.MaxSpidersOnBoard = v.MaxSpidersOnBoard;
        c.MaxWebs = v.MaxWebs;
        c.OneWebEveryProb = v.OneWebEveryProb;
        f->WebEffect->Draw();
        c.Update();
    });

    Form.StateHooks.push_back([f](TJson& state) {
        state["spiders"] = SpidersJson(*f->CrawlingSpiders);
        TJson w = TJson::Object();
        w["hunt"] = f->CrawlingSpiders->HuntMode();
        w["webs_allowed"] = f->CrawlingSpiders->WebsAllowed();
        w["webs_spun"] = f->CrawlingSpiders->WebsSpun();
        w["to_add"] = f->CrawlingSpiders->SpidersToAdd();
        w["active"] = f->CrawlingSpiders->ActiveCount();
        // Counted from the board itself, unlike webs_spun, which is the spiders' own figure.
        w["webs_on_board"] = f->BoardSession->Board().CountWebs();
        state["spider_waves"] = w;
    });
}
