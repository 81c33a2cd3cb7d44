#pragma once
// The main form's pieces of the garden island, the shop, the small figures of the menu and
// the garden, and the trophies (garden/GardenController.cpp, garden/Trophies.cpp).

#include <array>

#include "core/AnimDataClass.h"
#include "progress/DidozIslandClass.h"
#include "progress/ShopItemListClass.h"
#include "progress/TrophyManagerClass.h"
#include "story/DidozBalloonClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/PanelMoverClass.h"

// Small Didoz and small Luna: Didoz walks in from the left when restarted, then stands and
// breathes; Luna hovers beside her.
struct TSmallFigures {
    TPoint DidozPos{335, 484};
    bool LunaOnLeft = false;
    int LunaRise = 6;  // Luna's middle height over Didoz's top (px)
    int WalkTime = 0;  // ms of walking left
    long Ticks = 0;
    void Restart(int walkMs) { WalkTime = walkMs; }
    void Place(TPoint didoz, bool lunaOnLeft, int lunaRise = 6) {
        DidozPos = didoz;
        LunaOnLeft = lunaOnLeft;
        LunaRise = lunaRise;
    }
    void Draw(TOmegaImageList* images);
};

struct TGardenScreen {
    explicit TGardenScreen(TComponent* owner);
    TShopItemList Shop;
    TPlantAnnouncer Plants;
    TDidozIslandObjects Objects;
    TAlisProgressTube Tube;
    TDidozIslandShot Shot;
    TDidozBalloon Balloon;
    TSmallFigures Figures;
    // The five panels: money at the top, the two corners, the tube and the figures' ground.
    TPanelMover TopPanel, LeftCorner, RightCorner, TubePanel, TitlePanel;
    TGameButton BackButton, ShopButton;
    // The shop window, at its shown place.
    static constexpr int ShopLeft = 190, ShopTop = 70;
    TGameMenuWindow ShopWindow;
    TGameButton ShopClose, ScrollUp, ScrollDown;
    std::array<TGameButton, 3> Buy;
    std::array<bool, 3> BuyShown{};
    int ActiveTab = 1;
    int HoveredTab = 0;
    // The ways in: the map's garden island, the level selection's garden button.
    TGameButton MapGardenButton, LevelSelGardenButton;
    // After a clear that unlocked a new item: the question offering a visit.
    TGameButton VisitYes;
    bool VisitQuestion = false;
    int GardenReturn = 0;  // 0 the map, 1 on after the clear, 2 the level selection
};

struct TTrophyScreen {
    explicit TTrophyScreen(TComponent* owner);
    TTrophyManager Manager;
    TTrophies Cabinet;
    TTrophyAnnouncer Announcer;
    TPanelMover CabinetPanel;
    TGameButton CabinetButton, MenuTrophiesButton;
    TGameSceneValues Underneath = TGameSceneValues::gsDidozIsland;
    int ToolTip = 21;  // the hovered trophy, 21 none
    TPoint ShinePos{-999, -999};  // behind a random earned trophy
    double ShineRatio = 1;
    double ShineAngle = 0;
};
