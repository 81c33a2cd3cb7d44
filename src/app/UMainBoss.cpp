// The main form's part for the bosses: it composes the five bosses with their aura, energy
// stream and KO stars, brings the island's boss onto a goBeatMonster level, lets falling
// fruits hit it, lets it steal time from the tube, and adds it to the state.
#include "app/UMain.h"
#include "board/LevelRecord.h"
#include "core/GeneralRoutines.h"
#include "play/BossAbsorption.h"
#include "play/BossPictures.h"

namespace {

using S = TGameSceneValues;
// The same number goes to LoadGroupPngs, IsLoaded and RemoveGroup, so loading and releasing act on
// one group of pictures.
constexpr int MonsterGroup = 8;

// Assigning {} puts both fields back to "no boss level". The handlers below test Active first and
// return at once while it is false.
struct TBossLevel {
    bool Active = false;      // a goBeatMonster level is being played
    int RoundClearTicks = -1; // ticks since the round-clear comment finished, -1 before
};
// One function-local static serves the whole program, so the state is shared by all callbacks and
// is not tied to one form object.
TBossLevel& BossLevel() {
    static TBossLevel s;
    return s;
}

// A zero or negative entry leaves the boss's present setting alone. A record starting 12, 0, 3
// sets the energy to 12 and the hits to 3 and keeps the time before an attempt. StartBossLevel
// calls this before the boss's last Reset, so that Reset runs with the level's values in place.
void ApplyBossRecord(TMonsterBoss& b, const TLevelRecord& rec) {
    const auto& v = rec.BossValues;
    if (v[0] > 0) b.SetEnergy(v[0]);
    if (v[1] > 0) b.RefTimeForAbsorbAttempt = v[1];
    if (v[2] > 0) b.HitsToCancelAbsorbAttempt = v[2];
    if (v[3] > 0) b.OneAbsorbedTime = v[3];
    if (v[4] > 0) b.PreparingTime = v[4];
    if (v[5] > 0) b.FinishingTime = v[5];
}

// The loaded check lets both the level start and the scene-leave handler call this, whichever
// comes first.
void ReleaseMonsterPictures(TFormMain& f) {
    if (f.LoadedImageList->IsLoaded(MonsterGroup)) f.LoadedImageList->RemoveGroup(MonsterGroup, *f.OmegaImageList1);
}

// After the board's own level start: the boss of a goBeatMonster level comes in.
void StartBossLevel(TFormMain& f, const TLevelRecord& rec) {
    TPlayStandIns& p = *f.PlayStandIns;
    // All the bosses are cleared whatever the new level's objective is, so nothing from an earlier
    // boss level stays on screen.
    for (auto& b : f.Bosses) {
        b->Reset();
        b->Visible = false;
    }
    f.MonsterAura->Reset();
    f.AbsorbedEnergy->Reset();
    f.KOStars->Reset();
    // Cleared before the objective is tested, so on any other kind of level Active stays false and
    // the boss handlers do nothing.
    BossLevel() = {};
    if (rec.Objective != TGameObjective::goBeatMonster) return;
    BossLevel().Active = true;
    // A restarted boss level can arrive with the group still loaded, because moves between the
    // level's own scenes keep it. It is dropped here before the load.
    ReleaseMonsterPictures(f);
    f.LoadGroupPngs(MonsterGroup);
    TMonsterBoss& boss = f.IslandBoss();
    ApplyBossRecord(boss, rec);
    boss.Reset();
    boss.Visible = true;
    // The boss cannot attack until the coGo comment has finished; the CommentFinished handler then
    // switches the attacks on.
    boss.SetAttacks(false);
    // The time tube and the start comment, as far as the level session does not give them yet.
    p.Tube->Time = rec.TimeLimit;
    // The limit is written to Time first, so Reset and Start already work with this level's value.
    p.Tube->Reset();
    p.Tube->Start();
    p.Tube->Paused = false;
    p.Result->Medal.SetLimitsForTime(rec.TimeLimit);
    p.Comment->ShowComment(TGameCommentType::coGo);
}

// The boss is beaten: the level is won.
void BossBeaten(TFormMain& f) {
    TPlayStandIns& p = *f.PlayStandIns;
    // LevelOver makes this a one-time step: a second OnDead, or one after the level has ended some
    // other way, changes nothing.
    if (f.LevelOver) return;
    f.LevelOver = true;
    // The tube stops here because BossOverlay reads its elapsed seconds for the medal much later,
    // after the victory comment and 90 more frames.
    p.Tube->Paused = true;
    f.BoardSession->Board().CanMatch = false;
    if (f.Audio.RequestMusic) f.Audio.RequestMusic(5);
    f.SetScene(S::gsRoundClear);
    p.Comment->ShowComment(TGameCommentType::coBossVictory);
}

// Runs after the main game's earlier frame handler, so its drawing lands on top. The round-clear
// and stage-result scenes reach it too, which is how the countdown to the result goes on after the
// main game scene is left.
void BossOverlay(TFormMain& f) {
    if (!BossLevel().Active) return;
    TPlayStandIns& p = *f.PlayStandIns;
    p.DrawFlashes();
    p.Tube->Update();
    f.AbsorbedEnergy->Update();
    p.Tube->Draw();
    p.Comment->Draw();
    // The counter starts at 0 when the victory comment ends, so the first frame makes it 1 and the
    // 90th opens the result. The test is for equality: later frames count 91, 92 and so on without
    // opening it again.
    if (BossLevel().RoundClearTicks >= 0 && ++BossLevel().RoundClearTicks == 90) {
        // The boss has gone: the result of the level.
        const int seconds = p.Tube->ElapsedSeconds();
        // The medal must be judged before the money is worked out, since LevelMoney below takes
        // MedalKind as an argument.
        p.Result->Medal.Judge(seconds);
        p.Result->Stats.PlayingTime = seconds;
        p.Result->Stats.BestTime = 0;
        p.Result->Stats.LevelScore = p.LevelScore;
        p.Result->Stats.SetMoneyBonus(p.Result->Stats.LevelMoney(f.CurrentIsland, f.CurrentLevel,
                                                                  p.Result->Medal.MedalKind(), TLevelKind::lkNormal,
                                                                  TGameObjective::goBeatMonster));
        // The leave handler lets a move to gsStageResult pass, so BossLevel stays active and the
        // level's picture can go on behind the result.
        f.SetScene(S::gsStageResult);
        p.OpenResult(false, false);
    }
}

// Called from the board's OnDrawBeforeFruits hook, so this comes before the fruits. It goes
// through all the bosses, though StartBossLevel makes just the island's one visible.
void DrawBosses(TFormMain& f) {
    if (!BossLevel().Active) return;
    for (auto& b : f.Bosses) b->Update();
    f.MonsterAura->Update();
    f.KOStars->Update();
}

// Gives null outside a boss level, so the "boss" key is still present in the state.
TJson BossJson(TFormMain& f) {
    if (!BossLevel().Active) return nullptr;
    const TMonsterBoss& b = f.IslandBoss();
    TJson j = TJson::Object();
    j["kind"] = TMonsterBoss::FolderName(b.MonsterKind());
    static const char* states[] = {"walking", "facing", "absorbing", "dead"};
    static const char* phases[] = {"none", "preparing", "absorbing", "finishing"};
    // These name tables are indexed by the enum's number, so their order must follow the enum. A
    // new state or phase needs its own entry, or the read runs past the array.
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
    j["attacks"] = b.AttacksEnabled();
    static const char* aura[] = {"idle", "swelling", "peak", "fading"};
    j["aura"] = aura[static_cast<int>(f.MonsterAura->State())];
    j["aura_ratio"] = f.MonsterAura->SizeRatio();
    j["energy_stream"] = f.AbsorbedEnergy->ActiveCount();
    j["ko_stars"] = f.KOStars->Active();
    j["tube_elapsed_s"] = f.PlayStandIns->Tube->ElapsedSeconds();
    j["tube_time_s"] = f.PlayStandIns->Tube->Time;
    return j;
}

}  // namespace

// This part dereferences BoardSession and PlayStandIns while it wires itself, so its order must
// come after the parts that create them.
FORM_PART(Bosses, PartOrder::Play + 800) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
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
        // The aura is placed once, when absorbing starts. With the boss at (100, 200) and AuraAt
        // (30, -10) it starts at (130, 190).
        boss->OnStartAbsorbing = [f, boss](TComponent*) {
            const TPoint p = boss->RoundedPos();
            f->MonsterAura->Left = p.X + boss->Geometry().AuraAt.X;
            f->MonsterAura->Top = p.Y + boss->Geometry().AuraAt.Y;
            f->MonsterAura->Start();
        };
        boss->OnFinishAbsorbing = [f](TComponent*) { f->MonsterAura->Fade(); };
        boss->OnDead = [f](TComponent*) { BossBeaten(*f); };
        boss->OnDeadGrounded = [f, boss](TComponent*) {
            const TPoint p = boss->RoundedPos();
            // The stars take over the boss's step so that both move off at the same pace.
            f->KOStars->DisappearMoveStep = boss->DisappearMoveStep;
            f->KOStars->Left = p.X + boss->Geometry().KOStarsAt.X;
            f->KOStars->Top = p.Y + boss->Geometry().KOStarsAt.Y;
            f->KOStars->Start();
        };
    }
    // The time is taken at the aura's peak, not when absorbing starts, so an attempt that ends
    // before the peak costs the player nothing through this path.
    Form.MonsterAura->OnAuraPeak = [f](TComponent*) {
        AbsorbFromTube(*f->PlayStandIns->Tube, *f->AbsorbedEnergy, f->IslandBoss());
    };
    Form.MonsterAura->OnAuraPeakWithDelay = [](TComponent*) {};

    // Matched fruits falling past the boss hit it; an absorbing boss swallows them.
    Form.BoardSession->Falling().OnMonsterHitCheck = [f](TComponent*, TPoint p, bool& hitting, bool& absorbing) {
        // Outside a boss level both flags keep the values the caller gave them.
        if (!BossLevel().Active) return;
        TMonsterBoss& boss = f->IslandBoss();
        hitting = boss.Hit(p.X, p.Y, false);
        if (!hitting) return;
        // Asked after Hit, so it reports the state in which the hit left the boss. The flash is
        // for a boss that is not absorbing.
        absorbing = boss.IsAbsorbing();
        f->BoardSession->Stars().AddStarsAtPoint(p);
        if (!absorbing) f->PlayStandIns->Flash(p.X, p.Y, 0.35);
    };
    Form.BoardSession->OnDrawBeforeFruits = [f] { DrawBosses(*f); };
    Form.PlayStandIns->CommentFinished.push_back([f](TGameCommentType kind) {
        if (!BossLevel().Active) return;
        if (kind == TGameCommentType::coGo) f->IslandBoss().SetAttacks(true);
        if (kind == TGameCommentType::coBossVictory) {
            // The boss and its stars leave with the lockers; then the result.
            f->IslandBoss().Leave();
            // The step is raised to at least 3: 1.5 becomes 3, while 5 stays 5. The stars copy the
            // result on the next line and so keep up with the boss.
            f->IslandBoss().DisappearMoveStep = std::max(f->IslandBoss().DisappearMoveStep, 3.0f);
            f->KOStars->DisappearMoveStep = f->IslandBoss().DisappearMoveStep;
            f->KOStars->Leave();
            f->PlayStandIns->Tube->Hide();
            // Moving from -1 to 0 starts the countdown in BossOverlay.
            BossLevel().RoundClearTicks = 0;
        }
    });

    auto previousFrame = Form.Scene(S::gsMainGame).Frame;
    // The earlier handler is captured by value and run first; capturing it by reference would
    // leave it dangling once this part has returned.
    Form.Scene(S::gsMainGame).Frame = [f, previousFrame] {
        if (previousFrame) previousFrame();
        BossOverlay(*f);
    };
    // This copies the handler as it is now, so a later change to the main game's Frame does not
    // reach the round-clear scene. The stage result below looks the main game's Frame up at each
    // call instead.
    if (!Form.Scene(S::gsRoundClear).Frame) Form.Scene(S::gsRoundClear).Frame = Form.Scene(S::gsMainGame).Frame;
    auto previousResult = Form.Scene(S::gsStageResult).Frame;
    Form.Scene(S::gsStageResult).Frame = [f, previousResult] {
        // A boss level draws its result over the running main game frame; other levels keep the
        // handler that was there before.
        if (BossLevel().Active) {
            f->Scene(S::gsMainGame).Frame();
            f->PlayStandIns->ResultFrame();
        } else if (previousResult) {
            previousResult();
        }
    };
    for (S sc : {S::gsMainGame, S::gsRoundClear, S::gsStageResult})
        Form.Scene(sc).OnLeave.push_back([f](S next) {
            // These scenes belong to the same level, so its pictures and state must outlast a move
            // between them. Any other target ends the boss level.
            if (next == S::gsMainGame || next == S::gsRoundClear || next == S::gsStageResult ||
                next == S::gsObjectiveInfo || next == S::gsBonusStage)
                return;
            ReleaseMonsterPictures(*f);
            for (auto& b : f->Bosses) b->Visible = false;
            BossLevel() = {};
        });

    auto previous = Form.StartLevel;
    // The wrapped start runs first because the level record is read from the board session
    // afterwards. If it has led to the bonus stage, no boss is set up.
    Form.StartLevel = [f, previous](int island, int level) {
        if (previous) previous(island, level);
        if (f->CurrentScene() == S::gsBonusStage) return;
        StartBossLevel(*f, f->BoardSession->LevelRecord());
    };
    Form.StateHooks.push_back([f](TJson& state) { state["boss"] = BossJson(*f); });
}
