#pragma once
// The casino round after a cleared level: the game the level offers starts over the darkened
// result screen with its pictures and music, its prize goes to the tool stock and pops up, the
// skip button ends it at any moment, and its end hands over to whoever goes on after the clear
// (OnRoundEnded, called once per round, at once when the level offers no game).
//
// The games, the prize popper and the skip button are the form's components; the controller
// is given them and the few services it uses when it is made.

#include <array>
#include <functional>

#include "core/GeneralDataClass.h"

class TCasinoGame;
class TGameButton;
class TJson;
class TLoadedImageList;
class TOmegaImageList;
class TPrizePopper;
class TScreenDarkener;
struct TAudioSeam;
struct TToolStockSeam;

class TCasinoController {
public:
    struct TServices {
        std::array<TCasinoGame*, 5> Games;  // roulette, jackpot, hammer, whack-a-mole, basketball
        TPrizePopper& Popper;
        TGameButton& SkipButton;
        TScreenDarkener& Darkener;
        TOmegaImageList& Images;
        TLoadedImageList& Loaded;
        std::function<void(int group)> LoadGroupPngs;
        TAudioSeam& Audio;
        TToolStockSeam& ToolStock;
        const int& Island;  // the cleared level: its game is the round's
        const int& Level;
    };
    explicit TCasinoController(TServices services);

    // Game 1..5, or null.
    TCasinoGame* Game(int game) const;
    // The game of the cleared level starts over a darkened screen; true when one started.
    // Without a game the round ends at once.
    bool StartRoundIfAny();
    // Entering the stage result: every game hidden and reset, their pictures released, the
    // prize popper reset and the skip button hidden.
    void ResetGames();
    void Skip();
    // A frame has begun: the round draws once in it, whoever asks first.
    void BeginFrame() { ++FTick; }
    // One frame of the round: the visible game, the prize popper, the skip button (the stage
    // result draws the darkener before it).
    void Frame();
    void MouseDown(int x, int y, TMouseButton button);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    TJson State() const;

    std::function<void()> OnRoundEnded;
    int RoundGame() const { return FRoundGame; }  // the game of the round under way (0: none)
    bool RoundActive() const { return FRoundActive; }
    int RoundPrize() const { return FRoundPrize; }  // the prize the game gave (-1: not yet)

private:
    void StartGame(int game);
    void Finished(int prize);
    void EndRound();

    TServices Svc;
    int FRoundGame = 0;
    bool FRoundActive = false;
    int FRoundPrize = -1;
    long long FTick = 0;  // frames begun, so that the round draws once a frame
    long long FDrawnTick = -1;
};
