// The main form's part for the bosses: it composes the five bosses with their aura, energy
// stream and KO stars, brings the island's boss onto a goBeatMonster level, lets falling
// fruits and hammered objects hit it, lets it steal time from the tube, and adds it to the
// state.
#include "app/UMain.h"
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
constexpr int MonsterGroup = 8;

bool IsBossLevel(const TFormMain& f) { return f.LevelSession->CurrentObjective == TGameObjective::goBeatMonster; }

void ApplyBossRecord(TMonsterBoss& b, const TLevelRecord& rec) {
    const auto& v = rec.BossValues;
    if (v[0] > 0) b.SetEnergy(v[0]);
    if (v[1] > 0) b.RefTimeForAbsorbAttempt = v[1];
    if (v[2] > 0) b.HitsToCancelAbsorbAttempt = v[2];
    if (v[3] > 0) b.OneAbsorbedTime = v[3];
    if (v[4] > 0) b.PreparingTime = v[4];
    if (v[5] > 0) b.FinishingTime = v[5];
}

void ReleaseMonsterPictures(TFormMain& f) {
    if (f.LoadedImageList->IsLoaded(MonsterGroup)) f.LoadedImageList->RemoveGroup(MonsterGroup, *f.OmegaImageList1);
}

void ResetBosses(TFormMain& f) {
    for (auto& b : f.Bosses) {
        b->Reset();
        b->Visible = false;
    }
    f.MonsterAura->Reset();
    f.AbsorbedEnergy->Reset();
    f.KOStars->Reset();
}

// The record has been applied: the boss of a goBeatMonster level comes in, its pictures load.
void StartBoss(TFormMain& f, const TLevelRecord& rec) {
    ReleaseMonsterPictures(f);
    if (rec.Objective != TGameObjective::goBeatMonster) return;
    // The monster folder and the boss are the island's being started.
    f.CurrentIsland = f.LevelSession->Island;
    f.CurrentLevel = f.LevelSession->Level;
    f.LoadGroupPngs(MonsterGroup);
    TMonsterBoss& boss = f.IslandBoss();
    ApplyBossRecord(boss, rec);
    boss.Reset();
    boss.Visible = true;
    boss.SetAttacks(false);
}

// The boss's energy over its head, while it can still be hurt.
void DrawEnergyBar(TFormMain& f, const TMonsterBoss& b) {
    if (!b.Visible || b.IsDead() || b.Energy() <= 0) return;
    TOmegaImageList* images = f.OmegaImageList1.get();
    TImageListItem* bar = images->Find("BossEnergyBar");
    if (!bar) return;
    const BossPictures::TFrameBox& box = BossPictures::Box(b.MonsterKind());
    const TPoint p = b.RoundedPos();
    const int x = p.X + box.OffsetX + box.Width / 2 - 65, y = p.Y + box.OffsetY - 6;
    images->DrawFrame(bar, x, y, 0);
    const int w = (130 * b.CurrentEnergy() + b.Energy() - 1) / b.Energy();
    images->DrawPart(bar, 0, 18, w, 18, x, y);
}

TJson BossJson(TFormMain& f) {
    if (!IsBossLevel(f)) return nullptr;
    const TMonsterBoss& b = f.IslandBoss();
    TJson j = TJson::Object();
    j["kind"] = TMonsterBoss::FolderName(b.MonsterKind());
    static const char* states[] = {"walking", "facing", "absorbing", "dead"};
    static const char* phases[] = {"none", "preparing", "absorbing", "finishing"};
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
    j["aura"] = aura[static_cast<int>(f.MonsterAura->State())];
    j["aura_ratio"] = f.MonsterAura->SizeRatio();
    j["energy_stream"] = f.AbsorbedEnergy->ActiveCount();
    j["ko_stars"] = f.KOStars->Active();
    return j;
}

}  // namespace

FORM_PART(Bosses, PartOrder::Play + 800) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    TLevelSession& l = *Form.LevelSession;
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
    for (auto& b : Form.Bosses) {
        TMonsterBoss* boss = b.get();
        boss->OmgImgList = images;
        boss->Visible = false;
        boss->OnStartAbsorbing = [f, boss](TComponent*) {
            const TPoint p = boss->RoundedPos();
            f->MonsterAura->Left = p.X + boss->Geometry().AuraAt.X;
            f->MonsterAura->Top = p.Y + boss->Geometry().AuraAt.Y;
            f->MonsterAura->Start();
        };
        boss->OnFinishAbsorbing = [f](TComponent*) { f->MonsterAura->Fade(); };
        boss->OnDead = [f](TComponent*) { f->LevelSession->LevelWon(); };
        boss->OnDeadGrounded = [f, boss](TComponent*) {
            const TPoint p = boss->RoundedPos();
            f->KOStars->DisappearMoveStep = boss->DisappearMoveStep;
            f->KOStars->Left = p.X + boss->Geometry().KOStarsAt.X;
            f->KOStars->Top = p.Y + boss->Geometry().KOStarsAt.Y;
            f->KOStars->Start();
            // The fairy comes back once the boss is down, except after the bird.
            if (f->Fairy) {
                f->FairyBelongs = boss->Geometry().FairyAfterDown;
                f->Fairy->Visible = f->FairyBelongs;
            }
        };
    }
    Form.MonsterAura->OnAuraPeak = [f](TComponent*) {
        AbsorbFromTube(f->LevelSession->Tube, *f->AbsorbedEnergy, f->IslandBoss());
    };
    Form.MonsterAura->OnAuraPeakWithDelay = [](TComponent*) {};

    // Matched fruits falling past the boss, and objects hammered off the board, hit it; an
    // absorbing boss swallows them.
    auto hitCheck = [f](TComponent*, TPoint p, bool& hitting, bool& absorbing) {
        if (!IsBossLevel(*f) || f->LevelSession->LevelOver) return;
        TMonsterBoss& boss = f->IslandBoss();
        hitting = boss.Hit(p.X, p.Y, false);
        if (!hitting) return;
        absorbing = boss.IsAbsorbing();
        f->BoardSession->Stars().AddStarsAtPoint(p);
    };
    Form.BoardSession->Falling().OnMonsterHitCheck = hitCheck;
    Form.BoardSession->HammeredObjects().OnMonsterHitCheck = hitCheck;
    // The aerosol's cloud, every tick it sprays.
    Form.Wiring.Connect(Form.Spray, "Bosses", 30, [f](const TRect& r) {
        if (IsBossLevel(*f) && !f->LevelSession->LevelOver) f->IslandBoss().SprayOver(r);
    });

    // The life of a level: reset, the record, the start comment, pause, the round clear.
    l.ResetHooks.push_back([f] { ResetBosses(*f); });
    Form.Wiring.Connect(Form.BoardLevelStart, "Bosses", 30, [f](const TLevelRecord& rec) { StartBoss(*f, rec); });
    Form.Wiring.Connect(l.OnGoFinished, "Bosses", 10, [f] {
        if (IsBossLevel(*f)) f->IslandBoss().SetAttacks(true);
    });
    Form.Wiring.Connect(l.OnPauseApplied, "Bosses", 50, [f](bool p) {
        if (!IsBossLevel(*f)) return;
        TMonsterBoss& boss = f->IslandBoss();
        if (!boss.IsDead()) boss.Visible = !p;
        f->MonsterAura->Visible = !p;
        f->AbsorbedEnergy->Visible = !p;
    });
    Form.Wiring.Connect(l.OnRoundClearLeave, "Bosses", 40, [f] {
        if (!IsBossLevel(*f)) return;
        // The beaten boss and its stars sink away with the lockers.
        TMonsterBoss& boss = f->IslandBoss();
        boss.DisappearMoveStep = std::max(boss.DisappearMoveStep, 3.0f);
        boss.Leave();
        f->KOStars->DisappearMoveStep = boss.DisappearMoveStep;
        f->KOStars->Leave();
    });
    l.Layers[static_cast<std::size_t>(TGameLayer::Bosses)].push_back([f] {
        if (!IsBossLevel(*f)) return;
        for (auto& b : f->Bosses) b->Update();
        DrawEnergyBar(*f, f->IslandBoss());
        f->MonsterAura->Update();
        f->KOStars->Update();
    });
    l.Layers[static_cast<std::size_t>(TGameLayer::TubeBubbles)].push_back([f] {
        if (!IsBossLevel(*f)) return;
        f->AbsorbedEnergy->Visible = f->LevelSession->Tube.RelaxedMode != TRelaxedMode::rmYes && !ReducedEffects &&
                                     !f->LevelSession->Paused;
        f->AbsorbedEnergy->Update();
    });
    // The monster folder goes when the level is left.
    for (S sc : {S::gsMainGame, S::gsRoundClear, S::gsStageResult, S::gsObjectiveInfo})
        Form.Scene(sc).OnLeave.push_back([f](S next) {
            if (next == S::gsMainGame || next == S::gsRoundClear || next == S::gsStageResult ||
                next == S::gsObjectiveInfo || next == S::gsInGameMenu || next == S::gsInGameOptions ||
                next == S::gsConfirmWindow)
                return;
            ReleaseMonsterPictures(*f);
        });
    Form.Wiring.Connect(Form.WriteState, "Bosses", 160, [f](TJson& state) { state["boss"] = BossJson(*f); });
}
