// The bonus stage (see BonusStageController.h) and the main form's part for it: it composes the
// stage's components, plays a goBonusStage level between the level session's objective panel
// and its result window, and adds the stage to the state.
#include "app/bonus/BonusStageController.h"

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
// The picture group that LoadPictures and ReleasePictures bring in and drop as a whole.
constexpr int BonusGroup = 11;
// Where a money icon ends its flight; its amount is paid when it arrives, not when it starts.
constexpr TPoint MoneyIconTarget{722, 16};
// The tools' places on the left panel (magic key, broom, aerosol).
constexpr TPoint ToolPlaces[3] = {{32, 192}, {27, 227}, {26, 278}};

}  // namespace

// The words take their owner from Svc and not from the parameter, which has already been moved
// from. Svc must therefore be initialised before FWords.
TBonusStageController::TBonusStageController(TServices services)
    : Svc(std::move(services)), FWords(std::make_unique<TSpriteTextEffect>(Svc.Owner)) {
    FWords->OmgImgList = &Svc.Images;
}

TBonusStageController::~TBonusStageController() = default;

// Gives the index into ToolPlaces, or -1 for a bonus that is no tool. The stock counts its tools
// from 1, so callers add 1 before they ask for or win one.
int TBonusStageController::ToolSlot(TBonusKind k) {
    return k == TBonusKind::boMagicKey ? 0 : k == TBonusKind::boBroom ? 1 : k == TBonusKind::boAerosol ? 2 : -1;
}

// Without a Get function the stock counts as 0, and MayAddTool then allows every tool.
int TBonusStageController::StockOf(int slot) const { return Svc.ToolStock.Get ? Svc.ToolStock.Get(slot + 1) : 0; }

bool TBonusStageController::IsBonusLevel() const { return Svc.Level.CurrentObjective == TGameObjective::goBonusStage; }

// A stock of 8 still has room for a ninth tool, while 9 refuses it. Kinds that are no tool are
// always allowed.
bool TBonusStageController::MayAddTool(TBonusKind k) const {
    const int slot = ToolSlot(k);
    return slot < 0 || StockOf(slot) <= 8;
}

// Runs at each reset of the level session, for ordinary levels too, so it must leave a state that
// does them no harm: the animals are stopped there and the phase goes back to the initial info.
// Making the animals visible undoes what a pause may have left.
void TBonusStageController::Reset() {
    Svc.Animals.MaxToolKind = TToolKind::toAerosol;
    Svc.Animals.Visible = true;
    // (The letter pool is shuffled only for a stage, so that other levels play as they would.)
    if (Svc.Level.Record.Objective == TGameObjective::goBonusStage) {
        // The level's record sets the stage's length, crowd, tool chances and pace.
        ApplyBonusStageSetup(BonusStageSetupOf(Svc.Level.Record), Svc.Animals, Svc.Timer);
        // Comes after the setup, so that the reset already works with this level's values.
        Svc.Animals.Reset();
    } else {
        Svc.Animals.Stop();
    }
    Svc.Timer.Reset();
    Svc.Letters.Reset();
    Svc.FlowingLetters.Reset();
    Svc.MoneyIcon.Reset();
    Svc.Manager.Scene = TBonusStageScene::bsInitialInfo;
    FWords->Clear();
}

// Called by the session through OnBonusStageStart. The pictures come first, because the scene's
// first frame draws the field; if they are loaded already, the call does nothing. Once the phase
// is bsPlaying, clicks reach the animals.
void TBonusStageController::Begin() {
    LoadPictures();
    Svc.Shell.SetScene(S::gsBonusStage);
    Svc.Manager.Scene = TBonusStageScene::bsPlaying;
    Svc.Animals.Start();
    Svc.Timer.Reset();
    Svc.Timer.Start();
    // The music goes on: the game's track that the level started plays through the stage.
}

// Called by the animals for each hit, with the point and the bonus that was won. Score and the
// money per animal are booked at once, but the bonus itself is only sent flying: money, tool or
// letter counts when its OnArrive handler runs.
void TBonusStageController::Hit(TPoint p, TBonusKind kind, int amount, char letter) {
    TLevelSession& l = Svc.Level;
    TBonusAnimals& a = Svc.Animals;
    Svc.Board.Stars().AddStarsAtPoint({p.X + 15, p.Y + 15});
    if (Svc.AnimalShine) Svc.AnimalShine->Start(p.X + 15, p.Y + 15);
    FWords->StartRandom(p.X + 25, p.Y - 6);  // "Gotcha!" or "Bonk!" over the animal
    l.Score.AddAtOnce(Score::PerAnimal);
    l.LevelScore += Score::PerAnimal;
    l.Money.AddAtOnce(a.MoneyPerAnimal);
    // A money bonus shows its own amount in the switch below instead, so that two numbers don't
    // lie over each other. The money per animal has been booked either way.
    if (kind != TBonusKind::boMoney) l.MoneyFx.Add(p.X + 15, p.Y + 30, a.MoneyPerAnimal);
    switch (kind) {
    case TBonusKind::boMoney:
        l.MoneyFx.Add(p.X, p.Y + 30, amount);
        Svc.MoneyIcon.Start(kind, amount, {p.X + 25, p.Y + 40}, MoneyIconTarget);
        break;
    case TBonusKind::boMagicKey:
    case TBonusKind::boBroom:
    case TBonusKind::boAerosol: {
        // The slot can't be -1 here, since only the three tools reach this case. A broom has slot
        // 1 and place 27, 227, so its icon flies to 47, 245.
        const TPoint to = ToolPlaces[ToolSlot(kind)];
        Svc.MoneyIcon.Start(kind, 1, {p.X + 25, p.Y + 40}, {to.X + 20, to.Y + 18});
        break;
    }
    case TBonusKind::boLetter:
        Svc.FlowingLetters.Start(letter, {p.X + 8, p.Y - 14}, TAcquiredBonusLetters::SlotOf(letter));
        break;
    case TBonusKind::boScore: break;
    }
}

// The last step of the stage, reached when the closing comment has finished waving. The phase test
// lets it run once: a second call finds bsScoring and leaves, so the bonus money can't be paid
// twice.
void TBonusStageController::Finish() {
    TLevelSession& l = Svc.Level;
    if (Svc.Manager.Scene != TBonusStageScene::bsPlaying) return;
    l.HideObjectiveDisplay();
    if (Svc.Audio.RequestMusic) Svc.Audio.RequestMusic(5);
    Svc.Timer.FadeOut();
    // Taken before the result window is shown, since both the money and the window's numbers come
    // from it.
    const TBonusStageOutcome out = BonusStageOutcome(Svc.Animals, Svc.Letters);
    if (out.BONUSMoney > 0) {
        l.Money.AddTail(out.BONUSMoney, 90, 1);
        l.Money.RoundToTen();
    }
    // From here Playing() is false: clicks no longer reach the animals, and ApplyPause keeps the
    // timer paused.
    Svc.Manager.Scene = TBonusStageScene::bsScoring;
    // The numbers must be in the result before ShowStageResult below brings up the window.
    FillBonusResultStats(l.Result.BonusStats, out);
    // Played to its end: the stage counts as cleared, its length as its time.
    l.CompleteBonusStage(Svc.Timer.Time);
    l.ShowStageResult();
}

void TBonusStageController::ApplyPause(bool p) {
    // Outside the playing phase the timer stays paused even when a pause ends, so leaving a menu
    // can't set it running before the start or during the scoring.
    Svc.Timer.SetPaused(p || !Svc.Manager.Playing());
    Svc.Animals.Visible = !p;
    FWords->Visible = !p;
}

void TBonusStageController::LoadPictures() {
    // The test makes a second call harmless. That is needed because both the level start and Begin
    // call this.
    if (!Svc.Loaded.IsLoaded(BonusGroup)) Svc.LoadGroupPngs(BonusGroup);
}

void TBonusStageController::ReleasePictures() {
    if (Svc.Loaded.IsLoaded(BonusGroup)) Svc.Loaded.RemoveGroup(BonusGroup, Svc.Images);
}

// The Update calls move things on as well as draw them, so this must run once per frame. The order
// sets what covers what: field, letters, animals, then dust, stars and shine over the animals.
void TBonusStageController::DrawBack() {
    TOmegaImageList* images = &Svc.Images;
    DrawImage(images, "BonusStageField", 0, 0, -1, 255, 255, 255, 255, 1, 1, 0.5, 0.5, 0);
    Svc.Letters.Update();
    Svc.Animals.Update();
    Svc.Board.Dust().Advance();
    Svc.Board.Dust().Draw();
    // Dust is drawn either way; only the stars are left out when effects are reduced.
    if (!ReducedEffects) {
        Svc.Board.Stars().Advance();
        Svc.Board.Stars().Draw();
    }
    if (Svc.AnimalShine) {
        Svc.AnimalShine->Advance();
        Svc.AnimalShine->Draw();
    }
}

// The second half of the frame, which the session draws through its own callback. What flies or
// counts here lies over everything that DrawBack has drawn.
void TBonusStageController::DrawFront() {
    FWords->Advance();
    FWords->Draw();
    // (The tools on the left panel draw themselves in the session's tools layer.)
    Svc.FlowingLetters.Update();
    Svc.MoneyIcon.Update();
    Svc.Timer.Update();
}

// Outside a bonus level the whole entry is null, so a reader must test it before looking for a
// phase.
TJson TBonusStageController::State() const {
    if (!IsBonusLevel()) return nullptr;
    TJson j = TJson::Object();
    // Indexed by the value of TBonusStageScene, so a new phase must take the same place here as in
    // the enum. The kinds below depend on TBonusKind in the same way.
    static const char* phases[] = {"initial_info", "playing", "scoring"};
    j["phase"] = phases[static_cast<int>(Svc.Manager.Scene)];
    j["time_left_ms"] = Svc.Timer.TimeLeftMs();
    j["timer_angle"] = Svc.Timer.Angle();
    TJson animals = TJson::Array();
    const TBonusAnimals& a = Svc.Animals;
    for (const TBonusAnimal& an : a.Animals()) {
        // Free entries are unused places in the animals' list. Leaving them out means that a place
        // in the written array is not an index into that list.
        if (an.State == TBonusAnimalState::Free) continue;
        TJson o = TJson::Object();
        const TRect box = a.HitBox(an);
        TJson point = TJson::Array();
        // The middle of the hit box, so a click at this point lands on the animal.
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
    j["hit_words"] = FWords->ActiveCount();
    std::string letters;
    // Goes through the word and not through the catches, so the letters come out in the word's
    // order, whatever the order they were caught in.
    for (const char* c = TAcquiredBonusLetters::Word; *c; ++c)
        if (Svc.Letters.Acquired(*c)) letters += *c;
    j["letters"] = letters;
    j["letters_flying"] = Svc.FlowingLetters.Count();
    j["shots"] = a.Shots();
    j["hitting_shots"] = a.HittingShots();
    j["hits"] = a.AnimalsHit();
    j["accuracy"] = a.Accuracy();
    j["money"] = a.MoneyTotal();
    TJson tools = TJson::Array();
    for (int i = 0; i < 3; ++i) tools.Push(StockOf(i));
    j["tool_stock"] = tools;
    // Finish fills these numbers, so they describe the stage only once the phase is scoring.
    const TBonusResultStats& r = Svc.Level.Result.BonusStats;
    TJson res = TJson::Object();
    res["animals_hit"] = r.AnimalsHit;
    res["accuracy"] = r.Accuracy;
    res["acquired_money"] = r.AcquiredMoney();
    res["bonus_money"] = r.BONUSMoney;
    j["result"] = res;
    return j;
}

// Uses the image list, the level session, the board session and the loaded image list at once, so
// the parts that create them must run earlier. The lambdas keep plain pointers to the form and the
// controller, which must live as long as the wiring.
FORM_PART(BonusStage, PartOrder::Play + 700) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    TLevelSession& l = *Form.LevelSession;
    // Each name is paired with its number of columns, in one row. The walking strips have ten:
    // five pictures to the left, then five to the right.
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
    // Each of the five pictures stands twice, so it is held for two steps. Walking right adds 5,
    // and pictures 1 to 5 become 6 to 10.
    a.AnimSeqStr = "1122334455";
    a.RightDirFrameIdxAdd = 5;  // the right-walking pictures follow the five left-walking ones
    a.SpecialKindEnabled = true;
    Form.AcquiredBonusLetters->OmgImgList = images;
    Form.FlowingBonusLetters->OmgImgList = images;
    Form.FlowingMoneyIcon->OmgImgList = images;

    // The values go by position, so their order must be that of TServices. AnimalShine is taken as
    // it is now; when it is null, the controller leaves the shine out.
    Form.BonusStage = std::make_unique<TBonusStageController>(TBonusStageController::TServices{
        Form,
        l,
        *Form.BoardSession,
        *Form.BonusStageManager,
        timer,
        a,
        *Form.AcquiredBonusLetters,
        *Form.FlowingBonusLetters,
        *Form.FlowingMoneyIcon,
        Form.AnimalShine.get(),
        *images,
        *Form.LoadedImageList,
        [f](int group) { f->LoadGroupPngs(group); },
        Form.Audio,
        Form.ToolStock,
        &Form,
    });
    TBonusStageController* c = Form.BonusStage.get();
    a.OnHit = [c](TComponent*, TPoint p, TBonusKind k, int amount, char letter) { c->Hit(p, k, amount, letter); };
    // The answer goes back through mayAdd, so a full stock can refuse a tool before it is given
    // out.
    a.OnMayAddToolQuestion = [c](TComponent*, TBonusKind k, bool& mayAdd) { mayAdd = c->MayAddTool(k); };
    a.OnFallingPosUpdate = [f](TComponent*, TPoint p) { f->BoardSession->Dust().Burst(p.X + 42, p.Y, 1); };
    // Time up does not end the stage by itself: the comment shown here must wave to its end first,
    // and that calls Finish. Until then the phase is still bsPlaying.
    timer.OnTimeUp = [f](TComponent*) {
        f->BonusAnimals->Stop();
        f->BonusAnimals->SendAway();  // the field clears before the result window comes
        f->LevelSession->Comment.ShowComment(TGameCommentType::coBonusRoundClear);
    };
    // The letter counts only on arrival, so one still in flight shows in letters_flying and not
    // yet in letters.
    Form.FlowingBonusLetters->OnArrive = [f](TComponent*, char letter) {
        PlaySound("BonusLetter");
        f->AcquiredBonusLetters->Acquire(letter);
    };
    Form.AcquiredBonusLetters->OnComplete = [](TComponent*) { PlaySound("ShuffleNotify"); };
    Form.FlowingMoneyIcon->OnArrive = [f](TComponent*, TBonusKind k, int amount) {
        PlaySound("ToolAcquired");
        const int slot = TBonusStageController::ToolSlot(k);
        // Hit sends only money and the three tools as icons, so whatever has no slot here is
        // money.
        if (slot >= 0) {
            f->Level->WinTool(slot + 1);  // one more in stock, not above 9
        } else {
            f->LevelSession->Money.AddTail(amount, 15, 1);
        }
    };

    // The level session: the stage starts when the objective panel has hidden, ends with its
    // own comment, and its result shows the letters' sparkle.
    Form.Wiring.Connect(l.OnReset, "BonusStage", 40, [c] { c->Reset(); });
    l.OnBonusStageStart = [c](TGameObjective) { c->Begin(); };
    Form.Wiring.Connect(l.DrawBonusStageBack, "BonusStage", 10, [c] { c->DrawBack(); });
    Form.Wiring.Connect(l.DrawBonusStageFront, "BonusStage", 10, [c] { c->DrawFront(); });
    l.BonusStagePlaying = [f] { return f->BonusStageManager->Playing(); };
    // The session's comments serve other occasions too, so both the kind and the level are checked
    // before the stage is closed.
    Form.Wiring.Connect(l.Comment.OnWavingFinished, "BonusStage", 10, [c](TComponent*, TGameCommentType kind) {
        if (kind == TGameCommentType::coBonusRoundClear && c->IsBonusLevel()) c->Finish();
    });
    l.AllBonusLettersCaught = [f] { return f->AcquiredBonusLetters->AllAcquired(); };
    Form.Wiring.Connect(l.OnPauseApplied, "BonusStage", 40, [c](bool p) { c->ApplyPause(p); });
    // The bonus pictures load when a stage begins (the objective panel shows the field
    // already: after the level session has started it, 0) and go when the level is left.
    Form.Wiring.Connect(Form.StartLevel, "BonusStage", 10, [c](int, int) {
        if (c->IsBonusLevel()) c->LoadPictures();
    });
    for (S sc : {S::gsBonusStage, S::gsStageResult, S::gsObjectiveInfo})
        Form.Scene(sc).OnLeave.push_back([c](S next) {
            // Going to one of these six scenes keeps the pictures loaded; any other next scene
            // drops them. ReleasePictures tests whether the group is there, so the handler need
            // not ask for the kind of level.
            if (next == S::gsBonusStage || next == S::gsStageResult || next == S::gsObjectiveInfo ||
                next == S::gsInGameMenu || next == S::gsInGameOptions || next == S::gsConfirmWindow)
                return;
            c->ReleasePictures();
        });

    TSceneHandlers& scene = Form.Scene(S::gsBonusStage);
    Form.Wiring.Connect(scene.Frame, "BonusStage", 0, [f] { f->LevelSession->DrawGameScene(); });
    Form.Wiring.Connect(scene.MouseDown, "BonusStage", 0, [f](int x, int y, TMouseButton b) {
        TLevelSession& s = *f->LevelSession;
        // Only the go comment may be cut short by a click. The closing one is left to finish, as
        // its end is what brings the result.
        if (s.Comment.Kind() == TGameCommentType::coGo) s.Comment.CutShort();
        s.MenuButton.MouseDown(x, y, b);
        if (f->BonusStageManager->Playing() && !s.Paused) f->BonusAnimals->Click(x, y, b);
    });
    Form.Wiring.Connect(scene.MouseMove, "BonusStage", 0, [f](int x, int y) { f->LevelSession->MenuButton.MouseMove(x, y); });
    Form.Wiring.Connect(scene.MouseUp, "BonusStage", 0, [f](int x, int y, TMouseButton) { f->LevelSession->MenuButton.MouseUp(x, y); });
    // Keys work as in the game scene (pause, the menu).
    Form.Wiring.Connect(scene.KeyPress, "BonusStage", 0, [f](char key) { f->Scene(S::gsMainGame).KeyPress(key); });
    Form.Wiring.Connect(Form.WriteState, "BonusStage", 150, [c](TJson& state) { state["bonus"] = c->State(); });
}
