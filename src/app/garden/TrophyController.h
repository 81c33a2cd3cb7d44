#pragma once
// The trophies as the rest of the game meets them: a trophy earned in play is announced over a
// calm scene (gsNewTrophy) or waits for one, the cabinet (gsTrophies) opens from the menu or
// the garden and returns there, and the medal and clear trophies follow the level dots. The
// trophies' part wires the manager, the scenes and the counters of play to it.

#include <functional>

#include "core/GeneralDataClass.h"
#include "core/Json.h"

class IFormShell;
class TGlobalGameText;
class TLevelDots;
class TOmegaImageList;
class TScreenDarkener;
class TTrophyManager;
struct TTrophyScreen;

class TTrophyController {
public:
    struct TServices {
        IFormShell& Shell;
        TTrophyScreen& Screen;
        TOmegaImageList& Images;
        TGlobalGameText* Text;      // the cabinet's name plate (none: no plate)
        TScreenDarkener* Darkener;  // behind the announcement (none: no darkening)
        TGameSceneValues& BackTarget;  // where the cabinet's button returns
        // One frame of a scene drawn as a picture: its buttons are not offered to the pointer.
        std::function<void(TGameSceneValues scene)> DrawScenePicture;
        std::function<void()> LoadPictures;     // the trophies' image group
        std::function<void()> ReleasePictures;
        std::function<bool()> SaveProgress;
        std::function<bool()> ShopOpen;  // the garden's shop window is out (nothing is announced over it)
    };
    explicit TTrophyController(TServices services);

    // The manager has a trophy to announce: shown at once over a calm scene (can = true), or
    // left waiting.
    void Announce(int kind, bool& can);
    // The announcement's window: darkening as it shows, lightening as it hides, and once it has
    // gone the next waiting trophy or the scene underneath.
    void AnnouncementShowing();
    void AnnouncementHiding();
    void AnnouncementGone();
    // Every frame: a waiting trophy goes up as soon as the scene is calm.
    void AnnounceWaiting();
    void AnnouncementFrame();

    // The cabinet: its frame, entering it (a shine behind a random earned trophy) and leaving it.
    void CabinetFrame();
    void EnterCabinet();
    void CabinetStartsToLeave();
    void CabinetLeft();
    void BackFromCabinet();
    void OpenFromMenu();

    // The medal and clear trophies from the level dots.
    static void CheckMedalTrophies(const TLevelDots& dots, TTrophyManager& trophies);

    TJson StateJson() const;

private:
    void EnsurePictures();
    TServices Svc;
};
