// The main form's part for the bonus stage: it composes the stage's components, starts a
// goBonusStage level, runs the shooting scene and its end, and adds the stage to the state.
#include <filesystem>

#include "app/UMain.h"
#include "board/LevelRecord.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "play/BonusStageResult.h"
#include "play/PlaySetUp.h"

namespace {

using S = TGameSceneValues;
// StartBonusStage loads this picture group through LoadBonusPictures and the OnLeave handlers
// release it, so both sides must go by the same number.
constexpr int BonusGroup = 11;
constexpr TPoint MoneyIconTarget{722, 16};
// The tools' places on the left panel (magic key, broom, aerosol).
constexpr TPoint ToolPlaces[3] = {{32 + 20, 192 + 18}, {27 + 20, 227 + 18}, {26 + 20, 278 + 18}};

// The slot indexes both ToolPlaces and ToolStock. Kinds that are not tools give -1, so check the
// result before indexing with it, unless the kind is already known to be one of the three tools,
// as in BonusHit.
int ToolSlot(TBonusKind k) {
    return k == TBonusKind::boMagicKey ? 0 : k == TBonusKind::boBroom ? 1 : k == TBonusKind::boAerosol ? 2 : -1;
}

void LoadBonusPictures(TFormMain& f) {
    if (!f.LoadedImageList->IsLoaded(BonusGroup)) f.LoadGroupPngs(BonusGroup);
}

void BeginBonusPlay(TFormMain& f);

// Level start of a goBonusStage level (the board, the trackers and the tube stay unused).
void StartBonusStage(TFormMain& f, int island, int level) {
    // The record is read before anything on the form changes, so a level that cannot be read shows
    // its message and leaves the current scene and level as they were.
    const std::string file = GetLevelFileName(island, level);
    TLevelRecord rec;
    std::string error;
    if (!ReadLevelFile(file, rec, error)) {
        f.Message("Quintavo", error);
        return;
    }
    f.CurrentIsland = island;
    f.CurrentLevel = level;
    f.LevelOver = false;
    // Paused and the animals' Visible are set by the space key and outlive a stage. Left over from
    // an earlier one, Paused would block the clicks and draw the pause picture.
    f.Paused = false;
    TPlayStandIns& p = *f.PlayStandIns;
    f.BonusAnimals->MaxToolKind = TToolKind::toAerosol;
    f.BonusAnimals->Visible = true;
    f.BonusAnimals->Reset();
    f.BonusStageTimer->Reset();
    f.AcquiredBonusLetters->Reset();
    f.FlowingBonusLetters->Reset();
    f.FlowingMoneyIcon->Reset();
    p.MoneyEffect->Reset();
    p.ClearFlashes();
    p.Comment->Stop();
    // Only the level's own score restarts; the running total in Score carries on from level to
    // level.
    p.LevelScore = 0;
    f.BonusStageManager->Scene = TBonusStageScene::bsInitialInfo;
    // The pictures must be in before BeginBonusPlay switches the scene, because the scene's frames
    // draw from them.
    LoadBonusPictures(f);
    if (f.Audio.RequestMusic) f.Audio.RequestMusic(2);
    // The objective panel is the level session's; without it the stage begins at once.
    BeginBonusPlay(f);
}

// The objective panel has hidden: the shooting begins.
void BeginBonusPlay(TFormMain& f) {
    f.SetScene(S::gsBonusStage);
    f.BonusStageManager->Scene = TBonusStageScene::bsPlaying;
    f.BonusAnimals->Start();
    f.BonusStageTimer->Reset();
    f.BonusStageTimer->Start();
    f.PlayStandIns->Comment->ShowComment(TGameCommentType::coGo);
    if (f.Audio.RequestMusic) f.Audio.RequestMusic(3);
}

// Pays for one animal shot at p. Score and the per-animal money are booked at once, while a money
// bonus, a tool or a letter only sets off here and is booked by the OnArrive handlers. For a broom
// hit at (300, 200) the flash is at (315, 215) and the icon flies from (325, 240) to slot 1's
// place at (47, 245). The amount matters only for boMoney, the letter only for boLetter.
void BonusHit(TFormMain& f, TPoint p, TBonusKind kind, int amount, char letter) {
    TPlayStandIns& s = *f.PlayStandIns;
    TBonusAnimals& a = *f.BonusAnimals;
    s.Flash(p.X + 15, p.Y + 15);
    f.BoardSession->Stars().AddStarsAtPoint({p.X + 15, p.Y + 10});
    // The total and the level's score grow by the same value; change one and the two reported
    // scores drift apart.
    s.Score->AddAtOnce(Score::PerAnimal);
    s.LevelScore += Score::PerAnimal;
    s.Money->AddAtOnce(a.MoneyPerAnimal);
    // A boMoney hit skips this figure because its own case shows the bonus amount at nearly the
    // same spot. The per-animal money above is paid all the same.
    if (kind != TBonusKind::boMoney) s.MoneyEffect->Add(p.X + 15, p.Y + 30, a.MoneyPerAnimal);
    switch (kind) {
    case TBonusKind::boMoney:
        s.MoneyEffect->Add(p.X, p.Y + 30, amount);
        f.FlowingMoneyIcon->Start(kind, amount, {p.X + 25, p.Y + 40}, MoneyIconTarget);
        break;
    case TBonusKind::boMagicKey:
    case TBonusKind::boBroom:
    case TBonusKind::boAerosol:
        f.FlowingMoneyIcon->Start(kind, 1, {p.X + 25, p.Y + 40}, ToolPlaces[ToolSlot(kind)]);
        break;
    case TBonusKind::boLetter:
        f.FlowingBonusLetters->Start(letter, {p.X + 8, p.Y - 14}, TAcquiredBonusLetters::SlotOf(letter));
        break;
    case TBonusKind::boScore: break;
    }
}

// The end comment has waved: the result of the stage.
void FinishBonusStage(TFormMain& f) {
    TPlayStandIns& s = *f.PlayStandIns;
    // Scene moves on to bsScoring below, so a second call for the same stage returns here and
    // cannot pay the bonus money twice.
    if (f.BonusStageManager->Scene != TBonusStageScene::bsPlaying) return;
    if (f.Audio.RequestMusic) f.Audio.RequestMusic(5);
    f.BonusStageTimer->FadeOut();
    const TBonusStageOutcome out = BonusStageOutcome(*f.BonusAnimals, *f.AcquiredBonusLetters);
    // Rounding comes after the bonus is added, so it covers the new sum; without bonus money the
    // balance is neither changed nor rounded.
    if (out.BONUSMoney > 0) {
        s.Money->AddTail(out.BONUSMoney, 90, 1);
        s.Money->RoundToTen();
    }
    // This has to be set before the result scene draws, as its frame shows the stage behind the
    // window only during bsScoring.
    f.BonusStageManager->Scene = TBonusStageScene::bsScoring;
    FillBonusResultStats(s.Result->BonusStats, out);
    f.LevelOver = true;
    // Played to its end: the stage counts as cleared, its length as its time.
    if (f.BonusStageCleared) f.BonusStageCleared(f.BonusStageTimer->Time);
    f.SetScene(S::gsStageResult);
    s.OpenResult(true, f.AcquiredBonusLetters->AllAcquired());
}

// Draws from back to front and also drives the stage: the animals, the flying icons and the timer
// get their Update calls from here alone, so call it once per frame. The animals come before the
// left panel and so pass beneath it, while the flying rewards come after and pass over it. The
// result scene uses it as its background.
void BonusStageDraw(TFormMain& f) {
    TPlayStandIns& s = *f.PlayStandIns;
    TOmegaImageList* images = f.OmegaImageList1.get();
    f.DrawLateImage("GameBG" + std::to_string(f.CurrentIsland), 0, 0, true);
    DrawImage(images, "BonusStageField", 0, 0, -1, 255, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
    f.AcquiredBonusLetters->Draw();
    f.BonusAnimals->Update();
    f.BoardSession->Dust().Draw();
    f.BoardSession->Stars().Draw();
    s.DrawFlashes();
    DrawImage(images, "LeftPanel", 0, 0, -1, 255, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
    // ToolPlaces is these same corners plus (20, 18). Move both together, or the flying icons land
    // beside the pictures.
    static const TPoint walls[3] = {{32, 192}, {27, 227}, {26, 278}};
    for (int i = 0; i < 3; ++i)
        DrawImage(images, "FlowingToolIcons", walls[i].X, walls[i].Y, i, 255, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
    // The stock itself is the picture index: with 3 aerosols in slot 2, picture 3 is drawn at (86,
    // 306).
    for (int i = 0; i < 3; ++i)
        DrawImage(images, "ToolCount", 88 - (i == 2 ? 2 : 0), (i == 0 ? 206 : i == 1 ? 256 : 306),
                  s.ToolStock[static_cast<std::size_t>(i)], 255, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
    s.Score->Draw();
    s.MoneyEffect->Draw();
    f.FlowingBonusLetters->Update();
    f.FlowingMoneyIcon->Update();
    s.Money->Draw();
    f.BonusStageTimer->Update();
    s.Comment->Draw();
    if (f.Paused) DrawImage(images, "Paused", 387, 258, -1, 255, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
}

TJson BonusJson(TFormMain& f) {
    TJson j = TJson::Object();
    // Indexed by the value of TBonusStageScene, so the names must keep that order, and a new phase
    // needs a name here or the lookup runs past the end.
    static const char* phases[] = {"initial_info", "playing", "scoring"};
    j["phase"] = phases[static_cast<int>(f.BonusStageManager->Scene)];
    j["time_left_ms"] = f.BonusStageTimer->TimeLeftMs();
    j["timer_angle"] = f.BonusStageTimer->Angle();
    TJson animals = TJson::Array();
    const TBonusAnimals& a = *f.BonusAnimals;
    for (const TBonusAnimal& an : a.Animals()) {
        if (an.State == TBonusAnimalState::Free) continue;
        TJson o = TJson::Object();
        const TRect box = a.HitBox(an);
        TJson point = TJson::Array();
        point.Push((box.Left + box.Right) / 2);
        // The height comes from AnimalHeight, not from the box's Bottom: a Top of 100 and a height
        // of 40 give 120.
        point.Push((box.Top + box.Top + a.AnimalHeight) / 2);
        o["point"] = point;
        o["state"] = an.State == TBonusAnimalState::Alive ? "alive" : "hit";
        o["dir"] = an.Dir == TMoveDir::mdLeft ? "left" : "right";
        o["special"] = an.Special;
        // The order must follow TBonusKind, whose value is the index.
        static const char* kinds[] = {"score", "money", "magic_key", "broom", "aerosol", "letter"};
        o["bonus"] = kinds[static_cast<int>(an.BonusKind)];
        if (an.BonusKind == TBonusKind::boLetter) o["letter"] = std::string(1, an.BonusLetter);
        animals.Push(o);
    }
    j["animals"] = animals;
    // Letters are listed in the order of Word, not in the order they were won. Those still flying
    // are missing here and appear only in the letters_flying count.
    std::string letters;
    for (const char* c = TAcquiredBonusLetters::Word; *c; ++c)
        if (f.AcquiredBonusLetters->Acquired(*c)) letters += *c;
    j["letters"] = letters;
    j["letters_flying"] = f.FlowingBonusLetters->Count();
    j["shots"] = a.Shots();
    j["hitting_shots"] = a.HittingShots();
    j["hits"] = a.AnimalsHit();
    j["accuracy"] = a.Accuracy();
    j["money"] = a.MoneyTotal();
    TJson tools = TJson::Array();
    for (int t : f.PlayStandIns->ToolStock) tools.Push(t);
    j["tool_stock"] = tools;
    // FinishBonusStage fills these figures and a new stage's start does not clear them, so read
    // them together with "open".
    const TBonusResultStats& r = f.PlayStandIns->Result->BonusStats;
    TJson res = TJson::Object();
    res["open"] = f.PlayStandIns->ResultOpen();
    res["animals_hit"] = r.AnimalsHit;
    res["accuracy"] = r.Accuracy;
    res["acquired_money"] = r.AcquiredMoney();
    res["bonus_money"] = r.BONUSMoney;
    j["result"] = res;
    return j;
}

}  // namespace

// The lower order number puts this ahead of the BonusStage part, which hangs its callbacks on
// Form.PlayStandIns.
FORM_PART(PlayStandIns, PartOrder::Play + 600) { Form.PlayStandIns = std::make_unique<TPlayStandIns>(Form); }

// Builds the components and joins them by callbacks. A click goes to BonusAnimals, a hit returns
// through OnHit to BonusHit, and the rewards fly until OnArrive books them. When the time is up
// the animals stop and the closing comment is shown; only the end of that comment calls
// FinishBonusStage.
FORM_PART(BonusStage, PartOrder::Play + 700) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    for (auto [name, cols] : {std::pair{"BonusSpiderWalking", 10}, {"BonusSpiderHit", 6}, {"BonusSpecialSpiderWalking", 10},
                              {"BonusSpecialSpiderHit", 6}, {"BonusIcons", 4}, {"BonusLetters", 5},
                              {"BonusLetterSlots", 5}, {"BonusTimerDigits", 10}})
        Form.SpriteTileCount->Add(name, cols, 1);
    Form.BonusStageManager = std::make_unique<TBonusStageManager>(&Form);
    Form.BonusStageTimer = std::make_unique<TBonusStageTimer>(&Form);
    Form.BonusAnimals = std::make_unique<TBonusAnimals>(&Form);
    Form.AcquiredBonusLetters = std::make_unique<TAcquiredBonusLetters>(&Form);
    Form.FlowingBonusLetters = std::make_unique<TFlowingBonusLetters>(&Form);
    Form.FlowingMoneyIcon = std::make_unique<TFlowingMoneyIcon>(&Form);

    TBonusStageTimer& timer = *Form.BonusStageTimer;
    timer.OmgImgList = images;
    timer.Left = 400;
    timer.Top = 5;
    TBonusAnimals& a = *Form.BonusAnimals;
    a.OmgImgList = images;
    a.AnimalImage = "BonusSpiderWalking";
    a.AnimalHitImage = "BonusSpiderHit";
    a.SpecialAnimalImage = "BonusSpecialSpiderWalking";
    a.SpecialAnimalHitImage = "BonusSpecialSpiderHit";
    a.BonusImage = "BonusIcons";
    // Each of the five walking pictures is listed twice in a row. Walking right adds 5, so the
    // third picture becomes the eighth, still within the ten columns registered above.
    a.AnimSeqStr = "1122334455";
    a.RightDirFrameIdxAdd = 5;  // the right-walking pictures follow the five left-walking ones
    a.SpecialKindEnabled = true;
    Form.AcquiredBonusLetters->OmgImgList = images;
    Form.FlowingBonusLetters->OmgImgList = images;
    Form.FlowingMoneyIcon->OmgImgList = images;

    a.OnHit = [f](TComponent*, TPoint p, TBonusKind k, int amount, char letter) { BonusHit(*f, p, k, amount, letter); };
    // Kinds without a slot may always be added. A tool may be added up to a stock of 8, which it
    // brings to 9; at 9 it is refused.
    a.OnMayAddToolQuestion = [f](TComponent*, TBonusKind k, bool& mayAdd) {
        const int slot = ToolSlot(k);
        mayAdd = slot < 0 || f->PlayStandIns->ToolStock[static_cast<std::size_t>(slot)] <= 8;
    };
    a.OnFallingPosUpdate = [f](TComponent*, TPoint p) { f->BoardSession->Dust().Burst(p.X + 42, p.Y, 1); };
    timer.OnTimeUp = [f](TComponent*) {
        f->BonusAnimals->Stop();
        f->PlayStandIns->Comment->ShowComment(TGameCommentType::coBonusRoundClear);
    };
    Form.FlowingBonusLetters->OnArrive = [f](TComponent*, char letter) {
        PlaySound("BonusLetter");
        f->AcquiredBonusLetters->Acquire(letter);
    };
    Form.AcquiredBonusLetters->OnComplete = [](TComponent*) { PlaySound("ShuffleNotify"); };
    Form.FlowingMoneyIcon->OnArrive = [f](TComponent*, TBonusKind k, int amount) {
        PlaySound("ToolAcquired");
        const int slot = ToolSlot(k);
        if (slot >= 0) {
            int& stock = f->PlayStandIns->ToolStock[static_cast<std::size_t>(slot)];
            // An icon on its way is not in the stock yet, so two can be let through at 8; the cap
            // keeps the second from making it 10.
            stock = std::min(9, stock + 1);
        } else {
            // Only boMoney starts this icon without a tool slot, so the amount here is always the
            // money bonus from BonusHit.
            f->PlayStandIns->Money->AddTail(amount, 15, 1);
        }
    };
    Form.PlayStandIns->CommentFinished.push_back([f](TGameCommentType kind) {
        // The scene is checked as well as the kind, so a closing comment that ends after the stage
        // was left does not open a result.
        if (kind == TGameCommentType::coBonusRoundClear && f->CurrentScene() == S::gsBonusStage) FinishBonusStage(*f);
    });

    TSceneHandlers& scene = Form.Scene(S::gsBonusStage);
    scene.Frame = [f] { BonusStageDraw(*f); };
    scene.MouseDown = [f](int x, int y, TMouseButton b) {
        TGameComment& c = *f->PlayStandIns->Comment;
        // A click during the opening comment cuts it short and still counts as a shot below.
        if (c.Kind() == TGameCommentType::coGo && c.Phase() != TGameCommentPhase::Idle) c.CutShort();
        if (f->BonusStageManager->Playing() && !f->Paused) f->BonusAnimals->Click(x, y, b);
    };
    scene.KeyPress = [f](char key) {
        if (key != ' ' || !f->BonusStageManager->Playing()) return;
        // The flag, the timer and the animals' visibility must change together: the flag blocks
        // clicks and shows the pause picture, but does not itself hold the clock.
        f->Paused = !f->Paused;
        f->BonusStageTimer->SetPaused(f->Paused);
        f->BonusAnimals->Visible = !f->Paused;
    };
    // The stage's pictures go when the game leaves the stage and its result.
    for (S sc : {S::gsBonusStage, S::gsStageResult})
        Form.Scene(sc).OnLeave.push_back([f](S next) {
            // The result scene still draws the stage, so going there keeps the pictures; going on
            // from there to the menu releases them, and the next stage loads them again.
            if (next != S::gsBonusStage && next != S::gsStageResult && next != S::gsObjectiveInfo &&
                f->LoadedImageList->IsLoaded(BonusGroup))
                f->LoadedImageList->RemoveGroup(BonusGroup, *f->OmegaImageList1);
        });

    // The result window of the stand-ins, over the stage.
    TSceneHandlers& result = Form.Scene(S::gsStageResult);
    // Handlers already installed for the result scene take precedence; these four are set together
    // or not at all.
    if (!result.Frame) {
        result.Frame = [f] {
            if (f->BonusStageManager->Scene == TBonusStageScene::bsScoring) BonusStageDraw(*f);
            f->PlayStandIns->ResultFrame();
        };
        result.MouseDown = [f](int x, int y, TMouseButton b) { f->PlayStandIns->OKButton().MouseDown(x, y, b); };
        result.MouseMove = [f](int x, int y) { f->PlayStandIns->OKButton().MouseMove(x, y); };
        result.MouseUp = [f](int x, int y, TMouseButton) { f->PlayStandIns->OKButton().MouseUp(x, y); };
    }
    // Returning to bsInitialInfo also ends the override of money and scores in the state hook
    // below. The change to the menu then triggers the release of the pictures.
    Form.PlayStandIns->OnResultClosed = [f] {
        f->PlayStandIns->Money->Snap();
        f->BonusStageManager->Scene = TBonusStageScene::bsInitialInfo;
        f->StartTransition(S::gsMenu);
    };

    // goBonusStage levels start here; every other level goes on as before.
    auto previous = Form.StartLevel;
    // Wraps the handler set before, copied into previous, so this part must run after the one that
    // installs the board's start. A file that cannot be read also goes to previous, which reads it
    // again and reports the error; the text received here is dropped.
    Form.StartLevel = [f, previous](int island, int level) {
        TLevelRecord rec;
        std::string error;
        if (ReadLevelFile(GetLevelFileName(island, level), rec, error) && rec.Objective == TGameObjective::goBonusStage) {
            StartBonusStage(*f, island, level);
            return;
        }
        if (previous) previous(island, level);
    };
    Form.StateHooks.push_back([f](TJson& state) {
        state["bonus"] = BonusJson(*f);
        // Outside a bonus stage and its result, these three values stay as the other hooks wrote
        // them.
        if (f->BonusStageManager->Scene != TBonusStageScene::bsInitialInfo) {
            state["money"] = f->PlayStandIns->Money->Value();
            state["total_score"] = f->PlayStandIns->Score->Value();
            state["level_score"] = f->PlayStandIns->LevelScore;
        }
    });
}
