/*
 * Picks the game a cleared level offers and gives the casino games their common frame steps. A
 * derived game calls StepFade and StepShine from its Advance, reads Alpha when it draws, and calls
 * Finish at the end of its play; ResetCommon clears that shared state so that the next round can
 * finish again.
 */
#include "casino/CasinoGameClass.h"

#include "render/OmegaImageListClass.h"

#include "core/GeneralRoutines.h"

int CasinoGameOfLevel(int island, int level) {
    if (island < 1 || island > 5) return 0;  // the test levels offer no game
    const bool lastIsland = island == 5;
    switch (level) {
    case 3: return 4;
    case 6: return 5;
    case 9: return 1;
    case 12: return 2;
    case 15: return 3;
    case 18: return lastIsland ? 5 : 1;
    case 21: return lastIsland ? 4 : 2;
    default: return 0;
    }
}

int CasinoImageGroup(int game) { return game >= 1 && game <= CasinoGameCount ? 11 + game : 0; }

// Games 4 and up share track 3; lower numbers, 0 included, get track 4.
int CasinoMusicTrack(int game) { return game >= 4 ? 3 : 4; }

std::string CasinoGameName(int game) {
    switch (game) {
    case 1: return "roulette";
    case 2: return "jackpot";
    case 3: return "hammer";
    case 4: return "whackamole";
    case 5: return "basketball";
    default: return "";
    }
}

void TCasinoGame::StepFade() { ApproachFloat(FFade, 1.0, 0.05); }

void TCasinoGame::StepShine(bool fast) {
    FShineAngle += 0.2;
    if (fast) FShineAngle += 2.2;
    while (FShineAngle >= 360.0) FShineAngle -= 360.0;
}

int TCasinoGame::Alpha(double full) const { return Round(FFade * full); }

bool TCasinoGame::Shows() const { return OmgImgList && OmgImgList->Shows(); }

void TCasinoGame::DrawShine(double x, double y, double scale) const {
    DrawImageBlend(OmgImgList, "FeatureShine", x, y, 2, 0, Alpha(30), 255, 255, 255, scale, scale, 0.5, 0.5,
                   FShineAngle);
}

void TCasinoGame::Finish(int prize) {
    if (FEnded) return;
    // Set before OnFinished runs, so a handler that resets the game does not have its reset
    // overwritten afterwards.
    FEnded = true;
    FPrize = prize;
    if (OnFinished) OnFinished(this, static_cast<std::uint8_t>(prize));
}

void TCasinoGame::ResetCommon() {
    FFade = 0;
    FShineAngle = 0;
    FEnded = false;
    FPrize = 0;
}
