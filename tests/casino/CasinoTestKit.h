#pragma once
// A rig for one casino game: blank pictures of the game's sizes, a record of the sounds and
// of every OnFinished, and helpers to run frames and click.

#include <cstdint>
#include <vector>

#include "../play/DrawRecorder.h"
#include "casino/CasinoGameClass.h"
#include "core/RandomSource.h"

struct TCasinoRig {
    TDrawRecorder Draw;
    TSoundLog Sounds;
    std::vector<int> Finished;  // the prizes reported, in order

    TCasinoRig() {
        Draw.Add("FeatureShine", 150, 150);
        Draw.Add("ShineEffect", 180, 180);
        Draw.Add("ToolsWall", 60, 60, 3, 3);
        Draw.Add("RouletteSpinButton", 160, 48);
        Draw.Add("HammerGameHitButton", 110, 46);
        Draw.Add("BasketballThrowButton", 120, 46);
        Draw.Add("JackpotSlots", 60, 70, 3, 1);
        Draw.Add("HammerGameParts", 60, 40, 3, 1);
        Draw.Add("HammerGamePower", 114, 12, 1, 10);
        Draw.Add("WhackAMoleMole", 80, 66, 5, 1);
        Draw.Add("WhackAMoleDigit", 36, 46, 10, 1);
        Draw.Add("BasketballNet", 110, 80, 2, 1);
        Draw.Add("BasketballBall", 56, 56);
    }

    // Wires the game and shows it, fully faded in when asked.
    void Show(TCasinoGame& g, bool fadedIn = true) {
        g.OmgImgList = &Draw.Images;
        g.OnFinished = [this](TComponent*, std::uint8_t prize) { Finished.push_back(prize); };
        g.TakeSizes();
        g.Reset();
        g.Visible = true;
        if (fadedIn) Frames(g, 20);
    }
    void Frames(TCasinoGame& g, int n) {
        for (int i = 0; i < n; ++i) Frame(g);
    }
    // Runs frames until the game reports its end (at most `limit`); the frames run.
    int RunToEnd(TCasinoGame& g, int limit = 5000) {
        const std::size_t before = Finished.size();
        int n = 0;
        while (Finished.size() == before && n < limit) {
            Frame(g);
            ++n;
        }
        return n;
    }
    // One frame as the casino scene runs it: the game moves on, then it is drawn.
    static void Frame(TCasinoGame& g) {
        g.Advance();
        g.Draw();
    }
    static void Click(TCasinoGame& g, int x, int y) {
        g.MouseMove(x, y);
        g.MouseDown(x, y, TMouseButton::mbLeft);
        g.MouseUp(x, y);
    }
};
