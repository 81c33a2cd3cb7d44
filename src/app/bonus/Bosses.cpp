// The boss of a level (see BossController.h) and the main form's part for the bosses: it
// composes the five bosses with their aura, energy stream and KO stars, brings the island's
// boss onto a goBeatMonster level, lets falling fruits and hammered objects hit it, lets it
// steal time from the tube, and adds it to the state.
#include "app/bonus/BossController.h"

#include "app/UMain.h"
#include "app/level/LevelController.h"
#include "board/BoardSessionClass.h"
#include "board/LevelRecord.h"
#include "core/GeneralRoutines.h"
#include "play/BossAbsorption.h"
#include "play/BossPictures.h"
#include "play/FairyClass.h"
#include "play/LevelSessionClass.h"
#include "play/MonsterAuraClass.h"
#include "play/MonsterBossClass.h"
#include "render/LoadedImageListClass.h"
#include "render/OmegaImageListClass.h"
#include "render/SpriteTileCountClass.h"

namespace {

using S = TGameSceneValues;
// The one image group that all five bosses share. Start drops it before loading it again, so one
// level's pictures do not pile onto those of the level before.
constexpr int MonsterGroup = 8;

// The positions in BossValues are fixed by the level record, so their order must not change. An
// entry of zero or below is skipped and the boss keeps what it has: values 0, 0, 3, 0, 0, 0 change
// nothing but HitsToCancelAbsorbAttempt.
void ApplyBossRecord(TMonsterBoss& b, const TLevelRecord& rec) {
    const auto& v = rec.BossValues;
    if (v[0] > 0) b.SetEnergy(v[0]);
    if (v[1] > 0) b.RefTimeForAbsorbAttempt = v[1];
    if (v[2] > 0) b.HitsToCancelAbsorbAttempt = v[2];
    if (v[3] > 0) b.OneAbsorbedTime = v[3];
    if (v[4] > 0) b.PreparingTime = v[4];
    if (v[5] > 0) b.FinishingTime = v[5];
}

}  // namespace

TBossController::TBossController(TServices services) : Svc(std::move(services)) {}

bool TBossController::IsBossLevel() const { return Svc.Level.CurrentObjective == TGameObjective::goBeatMonster; }

// Islands count from 1 and the array from 0, so island 3 gives Bosses[2]. The clamp keeps the
// index inside the array: island 0 gives the first boss and island 7 the fifth. The pointer is not
// tested, so all five slots must be filled.
TMonsterBoss& TBossController::IslandBoss() const {
    return *Svc.Bosses[static_cast<std::size_t>(std::clamp(Svc.CurrentIsland, 1, 5) - 1)];
}

// The test lets callers release without knowing whether a boss level was played, and lets them do
// it twice in a row.
void TBossController::ReleasePictures() {
    if (Svc.Loaded.IsLoaded(MonsterGroup)) Svc.Loaded.RemoveGroup(MonsterGroup, Svc.Images);
}

// Resets all five rather than the island's own, since the island may have changed since the last
// level. They stay hidden until Start picks one.
void TBossController::Reset() {
    for (TMonsterBoss* b : Svc.Bosses) {
        b->Reset();
        b->Visible = false;
    }
    Svc.Aura.Reset();
    Svc.Energy.Reset();
    Svc.KOStars.Reset();
}

void TBossController::Start(const TLevelRecord& rec) {
    // Comes before the objective test, so a level without a boss also frees the pictures of the
    // boss level before it.
    ReleasePictures();
    if (rec.Objective != TGameObjective::goBeatMonster) return;
    // The monster folder and the boss are the island's being started.
    Svc.CurrentIsland = Svc.Level.Island;
    Svc.CurrentLevel = Svc.Level.Level;
    // The loader is given just the group number, and IslandBoss below reads CurrentIsland, so the
    // island has to be stored before both.
    Svc.LoadGroupPngs(MonsterGroup);
    TMonsterBoss& boss = IslandBoss();
    // The record goes in ahead of Reset, so the boss starts over with this level's strength and
    // pace.
    ApplyBossRecord(boss, rec);
    boss.Reset();
    boss.Visible = true;
    // The boss walks on without attacking during the start comment; the OnGoFinished handler below
    // turns its attacks on.
    boss.SetAttacks(false);
}

void TBossController::DrawEnergyBar() const {
    const TMonsterBoss& b = IslandBoss();
    // The test for a positive full energy also protects the division that works out the bar's
    // width.
    if (!b.Visible || b.IsDead() || b.Energy() <= 0) return;
    TImageListItem* bar = Svc.Images.Find("BossEnergyBar");
    if (!bar) return;
    const BossPictures::TFrameBox& box = BossPictures::Box(b.MonsterKind());
    const TPoint p = b.RoundedPos();
    // Centres the 130 pixel bar over the boss's frame, 6 pixels above its top. With the boss at x
    // 300, an offset of 10 and a width of 200, the bar starts at 300 + 10 + 100 - 65 = 345.
    const int x = p.X + box.OffsetX + box.Width / 2 - 65, y = p.Y + box.OffsetY - 6;
    Svc.Images.DrawFrame(bar, x, y, 0);
    // Rounds up, so a boss with any energy left shows at least one pixel. With 1 of 200 left this
    // is (130 + 199) / 200 = 1, where plain division would give 0; at 200 of 200 it is the full
    // 130.
    const int w = (130 * b.CurrentEnergy() + b.Energy() - 1) / b.Energy();
    // Lays the picture's second row, cut to the width that is left, over the first row drawn
    // above.
    Svc.Images.DrawPart(bar, 0, 18, w, 18, x, y);
}

TJson TBossController::State() const {
    if (!IsBossLevel()) return nullptr;
    const TMonsterBoss& b = IslandBoss();
    TJson j = TJson::Object();
    j["kind"] = TMonsterBoss::FolderName(b.MonsterKind());
    static const char* states[] = {"walking", "facing", "absorbing", "dead"};
    static const char* phases[] = {"none", "preparing", "absorbing", "finishing"};
    // The enum values index the name tables directly, so a state or phase that is added or moved
    // needs the same change in its table. The aura's table below works the same way.
    j["state"] = states[static_cast<int>(b.State())];
    j["phase"] = phases[static_cast<int>(b.Phase())];
    j["energy"] = b.CurrentEnergy();
    j["energy_max"] = b.Energy();
    const TPoint pos = b.RoundedPos();
    TJson point = TJson::Array();
    point.Push(pos.X);
    point.Push(pos.Y);
    j["point"] = point;
    j["dir"] = b.Direction() == TMoveDir::mdLeft ? "left" : "right";
    j["visible"] = b.Visible;
    j["attacks"] = b.AttacksEnabled();
    static const char* aura[] = {"idle", "swelling", "peak", "fading"};
    j["aura"] = aura[static_cast<int>(Svc.Aura.State())];
    j["aura_ratio"] = Svc.Aura.SizeRatio();
    j["energy_stream"] = Svc.Energy.ActiveCount();
    j["ko_stars"] = Svc.KOStars.Active();
    return j;
}

FORM_PART(Bosses, PartOrder::Play + 800) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    TLevelSession& l = *Form.LevelSession;
    // The loop number is cast to the boss kind, so the five kinds must be the values 0 to 4.
    for (int k = 0; k < 5; ++k) {
        const auto kind = static_cast<TMonsterKind>(k);
        Form.SpriteTileCount->Add(BossPictures::Name(kind, "Walk"), 2 * BossPictures::WalkFrames, 1);
        Form.SpriteTileCount->Add(BossPictures::Name(kind, "Front"), BossPictures::FrontFrames, 1);
        Form.SpriteTileCount->Add(BossPictures::Name(kind, "Absorb"), BossPictures::AbsorbFrames, 1);
        Form.SpriteTileCount->Add(BossPictures::Name(kind, "Beaten"), BossPictures::BeatenFrames, 1);
    }
    Form.SpriteTileCount->Add("MonsterAuraSparks", 5, 1);
    Form.SpriteTileCount->Add("AbsorbedEnergy", 5, 3);
    Form.SpriteTileCount->Add("KOStar", 2, 1);
    Form.SpriteTileCount->Add("BossEnergyBar", 1, 2);
    // The slot is the island number less one; IslandBoss relies on this order.
    Form.Bosses[0] = std::make_unique<TBirdBoss>(&Form);
    Form.Bosses[1] = std::make_unique<TLizardBoss>(&Form);
    Form.Bosses[2] = std::make_unique<TKongBoss>(&Form);
    Form.Bosses[3] = std::make_unique<TFishBoss>(&Form);
    Form.Bosses[4] = std::make_unique<TLionBoss>(&Form);
    Form.MonsterAura = std::make_unique<TMonsterAura>(&Form);
    Form.AbsorbedEnergy = std::make_unique<TAbsorbedEnergy>(&Form);
    Form.KOStars = std::make_unique<TKOStars>(&Form);
    Form.MonsterAura->OmgImgList = images;
    Form.AbsorbedEnergy->OmgImgList = images;
    Form.KOStars->OmgImgList = images;
    // The controller holds references and plain pointers to these objects, so they must be built
    // before it and stay alive as long as it does.
    Form.Boss = std::make_unique<TBossController>(TBossController::TServices{
        l,
        {Form.Bosses[0].get(), Form.Bosses[1].get(), Form.Bosses[2].get(), Form.Bosses[3].get(), Form.Bosses[4].get()},
        *Form.MonsterAura,
        *Form.AbsorbedEnergy,
        *Form.KOStars,
        *images,
        *Form.LoadedImageList,
        [f](int group) { f->LoadGroupPngs(group); },
        Form.CurrentIsland,
        Form.CurrentLevel,
    });
    TBossController* c = Form.Boss.get();
    for (auto& b : Form.Bosses) {
        TMonsterBoss* boss = b.get();
        boss->OmgImgList = images;
        boss->Visible = false;
        // The aura is placed once, where the boss stands as the absorbing starts.
        boss->OnStartAbsorbing = [f, boss](TComponent*) {
            const TPoint p = boss->RoundedPos();
            f->MonsterAura->Left = p.X + boss->Geometry().AuraAt.X;
            f->MonsterAura->Top = p.Y + boss->Geometry().AuraAt.Y;
            f->MonsterAura->Start();
        };
        boss->OnFinishAbsorbing = [f](TComponent*) { f->MonsterAura->Fade(); };
        // The win is booked at once on death, while the stars and the fairy wait until the boss is
        // down on the ground.
        boss->OnDead = [f](TComponent*) { f->LevelSession->LevelWon(); };
        boss->OnDeadGrounded = [f, boss](TComponent*) {
            const TPoint p = boss->RoundedPos();
            // The stars take over the boss's step so that both sink at the same pace.
            f->KOStars->DisappearMoveStep = boss->DisappearMoveStep;
            f->KOStars->Left = p.X + boss->Geometry().KOStarsAt.X;
            f->KOStars->Top = p.Y + boss->Geometry().KOStarsAt.Y;
            f->KOStars->Start();
            // The fairy comes back once the boss is down, except after the bird.
            if (f->Fairy) {
                f->Level->FairyBelongs = boss->Geometry().FairyAfterDown;
                f->Fairy->Visible = f->Level->FairyBelongs;
            }
        };
    }
    // The boss is looked up when the peak comes, not when this is wired, so the handler serves
    // whichever island is being played.
    Form.MonsterAura->OnAuraPeak = [f](TComponent*) {
        AbsorbFromTube(f->LevelSession->Tube, *f->AbsorbedEnergy, f->Boss->IslandBoss());
    };
    Form.MonsterAura->OnAuraPeakWithDelay = [](TComponent*) {};

    // Matched fruits falling past the boss, and objects hammered off the board, hit it; an
    // absorbing boss swallows them.
    auto hitCheck = [f, c](TComponent*, TPoint p, bool& hitting, bool& absorbing) {
        // Leaving early does not touch hitting and absorbing, so the caller's own starting values
        // stand.
        if (!c->IsBossLevel() || f->LevelSession->LevelOver) return;
        TMonsterBoss& boss = c->IslandBoss();
        hitting = boss.Hit(p.X, p.Y, false);
        if (!hitting) return;
        // Read after Hit, so it tells the state the boss is in once the hit has been dealt.
        absorbing = boss.IsAbsorbing();
        f->BoardSession->Stars().AddStarsAtPoint(p);
    };
    Form.BoardSession->Falling().OnMonsterHitCheck = hitCheck;
    Form.BoardSession->HammeredObjects().OnMonsterHitCheck = hitCheck;
    // The aerosol's cloud, every tick it sprays.
    Form.Wiring.Connect(Form.Spray, "Bosses", 30, [f, c](const TRect& r) {
        if (c->IsBossLevel() && !f->LevelSession->LevelOver) c->IslandBoss().SprayOver(r);
    });

    // The life of a level: reset, the record, the start comment, pause, the round clear.
    Form.Wiring.Connect(l.OnReset, "Bosses", 50, [c] { c->Reset(); });
    Form.Wiring.Connect(Form.BoardLevelStart, "Bosses", 30, [c](const TLevelRecord& rec) { c->Start(rec); });
    Form.Wiring.Connect(l.OnGoFinished, "Bosses", 10, [c] {
        if (c->IsBossLevel()) c->IslandBoss().SetAttacks(true);
    });
    Form.Wiring.Connect(l.OnPauseApplied, "Bosses", 50, [f, c](bool p) {
        if (!c->IsBossLevel()) return;
        TMonsterBoss& boss = c->IslandBoss();
        // A dead boss is passed over, so ending a pause cannot bring back one that has already
        // gone.
        if (!boss.IsDead()) boss.Visible = !p;
        f->MonsterAura->Visible = !p;
        f->AbsorbedEnergy->Visible = !p;
    });
    Form.Wiring.Connect(l.OnRoundClearLeave, "Bosses", 40, [f, c] {
        if (!c->IsBossLevel()) return;
        // The beaten boss and its stars sink away with the lockers.
        TMonsterBoss& boss = c->IslandBoss();
        // Raises a slow step to 3 and keeps a faster one: 1.5 becomes 3, while 4 stays 4. The
        // stars copy the result, so it has to be set first.
        boss.DisappearMoveStep = std::max(boss.DisappearMoveStep, 3.0f);
        boss.Leave();
        f->KOStars->DisappearMoveStep = boss.DisappearMoveStep;
        f->KOStars->Leave();
    });
    Form.Wiring.Connect(l.Layer(TGameLayer::Bosses).Draw, "Bosses", 10, [f, c] {
        if (!c->IsBossLevel()) return;
        // The order here is the drawing order within the layer: the bosses, the energy bar over
        // them, then the aura and the stars.
        for (auto& b : f->Bosses) b->Update();
        c->DrawEnergyBar();
        f->MonsterAura->Update();
        f->KOStars->Update();
    });
    Form.Wiring.Connect(l.Layer(TGameLayer::TubeBubbles).Draw, "Bosses", 10, [f, c] {
        if (!c->IsBossLevel()) return;
        // Worked out afresh on each draw, so this decides over the value the pause handler set.
        f->AbsorbedEnergy->Visible = f->LevelSession->Tube.RelaxedMode != TRelaxedMode::rmYes && !ReducedEffects &&
                                     !f->LevelSession->Paused;
        f->AbsorbedEnergy->Update();
    });
    // The monster folder goes when the level is left.
    for (S sc : {S::gsMainGame, S::gsRoundClear, S::gsStageResult, S::gsObjectiveInfo})
        Form.Scene(sc).OnLeave.push_back([c](S next) {
            // Moves between the level's own scenes, or to its menu, options and confirm window,
            // keep the pictures, since the level can go on from there. Any other target drops
            // them.
            if (next == S::gsMainGame || next == S::gsRoundClear || next == S::gsStageResult ||
                next == S::gsObjectiveInfo || next == S::gsInGameMenu || next == S::gsInGameOptions ||
                next == S::gsConfirmWindow)
                return;
            c->ReleasePictures();
        });
    Form.Wiring.Connect(Form.WriteState, "Bosses", 160, [c](TJson& state) { state["boss"] = c->State(); });
}
