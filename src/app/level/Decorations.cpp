// The main form's part for the glints of the menu-like screens: the Play button's shine on the
// main menu, the general shine over the corner button of the map, the level selection and the
// garden, the drifting screen dust of the menu, help, garden and trophy screens, and the fairy
// dust that trails the pointer once the game has moved on from its splash screen.
#include <memory>

#include "app/UMain.h"
#include "app/frontend/FrontEndParts.h"
#include "app/garden/GardenScreens.h"
#include "core/GeneralRoutines.h"
#include "effects/FairyDustClass.h"
#include "effects/ScreenDustEffectClass.h"
#include "effects/ShineEffectClass.h"
#include "render/OmegaImageListClass.h"
#include "ui/GameButtonClass.h"

namespace {
using S = TGameSceneValues;

// A shine that flashes again and again at one point, with a pause between flashes.
struct TBeaconShine {
    explicit TBeaconShine(TComponent* owner) : Shine(owner) {}
    TShineEffect Shine;
    TPoint Pos{-999, -999};
    int Pause = 75;  // frames between the end of one flash and the next
    int Wait = 20;

    void Place(TPoint p, int firstWait) {
        Pos = p;
        Wait = firstWait;
        Shine.Stop();
    }
    void Draw() {
        if (ReducedEffects || Pos.X == -999) return;
        if (!Shine.Active() && --Wait <= 0) {
            Shine.Start(Pos.X, Pos.Y);
            Wait = Pause;
        }
        Shine.Advance();
        Shine.Draw();
    }
};

void SoftShine(TShineEffect& s, TOmegaImageList* images, int max) {
    s.OmgImgList = images;
    s.StartingSize = 20;
    s.SizeIncrement = 14;
    s.SizeDecrement = 9;
    s.MaxSize = max;
    s.InitialAlpha = 80;
    s.AlphaDecrement = 5;
    // The point is the middle of the flash.
    s.PosAdjustX = 0;
    s.PosAdjustY = 0;
}

// Where the general shine is placed on the map and the level selection, and on the garden; it
// flashes over the middle of the right corner's button, 50 px right of and 45 px below that.
constexpr TPoint CornerShinePlace{679, 505};
constexpr TPoint GardenShinePlace{690, 512};
constexpr TPoint CornerShineAdjust{50, 45};
// Small Didoz's corner on the level selection: on the grass between the dots' board and the
// bottom edge, Luna hovering low at her side, clear of the board.
constexpr TPoint LevelSelDidozPlace{440, 490};
constexpr int LevelSelLunaRise = -14;
// The middle of the main menu's Play button, from its top-left corner.
constexpr TPoint PlayShineOffset{93, 39};

// Draws over the scene's own picture (order 10 and on: after the scene's owner at 0).
void AfterFrame(TFormMain& f, S scene, int order, std::function<void()> extra) {
    f.Wiring.Connect(f.Scene(scene).Frame, "Decorations", order, std::move(extra));
}

}  // namespace

FORM_PART(Decorations, PartOrder::Late + 50) {
    TFormMain* f = &Form;
    TOmegaImageList* images = Form.OmegaImageList1.get();
    auto general = std::make_shared<TBeaconShine>(&Form);
    auto play = std::make_shared<TBeaconShine>(&Form);
    SoftShine(general->Shine, images, 150);
    general->Shine.PosAdjustX = CornerShineAdjust.X;
    general->Shine.PosAdjustY = CornerShineAdjust.Y;
    SoftShine(play->Shine, images, 190);
    play->Pause = 60;
    play->Shine.InitialAlpha = 120;
    play->Shine.AlphaDecrement = 6;
    Form.Wiring.Connect(Form.AfterLoading, "Decorations", 170, [general, play] {
        general->Shine.TakeShineSize();
        play->Shine.TakeShineSize();
    });

    // The main menu: the Play button glints once its panel has come up; dust drifts over it all.
    play->Place({0, 0}, 30);
    Form.Wiring.Connect(Form.DrawMenuShine, "Decorations", 10, [f, play] {
        const TGameButton& b = f->FrontEnd->Menu.Play;
        if (b.Visible) {
            play->Pos = {b.Left + PlayShineOffset.X, b.Top + PlayShineOffset.Y};
            play->Draw();
        }
    });
    Form.Wiring.Connect(Form.DrawScreenDust, "Decorations", 10, [f] {
        if (f->ScreenDust) { f->ScreenDust->Advance(); f->ScreenDust->Draw(); }
    });

    // The map and the level selection draw their own dust; the general shine comes last.
    for (S scene : {S::gsMap, S::gsLevelSel}) {
        Form.Scene(scene).OnEnter.push_back([general](S) { general->Place(CornerShinePlace, 25); });
        AfterFrame(Form, scene, 10, [general] { general->Draw(); });
    }
    // The level selection: small Didoz stands on the grass below the dots, Luna on her left.
    if (Form.Garden) {
        Form.Scene(S::gsLevelSel).OnEnter.push_back(
            [f](S) { f->Garden->Figures.Place(LevelSelDidozPlace, true, LevelSelLunaRise); });
        AfterFrame(Form, S::gsLevelSel, 11, [f] { f->Garden->Figures.Draw(f->OmegaImageList1.get()); });
    }
    Form.Scene(S::gsDidozIsland).OnEnter.push_back([general](S from) {
        if (from == S::gsShopItems || from == S::gsNewTrophy) return;
        general->Place(GardenShinePlace, 25);
    });
    AfterFrame(Form, S::gsDidozIsland, 20, [f, general] {
        general->Draw();
        if (f->ScreenDust) { f->ScreenDust->Advance(); f->ScreenDust->Draw(); }
    });
    AfterFrame(Form, S::gsTrophies, 10, [f] {
        if (f->ScreenDust) { f->ScreenDust->Advance(); f->ScreenDust->Draw(); }
    });
}

FORM_PART(FairyDust, PartOrder::FairyDust) {
    TFormMain* f = &Form;
    Form.FairyDust = std::make_unique<TFairyDust>(&Form);
    Form.FairyDust->OmgImgList = Form.OmegaImageList1.get();
    Form.Wiring.Connect(Form.SceneChangeStart, "FairyDust", 10, [f] { f->FairyDust->Visible = true; });
    Form.Scene(S::gsSplash).OnLeave.push_back([f](S) { f->FairyDust->Stop(); });
}
