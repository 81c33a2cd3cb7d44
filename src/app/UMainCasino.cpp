// The casino round after a cleared level: which game the level offers, starting it over the
// darkened result screen with its pictures and music, the prize going to the tool stock and
// popping up, the skip button, and the end of the round into the flow after the clear. Also
// the development scenes casino-roulette, casino-jackpot, casino-hammer, casino-whackamole
// and casino-basketball, which open one game over a level background.
#include "app/UMain.h"
#include "casino/BasketballClass.h"
#include "casino/CasinoGameClass.h"
#include "casino/HammerGameClass.h"
#include "casino/JackpotClass.h"
#include "casino/PrizePopperClass.h"
#include "casino/RouletteClass.h"
#include "casino/WhackAMoleClass.h"
#include "core/GeneralRoutines.h"
#include "play/LevelSessionClass.h"
#include "render/LoadedImageListClass.h"
#include "render/OmegaImageListClass.h"
#include "ui/GameButtonClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {

using S = TGameSceneValues;
// CasinoFinished adds a tool only below this count. At 9 the prize is still recorded and shown,
// but the stock stays at 9.
constexpr int MaxToolStock = 9;

// The numbers 1 to 5 are those of TFormMain::CasinoGame. Any other number gives an empty object.
TJson GameJson(const TFormMain& f, int g) {
    TJson j = TJson::Object();
    switch (g) {
    case 1: {
        const TRoulette& r = *f.Roulette;
        j["angle"] = r.Angle();
        j["speed"] = r.Speed();
        j["spinning"] = r.Spinning();
        j["sector"] = TRoulette::SectorOf(r.Angle());
        break;
    }
    case 2: {
        const TJackpot& r = *f.Jackpot;
        TJson reels = TJson::Array();
        // The reels are numbered from 1, unlike the JSON array, where reel 1 is at index 0.
        for (int i = 1; i <= 3; ++i) {
            TJson reel = TJson::Object();
            reel["symbol"] = r.Reel(i).Symbol;
            reel["spinning"] = r.Reel(i).Spinning;
            reels.Push(reel);
        }
        j["reels"] = reels;
        j["spinning"] = r.Spinning();
        j["hovered"] = r.Hovered();
        break;
    }
    case 3: {
        const THammerGame& h = *f.HammerGame;
        j["power"] = h.Power();
        j["sign"] = h.Sign();
        j["hammer_angle"] = h.HammerAngle();
        j["landed"] = h.Landed();
        j["height"] = h.Height();
        j["bell"] = h.BellRang();
        break;
    }
    case 4: {
        const TWhackAMole& w = *f.WhackAMole;
        j["chosen_prize"] = w.ChosenPrize();
        j["running"] = w.Running();
        j["elapsed"] = w.Elapsed();
        j["hits"] = w.HitCount();
        j["pattern_pos"] = w.PatternPos();
        TJson holes = TJson::Array();
        for (int i = 1; i <= TWhackAMole::HoleCount; ++i) holes.Push(w.Hole(i).State);
        j["holes"] = holes;
        break;
    }
    case 5: {
        const TBasketball& b = *f.Basketball;
        j["running"] = b.Running();
        j["elapsed"] = b.Elapsed();
        j["power"] = b.Power();
        j["goals"] = b.Goals();
        j["in_flight"] = b.InFlight();
        j["ball_y"] = b.BallY();
        break;
    }
    default: break;
    }
    return j;
}

TJson CasinoJson(const TFormMain& f) {
    TJson c = TJson::Object();
    // Stays 0 when no game is visible; the phase is then "none", the fade is 0 and no object for a
    // single game is added. If several were visible, the highest number would be reported.
    int visible = 0;
    for (int g = 1; g <= CasinoGameCount; ++g)
        if (f.CasinoGame(g)->Visible) visible = g;
    c["game"] = CasinoGameName(visible);
    c["round_game"] = f.CasinoRoundGame;
    c["round_active"] = f.CasinoRoundActive;
    c["phase"] = visible ? f.CasinoGame(visible)->Phase() : std::string("none");
    c["fade"] = visible ? f.CasinoGame(visible)->Fade() : 0.0;
    c["prize"] = f.CasinoRoundPrize;
    c["popper_active"] = f.PrizePopper->Active();
    c["popper_prize"] = f.PrizePopper->Prize();
    // Both flags count, because SkipCasino disables the button before EndCasinoRound hides it.
    c["skip_button"] = f.CasinoSkipButton->Visible && f.CasinoSkipButton->Enabled;
    TJson stock = TJson::Object();
    stock["magic_key"] = f.ToolStock.Get(1);
    stock["broom"] = f.ToolStock.Get(2);
    stock["aerosol"] = f.ToolStock.Get(3);
    c["tool_stock"] = stock;
    if (visible) c[CasinoGameName(visible)] = GameJson(f, visible);
    return c;
}

// A level of island 1 that offers the game.
int LevelOfGame(int game) {
    // Returns the first match, so a game offered on several levels is opened on the lowest of
    // them.
    for (int level = 1; level <= 21; ++level)
        if (CasinoGameOfLevel(1, level) == game) return level;
    return 0;
}

// A development scene: one game over a level background, in the stage result's place.
// SPACE plays it again once the round has ended.
void OpenCasinoScene(TFormMain& f, int game) {
    // The island and level must be set before the round starts, because StartCasinoRoundIfAny
    // works out the game from them and is not told it directly.
    f.CurrentIsland = 1;
    f.CurrentLevel = LevelOfGame(game);
    TSceneHandlers& scene = f.Scene(S::gsStageResult);
    // The stage result's handlers make way for those connected below, which draw a plain level
    // background in place of the result.
    scene.Clear();
    TFormMain* p = &f;
    f.Wiring.Connect(scene.Frame, "CasinoScene", 0, [p] {
        p->DrawLateImage("GameBG" + std::to_string(p->CurrentIsland), 0, 0, true);
        p->ScreenDarkener->Draw();
        p->CasinoFrame();
    });
    f.Wiring.Connect(scene.MouseDown, "CasinoScene", 0, [p](int x, int y, TMouseButton b) { p->CasinoMouseDown(x, y, b); });
    f.Wiring.Connect(scene.MouseMove, "CasinoScene", 0, [p](int x, int y) { p->CasinoMouseMove(x, y); });
    f.Wiring.Connect(scene.MouseUp, "CasinoScene", 0, [p](int x, int y, TMouseButton) { p->CasinoMouseUp(x, y); });
    f.Wiring.Connect(scene.KeyPress, "CasinoScene", 0, [p](char key) {
        // SPACE is ignored while a round is running. Afterwards the reset comes first, since a
        // game that ended with its prize is still visible and its pictures are still loaded.
        if (key != ' ' || p->CasinoRoundActive) return;
        p->ResetCasinoGames();
        p->StartCasinoRoundIfAny();
    });
    // Replaces the callback that would go on to the map or restart the level, so the scene just
    // stays open when the round ends.
    f.OnCasinoRoundEnded = [] {};
    f.SetScene(S::gsStageResult);
    f.ResetCasinoGames();
    f.StartCasinoRoundIfAny();
}

}  // namespace

// Callers loop from 1 to CasinoGameCount and use the result without a null check, so each number
// up to that count needs a case here and an object behind it.
TCasinoGame* TFormMain::CasinoGame(int game) const {
    switch (game) {
    case 1: return Roulette.get();
    case 2: return Jackpot.get();
    case 3: return HammerGame.get();
    case 4: return WhackAMole.get();
    case 5: return Basketball.get();
    default: return nullptr;
    }
}

bool TFormMain::StartCasinoRoundIfAny() {
    const int game = CasinoGameOfLevel(CurrentIsland, CurrentLevel);
    // Set even before the level is known to have a game, because EndCasinoRound returns at once
    // when no round is active, and the callback for a level without a game would then not run.
    CasinoRoundActive = true;
    CasinoRoundPrize = -1;
    CasinoRoundGame = game;
    if (game == 0) {
        // With no game the round ends within this call: the callback has already run by the time
        // false is returned.
        EndCasinoRound();
        return false;
    }
    ScreenDarkener->Darken();
    CasinoSkipButton->Visible = true;
    CasinoSkipButton->Enabled = true;
    StartCasinoGame(game);
    return true;
}

void TFormMain::StartCasinoGame(int game) {
    TCasinoGame* g = CasinoGame(game);
    if (!g) return;
    const int group = CasinoImageGroup(game);
    // ResetCasinoGames removes the groups, so the pictures are loaded when a game is about to be
    // played and not kept for all five.
    if (!LoadedImageList->IsLoaded(group)) LoadGroupPngs(group);
    // Comes after the load, so that the game's pictures are there when its sizes are taken.
    g->TakeSizes();
    g->Reset();
    g->Visible = true;
    if (Audio.RequestMusic) Audio.RequestMusic(CasinoMusicTrack(game));
}

// Brings the casino back to rest from any point, even the middle of a round. It runs on each entry
// to the stage result and before a development round.
void TFormMain::ResetCasinoGames() {
    for (int game = 1; game <= CasinoGameCount; ++game) {
        TCasinoGame* g = CasinoGame(game);
        g->Visible = false;
        g->Reset();
        // Only the pictures go; the game objects stay and load their group again in
        // StartCasinoGame.
        LoadedImageList->RemoveGroup(CasinoImageGroup(game), *OmegaImageList1);
    }
    PrizePopper->Reset();
    CasinoSkipButton->Visible = false;
    // The flag is cleared directly and not through EndCasinoRound, so a reset does not run
    // OnCasinoRoundEnded and move the flow on.
    CasinoRoundActive = false;
    CasinoRoundGame = 0;
    CasinoRoundPrize = -1;
}

// The tool is added as soon as the game reports its prize, before the popper shows it, so skipping
// the popper does not lose it. The round itself goes on until the popper finishes.
void TFormMain::CasinoFinished(int prize) {
    // A game that reports after the round was skipped or reset gives no prize.
    if (!CasinoRoundActive) return;
    CasinoRoundPrize = prize;
    // Prizes 1 to 3 are also the tool kinds of ToolStock. Any other number leaves the stock alone
    // but still goes to the popper. With prize 2 and 8 in stock, kind 2 becomes 9.
    if (prize >= 1 && prize <= 3) {
        const int stock = ToolStock.Get(prize);
        if (stock < MaxToolStock) ToolStock.Set(prize, stock + 1);
    }
    PrizePopper->ShowPrize(prize);
}

// Works both during a game and while the prize is popping up. The games and the popper are put to
// rest before the round ends, because the end callback may start a level straight away.
void TFormMain::SkipCasino() {
    CasinoSkipButton->Enabled = false;
    for (int game = 1; game <= CasinoGameCount; ++game) {
        TCasinoGame* g = CasinoGame(game);
        if (!g->Visible) continue;
        g->Reset();
        g->Visible = false;
    }
    PrizePopper->Reset();
    EndCasinoRound();
}

void TFormMain::EndCasinoRound() {
    // Both the popper's finish and the skip button lead here; this check lets the callback run
    // once for each round.
    if (!CasinoRoundActive) return;
    // The flag and the button are cleared before the callback, which may move on to another scene
    // or level and must find the round closed.
    CasinoRoundActive = false;
    CasinoSkipButton->Visible = false;
    if (OnCasinoRoundEnded) OnCasinoRoundEnded();
}

void TFormMain::CasinoFrame() {
    // Draws at most once for each tick, however many handlers call it. After a draw at tick 57,
    // further calls do nothing until the frame-start hook makes it 58.
    if (CasinoDrawnTick == CasinoTick) return;
    CasinoDrawnTick = CasinoTick;
    for (int game = 1; game <= CasinoGameCount; ++game) CasinoGame(game)->Draw();
    // The popper is drawn after the games and the button last, so the prize covers the game and
    // the button stays on top.
    PrizePopper->Draw();
    CasinoSkipButton->Draw();
}

// The press goes to all the games without a look at Visible, and then to the skip button. The move
// and release handlers below use the same order.
void TFormMain::CasinoMouseDown(int x, int y, TMouseButton button) {
    for (int game = 1; game <= CasinoGameCount; ++game) CasinoGame(game)->MouseDown(x, y, button);
    CasinoSkipButton->MouseDown(x, y, button);
}

void TFormMain::CasinoMouseMove(int x, int y) {
    for (int game = 1; game <= CasinoGameCount; ++game) CasinoGame(game)->MouseMove(x, y);
    CasinoSkipButton->MouseMove(x, y);
}

void TFormMain::CasinoMouseUp(int x, int y) {
    for (int game = 1; game <= CasinoGameCount; ++game) CasinoGame(game)->MouseUp(x, y);
    CasinoSkipButton->MouseUp(x, y);
}

FORM_PART(Casino, PartOrder::Casino) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    Form.Roulette = std::make_unique<TRoulette>(&Form);
    Form.Jackpot = std::make_unique<TJackpot>(&Form);
    Form.HammerGame = std::make_unique<THammerGame>(&Form);
    Form.WhackAMole = std::make_unique<TWhackAMole>(&Form);
    Form.Basketball = std::make_unique<TBasketball>(&Form);
    // CasinoGame reads the pointers filled just above, so all the games must exist before this
    // loop.
    for (int game = 1; game <= CasinoGameCount; ++game) {
        TCasinoGame* g = Form.CasinoGame(game);
        g->OmgImgList = images;
        g->Visible = false;
        g->OnFinished = [f](TComponent*, std::uint8_t prize) { f->CasinoFinished(prize); };
    }
    Form.PrizePopper = std::make_unique<TPrizePopper>(&Form);
    Form.PrizePopper->OmgImgList = images;
    // The usual end of a round: the game finishes, CasinoFinished starts the popper, and the
    // popper's finish closes the round.
    Form.PrizePopper->OnFinished = [f](TComponent*) { f->EndCasinoRound(); };
    Form.CasinoSkipButton = std::make_unique<TGameButton>(&Form);
    TGameButton& skip = *Form.CasinoSkipButton;
    skip.OmgImgList = images;
    skip.ImageName = "CasinoSkipButton";
    skip.Left = 709;
    skip.Top = 565;
    skip.Visible = false;
    skip.OnClick = [f](TComponent*) { f->SkipCasino(); };
    // The size is taken in a hook after loading, because the button is built here before its
    // picture can be counted on.
    Form.AfterLoadingHooks.push_back([f] { f->CasinoSkipButton->TakeSize(); });

    // Until the tools keep the stock themselves it is read and written in the player's
    // progress record, which the profile loads and saves.
    if (!Form.ToolStock.Get) {
        // Set together with Set below, and just when no Get exists yet, so a stock supplied
        // earlier keeps both its functions. Unknown kinds read as 0 and writes to them are
        // dropped.
        Form.ToolStock.Get = [f](int kind) {
            switch (kind) {
            case 1: return static_cast<int>(f->Progress.MagicKeys);
            case 2: return static_cast<int>(f->Progress.Brooms);
            case 3: return static_cast<int>(f->Progress.Aerosols);
            default: return 0;
            }
        };
        Form.ToolStock.Set = [f](int kind, int count) {
            switch (kind) {
            case 1: f->Progress.MagicKeys = count; break;
            case 2: f->Progress.Brooms = count; break;
            case 3: f->Progress.Aerosols = count; break;
            default: break;
            }
        };
    }

    // The round begins when the result window of a cleared level has gone; at its end the
    // money display is refreshed and the flow after the clear goes on (the map's, or the level
    // starts again when it was not played from the map). A level without a game goes on at once.
    if (Form.LevelSession) {
        TLevelSession& level = *Form.LevelSession;
        Form.OnCasinoRoundEnded = [f] {
            TLevelSession& s = *f->LevelSession;
            s.Money.Snap();
            if (!f->ContinueAfterResult()) s.StartLevel(s.Island, s.Level);
        };
        // Before the map flow (30): a level with a game takes over with its round.
        Form.Wiring.Connect(level.OnResultClosed, "Casino", 20, [f](bool& takenOver) {
            // Leaving takenOver false lets the later handlers on this event continue the flow.
            // Past this test the level has a game, so the round started below does not end at
            // once.
            if (takenOver || CasinoGameOfLevel(f->CurrentIsland, f->CurrentLevel) == 0) return;
            f->StartCasinoRoundIfAny();
            takenOver = true;
        });
    }

    // Counts frames for the check in CasinoFrame; without it the casino would be drawn once and
    // then no more.
    Form.FrameStartHooks.push_back([f] { ++f->CasinoTick; });

    // The round plays over the stage result: after its own drawing and pointer handling.
    TSceneHandlers& result = Form.Scene(S::gsStageResult);
    Form.Wiring.Connect(result.Frame, "Casino", 10, [f] { f->CasinoFrame(); });
    Form.Wiring.Connect(result.MouseDown, "Casino", 10, [f](int x, int y, TMouseButton b) { f->CasinoMouseDown(x, y, b); });
    Form.Wiring.Connect(result.MouseMove, "Casino", 10, [f](int x, int y) { f->CasinoMouseMove(x, y); });
    Form.Wiring.Connect(result.MouseUp, "Casino", 10, [f](int x, int y, TMouseButton) { f->CasinoMouseUp(x, y); });
    // Clears away a round left over from an earlier visit, so a new result does not open with an
    // old game or skip button.
    result.OnEnter.push_back([f](S) { f->ResetCasinoGames(); });

    // The number is captured by value, since the scene is opened long after this loop has ended.
    for (int game = 1; game <= CasinoGameCount; ++game)
        Form.StartScenes["casino-" + CasinoGameName(game)] = [f, game] { OpenCasinoScene(*f, game); };

    Form.StateHooks.push_back([f](TJson& s) { s["casino"] = CasinoJson(*f); });
}
