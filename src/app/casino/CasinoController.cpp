// The casino round (see CasinoController.h) and the part of the form that builds the games and
// wires the round into the stage result. Also the development scenes casino-roulette,
// casino-jackpot, casino-hammer, casino-whackamole and casino-basketball, which open one game
// over a level background.
#include "app/casino/CasinoController.h"

#include "app/UMain.h"
#include "app/map/MapController.h"
#include "casino/BasketballClass.h"
#include "casino/CasinoGameClass.h"
#include "casino/HammerGameClass.h"
#include "casino/JackpotClass.h"
#include "casino/PrizePopperClass.h"
#include "casino/RouletteClass.h"
#include "casino/WhackAMoleClass.h"
#include "core/GeneralRoutines.h"
#include "core/Json.h"
#include "play/LevelSessionClass.h"
#include "render/LoadedImageListClass.h"
#include "render/OmegaImageListClass.h"
#include "ui/GameButtonClass.h"
#include "ui/ScreenDarkenerClass.h"

namespace {

using S = TGameSceneValues;
// The most of one tool that can be in stock. A tool won at this limit is still shown as the prize
// but adds nothing.
constexpr int MaxToolStock = 9;

// The number g picks the type for an unchecked cast, so it must be the game's own number in the
// controller's list. An unknown number gives an empty object.
TJson GameJson(const TCasinoGame& game, int g) {
    TJson j = TJson::Object();
    switch (g) {
    case 1: {
        const auto& r = static_cast<const TRoulette&>(game);
        j["angle"] = r.Angle();
        j["speed"] = r.Speed();
        j["spinning"] = r.Spinning();
        j["sector"] = TRoulette::SectorOf(r.Angle());
        break;
    }
    case 2: {
        const auto& r = static_cast<const TJackpot&>(game);
        TJson reels = TJson::Array();
        // Reels count from 1 while the JSON array counts from 0, so reel 1 is the first entry. The
        // mole holes below follow the same rule.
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
        const auto& h = static_cast<const THammerGame&>(game);
        j["power"] = h.Power();
        j["sign"] = h.Sign();
        j["hammer_angle"] = h.HammerAngle();
        j["landed"] = h.Landed();
        j["height"] = h.Height();
        j["bell"] = h.BellRang();
        break;
    }
    case 4: {
        const auto& w = static_cast<const TWhackAMole&>(game);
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
        const auto& b = static_cast<const TBasketball&>(game);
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

// A level of island 1 that offers the game.
int LevelOfGame(int game) {
    // Takes the first match, and gives 0 when none of the 21 levels offers the game.
    for (int level = 1; level <= 21; ++level)
        if (CasinoGameOfLevel(1, level) == game) return level;
    return 0;
}

// A development scene: one game over a level background, in the stage result's place.
// SPACE plays it again once the round has ended.
void OpenCasinoScene(TFormMain& f, int game) {
    f.CurrentIsland = 1;
    f.CurrentLevel = LevelOfGame(game);
    TSceneHandlers& scene = f.Scene(S::gsStageResult);
    // The stage result's usual handlers include the casino's own, so they are cleared before the
    // scene connects its set; otherwise each click would reach the games twice.
    scene.Clear();
    TFormMain* p = &f;
    f.Wiring.Connect(scene.Frame, "CasinoScene", 0, [p] {
        p->DrawLateImage("GameBG" + std::to_string(p->CurrentIsland), 0, 0, true);
        // Drawn between the background and the games, so the level is dimmed but the game is not.
        p->ScreenDarkener->Update();
        p->Casino->Frame();
    });
    TCasinoController* c = f.Casino.get();
    f.Wiring.Connect(scene.MouseDown, "CasinoScene", 0, [c](int x, int y, TMouseButton b) { c->MouseDown(x, y, b); });
    f.Wiring.Connect(scene.MouseMove, "CasinoScene", 0, [c](int x, int y) { c->MouseMove(x, y); });
    f.Wiring.Connect(scene.MouseUp, "CasinoScene", 0, [c](int x, int y, TMouseButton) { c->MouseUp(x, y); });
    f.Wiring.Connect(scene.KeyPress, "CasinoScene", 0, [c](char key) {
        // SPACE does nothing during a round. Afterwards the games must be reset before the next
        // start, which hides the old game and clears the old prize.
        if (key != ' ' || c->RoundActive()) return;
        c->ResetGames();
        c->StartRoundIfAny();
    });
    // Replaces the handler that leads on to the map or the next level, so the scene stays open
    // after a round.
    c->OnRoundEnded = [] {};
    f.SetScene(S::gsStageResult);
    c->ResetGames();
    c->StartRoundIfAny();
}

}  // namespace

// Wires the way a round ends: a game's OnFinished leads to Finished, which books the prize and
// shows it in the popper, and the popper's OnFinished leads to EndRound. The skip button goes to
// EndRound without waiting for either. The handlers hold this, so the controller must stay at its
// address while the games can still call them.
TCasinoController::TCasinoController(TServices services) : Svc(std::move(services)) {
    for (TCasinoGame* g : Svc.Games) g->OnFinished = [this](TComponent*, std::uint8_t prize) { Finished(prize); };
    Svc.Popper.OnFinished = [this](TComponent*) { EndRound(); };
    Svc.SkipButton.OnClick = [this](TComponent*) { Skip(); };
}

// Games are numbered from 1, so game 1 is Games[0]. The number 0, which stands for no game, gives
// null, as does anything above CasinoGameCount.
TCasinoGame* TCasinoController::Game(int game) const {
    return game >= 1 && game <= CasinoGameCount ? Svc.Games[static_cast<std::size_t>(game - 1)] : nullptr;
}

bool TCasinoController::StartRoundIfAny() {
    const int game = CasinoGameOfLevel(Svc.Island, Svc.Level);
    // Set before the test for a game because EndRound ignores a round that is not active. Without
    // it a level with no game would not reach OnRoundEnded, and the flow waiting for it would
    // stop.
    FRoundActive = true;
    FRoundPrize = -1;
    FRoundGame = game;
    if (game == 0) {
        EndRound();
        return false;
    }
    Svc.Darkener.Darken();
    Svc.SkipButton.Visible = true;
    Svc.SkipButton.Enabled = true;
    StartGame(game);
    return true;
}

void TCasinoController::StartGame(int game) {
    TCasinoGame* g = Game(game);
    if (!g) return;
    const int group = CasinoImageGroup(game);
    // The pictures must be in memory before TakeSizes, which is why the group is loaded first. A
    // group that is still loaded is used again.
    if (!Svc.Loaded.IsLoaded(group)) Svc.LoadGroupPngs(group);
    g->TakeSizes();
    g->Reset();
    g->Visible = true;
    if (Svc.Audio.RequestMusic) Svc.Audio.RequestMusic(CasinoMusicTrack(game));
}

// Drops a round without calling OnRoundEnded, unlike EndRound, so it can clear up on entering a
// scene without setting off the flow that follows a round. The pictures of all the games go too;
// StartGame loads the one it needs.
void TCasinoController::ResetGames() {
    for (int game = 1; game <= CasinoGameCount; ++game) {
        TCasinoGame* g = Game(game);
        g->Visible = false;
        g->Reset();
        Svc.Loaded.RemoveGroup(CasinoImageGroup(game), Svc.Images);
    }
    Svc.Popper.Reset();
    Svc.SkipButton.Visible = false;
    FRoundActive = false;
    FRoundGame = 0;
    FRoundPrize = -1;
}

void TCasinoController::Finished(int prize) {
    // A result that arrives after the round was skipped or reset is dropped and books no prize.
    if (!FRoundActive) return;
    FRoundPrize = prize;
    // Prizes 1 to 3 are the tool stock's own numbers, so they are used as they are. A stock of 8
    // becomes 9 and a stock of 9 stays. Other prizes are just noted and shown here.
    if (prize >= 1 && prize <= 3) {
        const int stock = Svc.ToolStock.Get(prize);
        if (stock < MaxToolStock) Svc.ToolStock.Set(prize, stock + 1);
    }
    // The round stays active while the prize is shown; the popper's OnFinished ends it.
    Svc.Popper.ShowPrize(prize);
}

// Skipping during a game gives no prize. Skipping while the popper shows one cuts the show short,
// but a tool already added by Finished stays in stock.
void TCasinoController::Skip() {
    Svc.SkipButton.Enabled = false;
    for (int game = 1; game <= CasinoGameCount; ++game) {
        TCasinoGame* g = Game(game);
        if (!g->Visible) continue;
        g->Reset();
        g->Visible = false;
    }
    Svc.Popper.Reset();
    EndRound();
}

void TCasinoController::EndRound() {
    // Lets a round end once, whichever of the popper and the skip button comes first.
    if (!FRoundActive) return;
    // Cleared before the callback, which may start a level or a new scene and must find the round
    // over. The callback stays last for the same reason. The round's game and prize are kept for
    // State until the next reset or start.
    FRoundActive = false;
    Svc.SkipButton.Visible = false;
    if (OnRoundEnded) OnRoundEnded();
}

void TCasinoController::Frame() {
    // Advances and draws once for each tick value, so a second call within the same tick cannot
    // make the games run at double speed.
    if (FDrawnTick == FTick) return;
    FDrawnTick = FTick;
    for (int game = 1; game <= CasinoGameCount; ++game) {
        // Hidden games are called as well, so each must cope with that. The popper and the skip
        // button come after them and lie on top.
        Game(game)->Advance();
        Game(game)->Draw();
    }
    Svc.Popper.Advance();
    Svc.Popper.Draw();
    Svc.SkipButton.Draw();
}

void TCasinoController::MouseDown(int x, int y, TMouseButton button) {
    // The input goes to all the games without a look at Visible, so a hidden game has to ignore it
    // by itself.
    for (int game = 1; game <= CasinoGameCount; ++game) Game(game)->MouseDown(x, y, button);
    Svc.SkipButton.MouseDown(x, y, button);
}

void TCasinoController::MouseMove(int x, int y) {
    for (int game = 1; game <= CasinoGameCount; ++game) Game(game)->MouseMove(x, y);
    Svc.SkipButton.MouseMove(x, y);
}

void TCasinoController::MouseUp(int x, int y) {
    for (int game = 1; game <= CasinoGameCount; ++game) Game(game)->MouseUp(x, y);
    Svc.SkipButton.MouseUp(x, y);
}

TJson TCasinoController::State() const {
    TJson c = TJson::Object();
    // Stays 0 when no game is visible, which gives the phase none and leaves out the game's own
    // block. The round_game field can still hold a number then, as it comes from the round and not
    // from what is on screen.
    int visible = 0;
    for (int g = 1; g <= CasinoGameCount; ++g)
        if (Game(g)->Visible) visible = g;
    c["game"] = CasinoGameName(visible);
    c["round_game"] = FRoundGame;
    c["round_active"] = FRoundActive;
    c["phase"] = visible ? Game(visible)->Phase() : std::string("none");
    c["fade"] = visible ? Game(visible)->Fade() : 0.0;
    c["prize"] = FRoundPrize;
    c["popper_active"] = Svc.Popper.Active();
    c["popper_prize"] = Svc.Popper.Prize();
    c["skip_button"] = Svc.SkipButton.Visible && Svc.SkipButton.Enabled;
    TJson stock = TJson::Object();
    stock["magic_key"] = Svc.ToolStock.Get(1);
    stock["broom"] = Svc.ToolStock.Get(2);
    stock["aerosol"] = Svc.ToolStock.Get(3);
    c["tool_stock"] = stock;
    // The details are stored under the game's name, so their key changes with the game being
    // shown.
    if (visible) c[CasinoGameName(visible)] = GameJson(*Game(visible), visible);
    return c;
}

FORM_PART(Casino, PartOrder::Casino) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    Form.Roulette = std::make_unique<TRoulette>(&Form);
    Form.Jackpot = std::make_unique<TJackpot>(&Form);
    Form.HammerGame = std::make_unique<THammerGame>(&Form);
    Form.WhackAMole = std::make_unique<TWhackAMole>(&Form);
    Form.Basketball = std::make_unique<TBasketball>(&Form);
    // The position in this list fixes the game's number, Roulette being 1 and Basketball 5. The
    // casts in GameJson, the level table and the picture groups all go by that number.
    const std::array<TCasinoGame*, CasinoGameCount> games{Form.Roulette.get(), Form.Jackpot.get(), Form.HammerGame.get(),
                                                          Form.WhackAMole.get(), Form.Basketball.get()};
    for (TCasinoGame* g : games) {
        g->OmgImgList = images;
        g->Visible = false;
    }
    Form.PrizePopper = std::make_unique<TPrizePopper>(&Form);
    Form.PrizePopper->OmgImgList = images;
    Form.CasinoSkipButton = std::make_unique<TGameButton>(&Form);
    TGameButton& skip = *Form.CasinoSkipButton;
    skip.OmgImgList = images;
    skip.ImageName = "CasinoSkipButton";
    skip.Left = 709;
    skip.Top = 565;
    skip.Visible = false;
    // The button's size comes from its picture, so it is taken once loading is done.
    Form.Wiring.Connect(Form.AfterLoading, "Casino", 160, [f] { f->CasinoSkipButton->TakeSize(); });

    Form.Casino = std::make_unique<TCasinoController>(TCasinoController::TServices{
        games, *Form.PrizePopper, skip, *Form.ScreenDarkener, *images, *Form.LoadedImageList,
        [f](int group) { f->LoadGroupPngs(group); }, Form.Audio, Form.ToolStock, Form.CurrentIsland, Form.CurrentLevel});
    TCasinoController* c = Form.Casino.get();

    // The round begins when the result window of a cleared level has gone; at its end the
    // money display is refreshed and the flow after the clear goes on (the map's, or the level
    // starts again when it was not played from the map). A level without a game goes on at once.
    if (Form.LevelSession) {
        // Without a level session nothing starts a round from a result, but the development scenes
        // below can still open the games.
        TLevelSession& level = *Form.LevelSession;
        c->OnRoundEnded = [f] {
            TLevelSession& s = *f->LevelSession;
            s.Money.Snap();
            if (!f->Map->ContinueAfterResult(s.Island, s.Level)) s.StartLevel(s.Island, s.Level);
        };
        // Before the map flow (30): a level with a game takes over with its round.
        Form.Wiring.Connect(level.OnResultClosed, "Casino", 20, [f, c](bool& takenOver) {
            // Leaving takenOver as it is passes the closing on to the next handler. It is set
            // below just when a game really starts, so the map flow waits for OnRoundEnded.
            if (takenOver || CasinoGameOfLevel(f->CurrentIsland, f->CurrentLevel) == 0) return;
            c->StartRoundIfAny();
            takenOver = true;
        });
    }

    Form.Wiring.Connect(Form.FrameStart, "Casino", 40, [c] { c->BeginFrame(); });

    // The round plays over the stage result: after its own drawing and pointer handling.
    TSceneHandlers& result = Form.Scene(S::gsStageResult);
    Form.Wiring.Connect(result.Frame, "Casino", 10, [c] { c->Frame(); });
    Form.Wiring.Connect(result.MouseDown, "Casino", 10, [c](int x, int y, TMouseButton b) { c->MouseDown(x, y, b); });
    Form.Wiring.Connect(result.MouseMove, "Casino", 10, [c](int x, int y) { c->MouseMove(x, y); });
    Form.Wiring.Connect(result.MouseUp, "Casino", 10, [c](int x, int y, TMouseButton) { c->MouseUp(x, y); });
    // Entering the result clears what the last round left behind. The new round does not begin
    // here but when the result window has closed.
    result.OnEnter.push_back([c](S) { c->ResetGames(); });

    // The number is captured by value, so each scene keeps its own game after the loop has moved
    // on.
    for (int game = 1; game <= CasinoGameCount; ++game)
        Form.StartScenes["casino-" + CasinoGameName(game)] = [f, game] { OpenCasinoScene(*f, game); };

    Form.Wiring.Connect(Form.WriteState, "Casino", 190, [c](TJson& s) { s["casino"] = c->State(); });
}
