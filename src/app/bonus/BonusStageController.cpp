// The main form's part for the bonus stage: it composes the stage's components, plays a
// goBonusStage level between the level session's objective panel and its result window, and
// adds the stage to the state.
#include "app/UMain.h"
#include "app/level/LevelController.h"
#include "board/BoardSessionClass.h"
#include "board/LevelRecord.h"
#include "core/GeneralRoutines.h"
#include "effects/ShineEffectClass.h"
#include "effects/SpriteTextEffectClass.h"
#include "play/AcquiredBonusLettersClass.h"
#include "play/BonusAnimalsClass.h"
#include "play/BonusStageManagerClass.h"
#include "play/BonusStageResult.h"
#include "play/BonusStageSetup.h"
#include "play/BonusStageTimerClass.h"
#include "play/FlowingBonusLettersClass.h"
#include "play/LevelSessionClass.h"
#include "play/PlaySetUp.h"
#include "render/LoadedImageListClass.h"
#include "render/OmegaImageListClass.h"
#include "render/SpriteTileCountClass.h"
#include "story/GameCommentClass.h"

namespace {

using S = TGameSceneValues;
constexpr int BonusGroup = 11;
constexpr TPoint MoneyIconTarget{722, 16};
// The tools' places on the left panel (magic key, broom, aerosol).
constexpr TPoint ToolPlaces[3] = {{32, 192}, {27, 227}, {26, 278}};

int ToolSlot(TBonusKind k);
// The stock of a tool slot 0..2 (magic key, broom, aerosol).
int StockOf(const TFormMain& f, int slot) { return f.ToolStock.Get ? f.ToolStock.Get(slot + 1) : 0; }

int ToolSlot(TBonusKind k) {
    return k == TBonusKind::boMagicKey ? 0 : k == TBonusKind::boBroom ? 1 : k == TBonusKind::boAerosol ? 2 : -1;
}

bool IsBonusLevel(const TFormMain& f) { return f.LevelSession->CurrentObjective == TGameObjective::goBonusStage; }

// Level start: the stage's parts go back to their start (every level, like the session's own).
void ResetBonusStage(TFormMain& f) {
    f.BonusAnimals->MaxToolKind = TToolKind::toAerosol;
    f.BonusAnimals->Visible = true;
    // (The letter pool is shuffled only for a stage, so that other levels play as they would.)
    if (f.LevelSession->Record.Objective == TGameObjective::goBonusStage) {
        // The level's record sets the stage's length, crowd, tool chances and pace.
        ApplyBonusStageSetup(BonusStageSetupOf(f.LevelSession->Record), *f.BonusAnimals, *f.BonusStageTimer);
        f.BonusAnimals->Reset();
    } else {
        f.BonusAnimals->Stop();
    }
    f.BonusStageTimer->Reset();
    f.AcquiredBonusLetters->Reset();
    f.FlowingBonusLetters->Reset();
    f.FlowingMoneyIcon->Reset();
    f.BonusStageManager->Scene = TBonusStageScene::bsInitialInfo;
}

// The objective panel has hidden: the shooting begins.
void BeginBonusPlay(TFormMain& f) {
    f.SetScene(S::gsBonusStage);
    f.BonusStageManager->Scene = TBonusStageScene::bsPlaying;
    f.BonusAnimals->Start();
    f.BonusStageTimer->Reset();
    f.BonusStageTimer->Start();
    // The music goes on: the game's track that the level started plays through the stage.
}

void BonusHit(TFormMain& f, TSpriteTextEffect& words, TPoint p, TBonusKind kind, int amount, char letter) {
    TLevelSession& l = *f.LevelSession;
    TBonusAnimals& a = *f.BonusAnimals;
    f.BoardSession->Stars().AddStarsAtPoint({p.X + 15, p.Y + 15});
    if (f.AnimalShine) f.AnimalShine->Start(p.X + 15, p.Y + 15);
    words.StartRandom(p.X + 25, p.Y - 6);  // "Gotcha!" or "Bonk!" over the animal
    l.Score.AddAtOnce(Score::PerAnimal);
    l.LevelScore += Score::PerAnimal;
    l.Money.AddAtOnce(a.MoneyPerAnimal);
    if (kind != TBonusKind::boMoney) l.MoneyFx.Add(p.X + 15, p.Y + 30, a.MoneyPerAnimal);
    switch (kind) {
    case TBonusKind::boMoney:
        l.MoneyFx.Add(p.X, p.Y + 30, amount);
        f.FlowingMoneyIcon->Start(kind, amount, {p.X + 25, p.Y + 40}, MoneyIconTarget);
        break;
    case TBonusKind::boMagicKey:
    case TBonusKind::boBroom:
    case TBonusKind::boAerosol: {
        const TPoint to = ToolPlaces[ToolSlot(kind)];
        f.FlowingMoneyIcon->Start(kind, 1, {p.X + 25, p.Y + 40}, {to.X + 20, to.Y + 18});
        break;
    }
    case TBonusKind::boLetter:
        f.FlowingBonusLetters->Start(letter, {p.X + 8, p.Y - 14}, TAcquiredBonusLetters::SlotOf(letter));
        break;
    case TBonusKind::boScore: break;
    }
}

// The end comment has waved: the stage is booked and its result shows.
void FinishBonusStage(TFormMain& f) {
    TLevelSession& l = *f.LevelSession;
    if (f.BonusStageManager->Scene != TBonusStageScene::bsPlaying) return;
    l.HideObjectiveDisplay();
    if (f.Audio.RequestMusic) f.Audio.RequestMusic(5);
    f.BonusStageTimer->FadeOut();
    const TBonusStageOutcome out = BonusStageOutcome(*f.BonusAnimals, *f.AcquiredBonusLetters);
    if (out.BONUSMoney > 0) {
        l.Money.AddTail(out.BONUSMoney, 90, 1);
        l.Money.RoundToTen();
    }
    f.BonusStageManager->Scene = TBonusStageScene::bsScoring;
    FillBonusResultStats(l.Result.BonusStats, out);
    // Played to its end: the stage counts as cleared, its length as its time.
    l.CompleteBonusStage(f.BonusStageTimer->Time);
    l.ShowStageResult();
}

void DrawBack(TFormMain& f) {
    TOmegaImageList* images = f.OmegaImageList1.get();
    DrawImage(images, "BonusStageField", 0, 0, -1, 255, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
    f.AcquiredBonusLetters->Draw();
    f.BonusAnimals->Update();
    f.BoardSession->Dust().Advance();
    f.BoardSession->Dust().Draw();
    if (!ReducedEffects) {
        f.BoardSession->Stars().Advance();
        f.BoardSession->Stars().Draw();
    }
    if (f.AnimalShine) {
        f.AnimalShine->Advance();
        f.AnimalShine->Draw();
    }
}

void DrawFront(TFormMain& f) {
    // (The tools on the left panel draw themselves in the session's tools layer.)
    f.FlowingBonusLetters->Update();
    f.FlowingMoneyIcon->Update();
    f.BonusStageTimer->Update();
}

TJson BonusJson(TFormMain& f, const TSpriteTextEffect& words) {
    if (!IsBonusLevel(f)) return nullptr;
    TJson j = TJson::Object();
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
        point.Push(box.Left + a.AnimalWidth / 2);
        point.Push(box.Top + a.AnimalHeight / 2);
        o["point"] = point;
        o["state"] = an.State == TBonusAnimalState::Alive ? "alive" : "hit";
        o["dir"] = an.Dir == TMoveDir::mdLeft ? "left" : "right";
        o["special"] = an.Special;
        static const char* kinds[] = {"score", "money", "magic_key", "broom", "aerosol", "letter"};
        o["bonus"] = kinds[static_cast<int>(an.BonusKind)];
        if (an.BonusKind == TBonusKind::boLetter) o["letter"] = std::string(1, an.BonusLetter);
        animals.Push(o);
    }
    j["animals"] = animals;
    j["hit_words"] = words.ActiveCount();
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
    for (int i = 0; i < 3; ++i) tools.Push(StockOf(f, i));
    j["tool_stock"] = tools;
    const TBonusResultStats& r = f.LevelSession->Result.BonusStats;
    TJson res = TJson::Object();
    res["animals_hit"] = r.AnimalsHit;
    res["accuracy"] = r.Accuracy;
    res["acquired_money"] = r.AcquiredMoney();
    res["bonus_money"] = r.BONUSMoney;
    j["result"] = res;
    return j;
}

}  // namespace

FORM_PART(BonusStage, PartOrder::Play + 700) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    TLevelSession& l = *Form.LevelSession;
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
    a.AnimSeqStr = "1122334455";
    a.RightDirFrameIdxAdd = 5;  // the right-walking pictures follow the five left-walking ones
    a.SpecialKindEnabled = true;
    Form.AcquiredBonusLetters->OmgImgList = images;
    Form.FlowingBonusLetters->OmgImgList = images;
    Form.FlowingMoneyIcon->OmgImgList = images;

    // The word over a hit animal, drawn with the money effects.
    auto words = std::make_shared<TSpriteTextEffect>(&Form);
    words->OmgImgList = images;
    a.OnHit = [f, words](TComponent*, TPoint p, TBonusKind k, int amount, char letter) {
        BonusHit(*f, *words, p, k, amount, letter);
    };
    a.OnMayAddToolQuestion = [f](TComponent*, TBonusKind k, bool& mayAdd) {
        const int slot = ToolSlot(k);
        mayAdd = slot < 0 || StockOf(*f, slot) <= 8;
    };
    a.OnFallingPosUpdate = [f](TComponent*, TPoint p) { f->BoardSession->Dust().Burst(p.X + 42, p.Y, 1); };
    timer.OnTimeUp = [f](TComponent*) {
        f->BonusAnimals->Stop();
        f->BonusAnimals->SendAway();  // the field clears before the result window comes
        f->LevelSession->Comment.ShowComment(TGameCommentType::coBonusRoundClear);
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
            f->Level->WinTool(slot + 1);  // one more in stock, not above 9
        } else {
            f->LevelSession->Money.AddTail(amount, 15, 1);
        }
    };

    // The level session: the stage starts when the objective panel has hidden, ends with its
    // own comment, and its result shows the letters' sparkle.
    l.ResetHooks.push_back([f, words] {
        ResetBonusStage(*f);
        words->Clear();
    });
    l.OnBonusStageStart = [f](TGameObjective) {
        if (!f->LoadedImageList->IsLoaded(BonusGroup)) f->LoadGroupPngs(BonusGroup);
        BeginBonusPlay(*f);
    };
    l.BonusStageBack.push_back([f] { DrawBack(*f); });
    l.BonusStageFront.push_back([f, words] {
        words->Advance();
        words->Draw();
        DrawFront(*f);
    });
    l.BonusStagePlaying = [f] { return f->BonusStageManager->Playing(); };
    Form.Wiring.Connect(l.Comment.OnWavingFinished, "BonusStage", 10, [f](TComponent*, TGameCommentType kind) {
        if (kind == TGameCommentType::coBonusRoundClear && IsBonusLevel(*f)) FinishBonusStage(*f);
    });
    l.AllBonusLettersCaught = [f] { return f->AcquiredBonusLetters->AllAcquired(); };
    Form.Wiring.Connect(l.OnPauseApplied, "BonusStage", 40, [f, words](bool p) {
        f->BonusStageTimer->SetPaused(p || !f->BonusStageManager->Playing());
        f->BonusAnimals->Visible = !p;
        words->Visible = !p;
    });
    // The bonus pictures load when a stage begins (the objective panel shows the field
    // already: after the level session has started it, 0) and go when the level is left.
    Form.Wiring.Connect(Form.StartLevel, "BonusStage", 10, [f](int, int) {
        if (IsBonusLevel(*f) && !f->LoadedImageList->IsLoaded(BonusGroup)) f->LoadGroupPngs(BonusGroup);
    });
    for (S sc : {S::gsBonusStage, S::gsStageResult, S::gsObjectiveInfo})
        Form.Scene(sc).OnLeave.push_back([f](S next) {
            if (next == S::gsBonusStage || next == S::gsStageResult || next == S::gsObjectiveInfo ||
                next == S::gsInGameMenu || next == S::gsInGameOptions || next == S::gsConfirmWindow)
                return;
            if (f->LoadedImageList->IsLoaded(BonusGroup))
                f->LoadedImageList->RemoveGroup(BonusGroup, *f->OmegaImageList1);
        });

    TSceneHandlers& scene = Form.Scene(S::gsBonusStage);
    Form.Wiring.Connect(scene.Frame, "BonusStage", 0, [f] { f->LevelSession->DrawGameScene(); });
    Form.Wiring.Connect(scene.MouseDown, "BonusStage", 0, [f](int x, int y, TMouseButton b) {
        TLevelSession& s = *f->LevelSession;
        if (s.Comment.Kind() == TGameCommentType::coGo) s.Comment.CutShort();
        s.MenuButton.MouseDown(x, y, b);
        if (f->BonusStageManager->Playing() && !s.Paused) f->BonusAnimals->Click(x, y, b);
    });
    Form.Wiring.Connect(scene.MouseMove, "BonusStage", 0, [f](int x, int y) { f->LevelSession->MenuButton.MouseMove(x, y); });
    Form.Wiring.Connect(scene.MouseUp, "BonusStage", 0, [f](int x, int y, TMouseButton) { f->LevelSession->MenuButton.MouseUp(x, y); });
    // Keys work as in the game scene (pause, the menu).
    Form.Wiring.Connect(scene.KeyPress, "BonusStage", 0, [f](char key) { f->Scene(S::gsMainGame).KeyPress(key); });
    Form.Wiring.Connect(Form.WriteState, "BonusStage", 150, [f, words](TJson& state) {
        state["bonus"] = BonusJson(*f, *words);
    });
}
