#pragma once
// Didoz's garden island: the ways in (from the map, the level selection, the story or after a
// clear, the back button returning there), the plants a cleared level unlocks and the question
// offering a visit when one brought a new plant, the garden scene with the player's cached
// garden picture, Didoz's talk and the shop. The garden's part wires the scenes, the buttons
// and the saved fields to it.

#include <functional>
#include <string>

#include "core/GeneralDataClass.h"
#include "core/Json.h"
#include "progress/DidozIslandClass.h"

class IFormShell;
class TGlobalGameText;
class TOmegaImageList;
struct TAudioSeam;
struct TGardenScreen;
struct TPicture;

class TGardenController {
public:
    struct TServices {
        IFormShell& Shell;
        TGardenScreen& Garden;
        TGameSceneValues& EnteredFrom;  // where the back button returns
        TOmegaImageList& Images;
        TGlobalGameText* Text;  // the money and the garden's share (none: not written)
        TAudioSeam& Audio;
        // The player whose garden it is: the name asked of the players, and the form's copy of it.
        std::function<std::string()> PlayerName;
        std::string& CurrentPlayerName;
        const std::string& SaveFolder;  // where the player's garden picture is cached
        // The player's money (the level session keeps it while there is one).
        std::function<int()> Money;
        std::function<void(int money)> SetMoney;
        std::function<void()> LoadPictures;  // the garden's image group (a broken one leaves it out)
        // Loads a picture of the save folder into the image list (throws TFatalError).
        std::function<void(const std::string& fileName)> LoadSavedPicture;
        std::function<bool(TPicture& out)> ReadCanvas;
        std::function<void(int percent)> GardenVisited;  // the trophies count the garden's growth
        // The back button after a visit offered by a clear: on as the result window's OK goes.
        std::function<void()> ContinueAfterResult;
        std::function<bool()> SaveProgress;
    };
    explicit TGardenController(TServices services);

    // Opens the garden from the map (gsMap), the story (gsStory), the level selection
    // (gsLevelSel) or after a clear (gsStageResult): the back button returns there.
    void Enter(TGameSceneValues from);
    // Unlocks the items of every level up to (island, level).
    void UnlockPlantsUpTo(int island, int level);
    // A level is cleared: the items up to it unlock, and the item of that level is announced
    // the first time. True when the level brought a new item (the result window then asks
    // whether to visit the garden: OfferVisit).
    bool AfterClear(int island, int level);
    void OfferVisit();
    // The visit question's Yes on the result window (only while nothing moves between scenes).
    void VisitClicked();

    // ---- the garden scene ----
    void GardenFrame();
    void EnterGardenScene(TGameSceneValues old);
    void GardenStartsToLeave(TGameSceneValues to);
    void GardenLeft(TGameSceneValues to);
    void BackClicked();
    // The tube follows the garden's share; Didoz greets a new gardener or talks of the garden.
    void RefreshTubeAndTalk();

    // ---- the shop ----
    void ShopFrame();
    void OpenShop();
    void ShopHidden();  // the window has slid away: back to the garden
    void SetTab(int page);
    void BuyClicked(int slot);  // 1..3
    void ItemBought(TDidozIslandItemType type, int setNo, int price);
    void ShopMouseMove(int x, int y);
    void ShopMouseDown(int x, int y, TMouseButton button);
    void ShopMouseUp(int x, int y);

    TJson StateJson() const;

private:
    std::string PictureFile() const;
    void EnsurePictures();
    void LoadGardenPicture();
    void DrawGardenPicture();
    void DrawGardenScene(bool interactive);
    TServices Svc;
};
