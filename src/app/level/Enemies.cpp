// The main form's part for the board's pests and companions: the crawling spiders with their
// webs, the fruit worms and the fairy. They reach the board only through its services.
#include "app/UMain.h"
#include "app/level/LevelController.h"
#include "app/garden/GardenScreens.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "board/GameBoardClass.h"
#include "board/LevelRecord.h"
#include "board/ShuffleButtonClass.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "effects/ShineEffectClass.h"
#include "play/CrawlingSpidersClass.h"
#include "play/FairyClass.h"
#include "play/FruitWormsClass.h"
#include "play/LevelSessionClass.h"
#include "play/WebEffectClass.h"
#include "render/OmegaImageListClass.h"
#include "story/GameCommentClass.h"

namespace {

using S = TGameSceneValues;
using O = TGameObjective;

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

FORM_PART(Enemies, PartOrder::Play + 40) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    Form.CrawlingSpiders = std::make_unique<TCrawlingSpiders>(&Form);
    Form.WebEffect = std::make_unique<TWebEffect>(&Form);
    TCrawlingSpiders& sp = *Form.CrawlingSpiders;
    sp.OmgImgList = images;
    Form.WebEffect->OmgImgList = images;
    Form.Wiring.Connect(Form.AfterLoading, "Enemies", 120, [f] {
        f->CrawlingSpiders->TakeImageSizes();
        f->WebEffect->TakeImageSizes();
    });
    TBoardSession& session = *Form.BoardSession;
    TGameBoard& board = session.Board();
    TLevelSession& l = *Form.LevelSession;

    // ---- the spiders and the board ----
    sp.OnFruitsIntervalReached = [f](TComponent*) {
        f->CrawlingSpiders->TakeBoardSnapshot(f->BoardSession->Board().BoardData());
        f->CrawlingSpiders->StartWave(f->BoardSession->Board().CountWebs());
        f->SpiderWave();
    };
    sp.OnPutWeb = [f](TPoint cell) {
        f->BoardSession->Board().PutWeb(cell);
        f->WebPut(cell);
    };
    sp.OnTilePossibleToWebQuestion = [f](TPoint cell, bool& possible) {
        possible = f->BoardSession->Board().CanTakeWeb(cell);
    };
    sp.OnTopBoardPosRequest = [f](TPoint& cell) { cell = f->BoardSession->Board().RandomTopCellForSpider(); };
    sp.OnOneSpiderHit = [f](TComponent*) {
        TLevelSession& ls = *f->LevelSession;
        const bool hunted = ls.CurrentObjective == O::goSpiderHunt;
        if (hunted) {
            const int r = Random(7);
            PlaySound(r < 3 ? "AnimalHit3" : r < 6 ? "AnimalHit2" : "AnimalHit1");
            ls.SpiderHit();
        }
        f->SpiderHit(hunted);  // the trophies count it, the tutorial may teach
    };
    sp.OnFallingPosUpdate = [f](TPoint p) { f->BoardSession->Dust().Burst(p.X + 15, p.Y - 35, 3); };
    board.OnWebEffectRequest = [f](TPoint cell) { f->WebEffect->Start(cell); };
    Form.Wiring.Connect(board.OnEnemiesBanned, "Enemies", 10,
                        [f](const TSimpleObjectArray& marks) { f->CrawlingSpiders->HitOnMarkedCells(marks); });
    session.OnCellStatesChanged = [f](const TTileStates& states) { f->CrawlingSpiders->HitOnFallingCells(states); };

    // ---- the level's life ----
    // First of the level's reset (the fairy and the worms 20, the tools 30, the bonus stage 40,
    // the boss 50, the tutorial 60, the garden's question 70, the trophies' counts 80).
    Form.Wiring.Connect(l.OnReset, "Enemies", 10, [f] {
        f->CrawlingSpiders->Reset();
        f->WebEffect->Reset();
        f->CrawlingSpiders->Visible = true;
        f->WebEffect->Visible = true;
    });
    Form.Wiring.Connect(l.OnFruitCounted, "Enemies", 10, [f](int) { f->CrawlingSpiders->CountFruit(); });
    // A spider hunt starts once the lockers are in (before the fairy enters, 20).
    Form.Wiring.Connect(session.OnFillerFinished, "Enemies", 10, [f](TComponent*) {
        if (f->LevelSession->CurrentObjective == O::goSpiderHunt && !f->LevelSession->LevelOver) {
            f->CrawlingSpiders->TakeBoardSnapshot(f->BoardSession->Board().BoardData());
            f->CrawlingSpiders->StartHunt(f->BoardSession->Board().CountWebs());
        }
    });
    Form.Wiring.Connect(l.OnLevelCompleted, "Enemies", 30, [f] { f->CrawlingSpiders->StopEntering(); });
    Form.Wiring.Connect(l.OnRoundClearLeave, "Enemies", 10, [f] { f->CrawlingSpiders->KnockAllOff(); });
    Form.Wiring.Connect(l.OnPauseApplied, "Enemies", 10, [f](bool p) {
        f->CrawlingSpiders->Visible = !p;
        f->WebEffect->Visible = !p;
    });
    // The spiders' layer: the worms move first (10), then the webs and the spiders.
    Form.Wiring.Connect(l.Layer(TGameLayer::Spiders).Step, "Enemies", 20, [f] {
        // The level's values (the island-1 lessons raise and restore two of them).
        TCrawlingSpiders& c = *f->CrawlingSpiders;
        const TSpiderValues& v = f->LevelSession->SpiderValues;
        c.FruitsInterval = v.FruitsInterval;
        c.MaxSpidersOnBoard = v.MaxSpidersOnBoard;
        c.MaxWebs = v.MaxWebs;
        c.OneWebEveryProb = v.OneWebEveryProb;
        f->WebEffect->Advance();
        c.Advance();
    });
    Form.Wiring.Connect(l.Layer(TGameLayer::Spiders).Draw, "Enemies", 10, [f] {
        f->WebEffect->Draw();
        f->CrawlingSpiders->Draw();
    });

    // A shuffle: the spiders leave the board first; a hunt starts over on the shuffled board,
    // which holds no webs.
    Form.Wiring.Connect(Form.BeforeShuffle, "Enemies", 10, [f] { f->CrawlingSpiders->KnockAllOff(); });
    Form.Wiring.Connect(Form.AfterShuffle, "Enemies", 10, [f] {
        if (f->LevelSession->CurrentObjective != O::goSpiderHunt || f->LevelSession->LevelOver) return;
        f->CrawlingSpiders->TakeBoardSnapshot(f->BoardSession->Board().BoardData());
        f->CrawlingSpiders->StartHunt(f->BoardSession->Board().CountWebs());
    });

    // The aerosol's cloud knocks the spiders off first (the bosses 30, the board 40).
    Form.Wiring.Connect(Form.Spray, "Enemies", 10, [f](const TRect& r) { f->CrawlingSpiders->HitInRect(r); });

    Form.Wiring.Connect(Form.WriteState, "Enemies", 120, [f](TJson& state) {
        state["spiders"] = SpidersJson(*f->CrawlingSpiders);
        TJson w = TJson::Object();
        w["hunt"] = f->CrawlingSpiders->HuntMode();
        w["webs_allowed"] = f->CrawlingSpiders->WebsAllowed();
        w["webs_spun"] = f->CrawlingSpiders->WebsSpun();
        w["to_add"] = f->CrawlingSpiders->SpidersToAdd();
        w["active"] = f->CrawlingSpiders->ActiveCount();
        w["webs_on_board"] = f->BoardSession->Board().CountWebs();
        state["spider_waves"] = w;
    });
}

namespace {

void ShuffleNow(TFormMain& f) {
    PlaySound("Shuffle");
    f.Level->Shuffle();
    f.LevelSession->Comment.ShowComment(TGameCommentType::coShuffling);
}

void MagicPerformed(TFormMain& f, TPoint wand, TFairyMagicPurpose purpose, TPoint eaten, THintTilesPos hint) {
    if (f.LevelSession->LevelOver) return;
    f.FairyShine->Start(wand.X - 35, wand.Y + 42);
    PlaySound("FruitSlotTing");
    TBoardSession& s = *f.BoardSession;
    switch (purpose) {
    case TFairyMagicPurpose::mpShuffle:
        s.Blaster().StartWaves(410, 278);
        ShuffleNow(f);
        break;
    case TFairyMagicPurpose::mpRestoreFruit:
        s.Board().RestoreFruit(eaten);
        s.Stars().AddStarsAtCell(eaten);
        break;
    case TFairyMagicPurpose::mpHint:
        s.Board().SetHint(hint.Pos1, hint.Pos2);
        s.Stars().AddStarsAtCell(hint.Pos1);
        break;
    }
}

}  // namespace

FORM_PART(FairyAndWorms, PartOrder::Play + 45) {
    TFormMain* f = &Form;
    Form.FruitWorms = std::make_unique<TFruitWorms>(&Form);
    Form.Fairy = std::make_unique<TFairy>(&Form);
    TFairy& fairy = *Form.Fairy;
    fairy.BoardContext = &Form.BoardSession->Board().Context();
    TFruitWorms& worms = *Form.FruitWorms;
    fairy.OmgImgList = Form.OmegaImageList1.get();
    TBoardSession& session = *Form.BoardSession;
    TGameBoard& board = session.Board();
    TLevelSession& l = *Form.LevelSession;

    // ---- the worms and the board ----
    worms.Visible = false;
    worms.OnIfTileIsFruitQuestion = [f](TPoint p, bool& fruit) { fruit = f->BoardSession->Board().CanWormEat(p); };
    worms.OnAFruitTileSelected = [f](TPoint p, bool& started) { started = f->BoardSession->Board().StartWormEating(p); };
    worms.OnParametersRequest = [f](int& beingEaten, int& eaten) {
        beingEaten = f->BoardSession->Board().CountBeingEaten();
        eaten = f->BoardSession->Board().CountEaten();
    };
    worms.OnFallingPosUpdate = [f](TPoint p) { f->BoardSession->Dust().Burst(p.X + 15, p.Y + 15, 4); };
    board.OnAFruitWormBanRequest = [f](TPoint cell) { f->FruitWorms->DriveOff(cell); };
    worms.OnOneWormHit = [f](TComponent*) {
        f->WormHit();
    };
    // (No level lets worms crawl in, so matches, a shuffle and the aerosol's cloud find none to
    // knock off: the board drives off the eating ones through OnAFruitWormBanRequest.)

    // ---- the fairy and the board ----
    fairy.OnTopTilePosRequest = [f](TPoint& p) { p = f->BoardSession->Board().RandomTopCellForFairy(); };
    fairy.OnHintTilesPosRequest = [f](THintTilesPos& h) {
        TPoint a, b;
        if (f->BoardSession->Board().FindMove(a, b)) h = {a, b};
    };
    fairy.OnMagicPerformed = [f](TPoint wand, TFairyMagicPurpose p, TPoint eaten, THintTilesPos hint) {
        MagicPerformed(*f, wand, p, eaten, hint);
    };
    board.OnFruitRestoreEffectRequest = [f](TPoint c) {
        f->Fairy->OrderMagic(BoardOriginX + 46 * c.X - 4, BoardOriginY + 46 * c.Y - 85, TFairyMagicPurpose::mpRestoreFruit, c);
    };
    // The full shuffle button: the fairy casts the shuffle; without her, or while she is in the
    // middle of a stroke and would refuse the order, it runs at once.
    Form.ShuffleButton->OnFullClick = [f](TComponent*) {
        f->ShuffleButton->ResetFill();
        if (f->Fairy->Visible && f->Fairy->Activity() != TFairyActivity::faWanding)
            f->Fairy->OrderMagic(460, 260, TFairyMagicPurpose::mpShuffle);
        else
            ShuffleNow(*f);
    };
    // A board without a move: the fairy steps aside first (the comment and the shuffle follow).
    Form.Wiring.Connect(board.OnNoMoreMoves, "FairyAndWorms", 10, [f](TComponent*) { f->Fairy->AvoidBoard(); });

    // ---- the level's life ----
    Form.Wiring.Connect(l.OnReset, "FairyAndWorms", 20, [f] {
        f->Fairy->Reset();
        f->FruitWorms->Reset();
        f->FruitWorms->Visible = true;
    });
    Form.Wiring.Connect(Form.BoardLevelStart, "FairyAndWorms", 20, [f](const TLevelRecord& rec) {
        const int island = f->LevelSession->Island;
        f->Level->FairyBelongs = !(rec.Objective == TGameObjective::goBeatMonster && island >= 1 && island <= 4);
        f->Fairy->Visible = f->Level->FairyBelongs;
    });
    Form.Wiring.Connect(session.OnFillerFinished, "FairyAndWorms", 20, [f](TComponent*) {
        const TLevelSession& ls = *f->LevelSession;
        if (f->Level->FairyBelongs && !(ls.Island == 1 && ls.Level == 1) && !ls.LevelOver) f->Fairy->Enter();
    });
    l.Info.OnShowing = [f](TComponent*) {
        if (f->Level->FairyBelongs && f->LevelSession->Island == 1 && f->LevelSession->Level == 1) f->Fairy->Enter();
    };
    Form.Wiring.Connect(l.OnRoundClearLeave, "FairyAndWorms", 20, [f] {
        f->FruitWorms->KnockAllOff();
        f->Fairy->Leave();
    });
    Form.Wiring.Connect(l.OnPauseApplied, "FairyAndWorms", 20, [f](bool p) {
        f->Fairy->Visible = !p && f->Level->FairyBelongs;
        f->FruitWorms->Visible = !p;
    });
    // A press in the game scene meets the fairy after the tutorial's close button (-20) and
    // before the tools (-10).
    Form.Wiring.Connect(Form.Scene(S::gsMainGame).MouseDown, "FairyAndWorms", -15, [f](int x, int y, TMouseButton b) {
        if (!f->LevelSession->LevelOver && !f->LevelSession->Paused) f->Fairy->Click(x, y, b);
    });
    Form.Wiring.Connect(l.Layer(TGameLayer::FairyBehind).Step, "FairyAndWorms", 10, [f] { f->Fairy->StepBehind(); });
    Form.Wiring.Connect(l.Layer(TGameLayer::FairyBehind).Draw, "FairyAndWorms", 10, [f] { f->Fairy->DrawBehind(); });
    Form.Wiring.Connect(l.Layer(TGameLayer::FairyInFront).Step, "FairyAndWorms", 10, [f] { f->Fairy->StepInFront(); });
    Form.Wiring.Connect(l.Layer(TGameLayer::FairyInFront).Draw, "FairyAndWorms", 10, [f] { f->Fairy->DrawInFront(); });
    // The worms advance before the web effect and the spiders (20).
    Form.Wiring.Connect(l.Layer(TGameLayer::Spiders).Step, "FairyAndWorms", 10, [f] { f->FruitWorms->Update(); });

    Form.Wiring.Connect(Form.WriteState, "FairyAndWorms", 130, [f](TJson& state) {
        const TFairy& fy = *f->Fairy;
        TJson j = TJson::Object();
        j["visible"] = fy.Visible;
        j["activity"] = FairyActivityName(fy.Activity());
        j["next"] = FairyActivityName(fy.NextActivity());
        TJson point = TJson::Array();
        point.Push(Round(fy.Pos().X));
        point.Push(Round(fy.Pos().Y));
        j["point"] = point;
        j["front"] = fy.InFront();
        j["magic_pending"] = fy.MagicPending();
        state["fairy"] = j;
        state["worms_driven_off"] = f->FruitWorms->DrivenOffCount();
    });
}
