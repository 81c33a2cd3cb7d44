#pragma once
// The parts of the main form. Each subsystem builds its components, wires their events and
// fills the form's scene table and hooks from a file of its own:
//
//   FORM_PART(Trophies, PartOrder::Progress + 200) {
//       Form.TrophyScreen = std::make_unique<TTrophyScreen>(&Form);
//       Form.Wiring.Connect(Form.Scene(TGameSceneValues::gsTrophies).Frame, "Trophies", 0,
//                           [f = &Form] { TrophiesFrame(*f); });
//   }
//
// BuildComponents runs the parts by their order (then by name), so the order of creation
// stays the specified one however the files are arranged.

#include <vector>

class TFormMain;

using TFormPartFn = void (*)(TFormMain& Form);

struct TFormPart {
    const char* Name;
    int Order;
    TFormPartFn Fn;
};

std::vector<TFormPart>& FormParts();

struct TFormPartRegistrar {
    TFormPartRegistrar(const char* name, int order, TFormPartFn fn) { FormParts().push_back({name, order, fn}); }
};

// The order of creation of BuildComponents. Parts between two steps take a number between them.
namespace PartOrder {
constexpr int Url = 100;
constexpr int SceneHolder = 200;
constexpr int FairyDust = 300;
constexpr int LoadingBar = 400;
constexpr int SplashLogo = 500;
constexpr int Options = 600;
constexpr int Audio = 700;
constexpr int Texts = 800;
constexpr int Players = 900;        // player list, name input, high scores
constexpr int ConfirmWindow = 1000;
constexpr int Transition = 1100;
constexpr int LoadedImages = 1200;  // loaded-image list, screen darkener
constexpr int CompanyLogos = 1300;
constexpr int SplashClouds = 1400;
constexpr int Widgets = 2000;       // front-end windows, buttons, panels, oscillators
constexpr int Progress = 3000;      // garden, shop, trophies, map and level dots
constexpr int Board = 4000;         // the board and its effects
constexpr int Play = 5000;          // level session, tools, bosses, bonus stage, displays
constexpr int Story = 6000;
constexpr int Casino = 7000;
constexpr int Late = 9000;
}  // namespace PartOrder

#define FORM_PART(name, order)                                                   \
    static void formpart_##name(TFormMain& Form);                                \
    static TFormPartRegistrar formpart_reg_##name(#name, order, formpart_##name); \
    static void formpart_##name(TFormMain& Form)
