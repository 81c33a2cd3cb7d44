#pragma once
// What the five casino games share: they fade in over the result screen, turn a soft shine
// behind themselves, take the pointer only once they are fully shown, and report their end
// once with the prize won (0 none, 1 magic key, 2 broom, 3 aerosol).
//
// Also here: which game a cleared level offers, and the picture group and music of a game.

#include <cstdint>
#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

// Game numbers: 1 roulette, 2 slot machine, 3 strength tester, 4 whack-a-mole, 5 basketball.
constexpr int CasinoGameCount = 5;
// The game offered after clearing that level of islands 1..5 (0: none).
int CasinoGameOfLevel(int island, int level);
// The picture group of a game (12..16) and the music track it plays.
int CasinoImageGroup(int game);
int CasinoMusicTrack(int game);
// A short name of a game for the harness ("roulette", "jackpot", "hammer", "whackamole",
// "basketball"); "" for 0.
std::string CasinoGameName(int game);

class TCasinoGame : public TComponent {
public:
    explicit TCasinoGame(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    bool Visible = true;
    int Left = 0;
    int Top = 0;
    TCasinoFinishedEvent OnFinished;

    // One frame: Advance moves the game on (its fade, its shine, its play); Draw then shows it
    // as it stands and tells where its controls are, changing nothing. Nothing while hidden.
    virtual void Advance() = 0;
    virtual void Draw() const = 0;
    virtual void MouseDown(int x, int y, TMouseButton button) = 0;
    virtual void MouseMove(int x, int y) = 0;
    virtual void MouseUp(int x, int y) = 0;
    virtual void Reset() = 0;
    // The buttons take their sizes from their pictures (after the game's group has loaded).
    virtual void TakeSizes() {}
    // Where the game stands, for the harness: "fading", "ready", "playing" or "ended".
    virtual std::string Phase() const = 0;

    double Fade() const { return FFade; }
    double ShineAngle() const { return FShineAngle; }
    bool FadedIn() const { return FFade >= 1.0; }
    bool Ended() const { return FEnded; }
    int Prize() const { return FPrize; }

protected:
    // True while the pointer may act on the game.
    bool Responsive() const { return Visible && FadedIn(); }
    // False when its pictures would show nothing (the headless null canvas): Draw then only
    // tells where its controls are.
    bool Shows() const;
    void StepFade();
    // The shine turns 0.2 degrees a frame, and 2.2 more while `fast`.
    void StepShine(bool fast);
    int Alpha(double full = 255.0) const;
    // "FeatureShine" about its middle at (x, y), additive, at the given scale.
    void DrawShine(double x, double y, double scale) const;
    // Once per round: remembers the prize and raises OnFinished.
    void Finish(int prize);
    void ResetCommon();

    double FFade = 0;
    double FShineAngle = 0;
    bool FEnded = false;
    int FPrize = 0;
};
