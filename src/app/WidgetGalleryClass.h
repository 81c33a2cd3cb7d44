#pragma once
// The widget gallery: a development scene that shows every widget and window of the game on
// pages of their own, so each can be looked at and tried alone. It is reached only with
// --start-scene gallery and is no part of the game's scenes.
//
// Keys: SPACE or RETURN the next page, BACKSPACE the previous one, 'a'.. the pages in order.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "ui/GameButtonClass.h"
#include "ui/GameCheckBoxClass.h"
#include "ui/GameConfirmWindowClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/GameTabClass.h"
#include "ui/InfoDigitClass.h"
#include "ui/PanelMoverClass.h"
#include "ui/ScreenDarkenerClass.h"
#include "ui/VolumeBarClass.h"

class TGlobalGameText;
class TOmegaImageList;
class TTextStrings;

class TWidgetGallery : public TComponent {
public:
    enum TPage : int {
        pgButtons,      // window buttons: a row of looks per picture
        pgWideButtons,  // menu and in-game buttons: a column of looks per picture
        pgCheckBoxes,
        pgVolumeBars,
        pgWindows,
        pgConfirmFirst,  // confirm kinds 1..9 follow in order
        pgConfirmLast = pgConfirmFirst + 8,
        PageCount
    };

    explicit TWidgetGallery(TComponent* owner = nullptr);
    ~TWidgetGallery() override;

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    TTextStrings* TextStringsComp = nullptr;

    // Builds the widgets (after the images are loaded, so that they take their sizes) and
    // opens the first page.
    void Start();
    // Once per frame: advances and draws the current page.
    void FrameProc();
    void MouseMove(int x, int y);
    void MouseDown(int x, int y, TMouseButton button);
    void MouseUp(int x, int y);
    // One key: a character, or 8 (backspace), 13 (return), 27 (escape).
    void KeyPress(char key);

    int Page() const { return FPage; }
    void SetPage(int page);
    std::string PageTitle() const;
    // What the page last reported (a click, an answer), shown under its title.
    const std::string& Status() const { return FStatus; }

    TGameConfirmWindow* Confirm() const { return FConfirm.get(); }

private:
    struct TButtonRow {
        std::string Image;
        // enabled, disabled, hovered, pressed: the looks, frozen; then one that answers the mouse.
        std::array<std::unique_ptr<TGameButton>, 5> Looks;
    };

    template <typename T>
    T* Make(std::vector<std::unique_ptr<TComponent>>& store);
    void BuildButtons();
    void BuildWideButtons();
    TButtonRow MakeButtonRow(const std::string& image);
    void HoldLooks(std::vector<TButtonRow>& rows);
    void DrawLooks(std::vector<TButtonRow>& rows);
    void BuildCheckBoxes();
    void BuildVolumeBars();
    void BuildWindows();
    void BuildConfirm();
    void OpenPage();

    void DrawBackdrop();
    void Label(int x, int y, const std::string& text, double scale = 0.65, int mode = 0);
    void DrawButtonsPage();
    void DrawWideButtonsPage();
    void DrawCheckBoxesPage();
    void DrawVolumeBarsPage();
    void DrawWindowsPage();
    void DrawConfirmPage();

    std::vector<std::unique_ptr<TComponent>> FParts;
    std::vector<TButtonRow> FButtonRows;
    std::vector<TButtonRow> FWideButtons;
    std::vector<TGameCheckBox*> FFrozenBoxes;
    std::vector<TGameCheckBox*> FLiveBoxes;
    std::vector<TGameTab*> FTabs;
    TVolumeBar* FFillingBar = nullptr;
    TVolumeBar* FDisabledBar = nullptr;
    TVolumeBar* FLiveBar = nullptr;
    TGameButton* FMinus = nullptr;
    TGameButton* FPlus = nullptr;
    TGameCheckBox* FLiveBarBox = nullptr;
    TInfoDigit* FDigits = nullptr;
    TGameMenuWindow* FWindow = nullptr;
    TGameButton* FWindowOK = nullptr;
    TPanelMover* FBottomBar = nullptr;
    TPanelMover* FCorner = nullptr;
    TScreenDarkener* FDarkener = nullptr;
    std::unique_ptr<TGameConfirmWindow> FConfirm;

    int FPage = pgButtons;
    int FPageFrame = 0;
    int FClicks = 0;
    std::string FStatus;
    bool FStarted = false;
};
