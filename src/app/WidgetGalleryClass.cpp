/*
 * Builds one set of widgets and shows them on fourteen pages: five of mixed widgets and nine of
 * confirm questions. Start creates everything and opens the first page; after that SetPage, often
 * called from KeyPress, picks a page and OpenPage puts its widgets into their opening state.
 * FrameProc counts FPageFrame up and draws the current page, and that counter times the filling
 * bar, the sliding window and the repeated questions, so several callbacks set it back to 0. The
 * mouse methods pass input only to the widgets meant to be tried, while the frozen examples keep
 * the looks they were given. Callbacks report through FStatus, which stands under the title until
 * the page changes.
 */
#include "app/WidgetGalleryClass.h"

#include <algorithm>

#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "render/OmegaImageListClass.h"

namespace {

// Each name is both the picture that the five buttons of a row take and the label drawn beside
// that row.
const char* const ButtonImages[] = {
    "WindowOKButton",   "WindowCancelButton", "WindowYesButton",   "WindowNoButton",   "WindowDoneButton",
    "NameListNewButton", "NameListDeleteButton", "VolumeMinusButton", "VolumePlusButton", "HelpNextButton",
};
const char* const WideButtonImages[] = {"PlayButton", "InGameRestartButton", "InGameMenuButton",
                                        "ChangePlayerLink"};
// The order is that of TButtonRow::Looks: index 1 is built disabled, 2 and 3 get their looks from
// HoldLooks, and 4 is the live button. The first page uses the names as column heads, the second
// as row heads.
const char* const LookNames[] = {"ENABLED", "DISABLED", "HOVERED", "PRESSED", "TRY IT"};

// BuildCheckBoxes makes five boxes of each name, so these five names give 20 frozen boxes and 5
// live ones.
const char* const CheckBoxImages[] = {"CheckBoxSound", "CheckBoxMusic", "CheckBoxFullscreen",
                                      "CheckBoxExtraEffects", "CheckBoxTutorial"};

// The shop's four item tabs: left edges and hit rectangles.
constexpr int TabLefts[4] = {208, 289, 385, 476};
// The rectangles count from each tab's own Left and TabTop. On the screen the tabs cover x 216 to
// 304, 307 to 395, 398 to 488 and 494 to 582, so no point hits two tabs; keep that when changing a
// left edge.
constexpr TRect TabRects[4] = {{8, 5, 96, 55}, {18, 5, 106, 55}, {13, 5, 103, 55}, {18, 5, 106, 55}};
constexpr int TabTop = 330;

constexpr int LookGap = 10;
// Leaves the space on the left free for the picture names, which are drawn from x 12.
constexpr int FirstLookX = 170;
constexpr int FirstRowY = 76;
// FrameProc counts before it draws, so a page's first frame is 1 and the first restart comes at
// frame 90, not at once.
constexpr int FillRestartFrames = 90;
// Counted from OnShowingComplete, which sets FPageFrame to 0, so the time of the slide itself is
// not included. WindowAwayFrames counts from OnHidingComplete in the same way.
constexpr int WindowStayFrames = 40;
constexpr int WindowAwayFrames = 20;
constexpr int PanelToggleFrames = 60;
// The pause between an answered question, once its window has hidden, and the same question being
// asked again.
constexpr int ConfirmAgainFrames = 30;

// The point where HoldLooks puts its pretended pointer. Halves are rounded down: Left 170 with a
// width of 75 gives 207.
TPoint Middle(const TGameButton& b) { return {b.Left + b.Width() / 2, b.Top + b.Height() / 2}; }

// Takes the confirm kind counted from 1, as the pages compute it: page 5 asks for kind 1, page 13
// for kind 9. A number without a case gives an empty name.
std::string KindName(int kind) {
    switch (static_cast<TConfirmKind>(kind)) {
    case TConfirmKind::ckExitGame: return "EXIT THE GAME";
    case TConfirmKind::ckDeletePlayer: return "DELETE A PLAYER";
    case TConfirmKind::ckNameEntry: return "NAME ENTRY";
    case TConfirmKind::ckFullScreenMenu: return "SCREEN MODE (MENU)";
    case TConfirmKind::ckFullScreenInGame: return "SCREEN MODE (LEVEL)";
    case TConfirmKind::ckLeaveLevel: return "LEAVE THE LEVEL";
    case TConfirmKind::ckCloseInLevel: return "CLOSE DURING A LEVEL";
    case TConfirmKind::ckProfileCorrupted: return "DAMAGED PROFILE";
    case TConfirmKind::ckRelaxedMode: return "RELAXED MODE";
    default: return "";
    }
}

std::string BackdropName(TConfirmBackdrop b) {
    switch (b) {
    case TConfirmBackdrop::cbMainMenu: return "MAIN MENU";
    case TConfirmBackdrop::cbPlayerList: return "PLAYER LIST";
    case TConfirmBackdrop::cbLevel: return "LEVEL";
    }
    // With no default in the switch, a compiler that warns about switches can point out a new
    // backdrop that has no name here. A value outside the enum still gets an empty string.
    return "";
}

}  // namespace

TWidgetGallery::TWidgetGallery(TComponent* owner) : TComponent(owner) {}
TWidgetGallery::~TWidgetGallery() = default;

// The store owns the new widget and the caller gets a plain pointer to it, good only until the
// store is cleared. Such a pointer must never be deleted or put into another owner.
template <typename T>
T* TWidgetGallery::Make(std::vector<std::unique_ptr<TComponent>>& store) {
    auto part = std::make_unique<T>(this);
    T* raw = part.get();
    store.push_back(std::move(part));
    return raw;
}

// May be run again, since the lists are emptied first. FParts owns the widgets that FFrozenBoxes,
// FLiveBoxes, FTabs and the single widget pointers refer to, so once it is cleared those pointers
// are stale until the Build methods set them anew. Nothing may draw or pass input in between.
void TWidgetGallery::Start() {
    FParts.clear();
    FButtonRows.clear();
    FWideButtons.clear();
    FFrozenBoxes.clear();
    FLiveBoxes.clear();
    FTabs.clear();
    BuildButtons();
    BuildWideButtons();
    BuildCheckBoxes();
    BuildVolumeBars();
    BuildWindows();
    BuildConfirm();
    // Set only after the last Build method, because it lets SetPage call OpenPage, which uses
    // FDarkener, FWindow and FConfirm without a null test. The SetPage call that follows also
    // replaces any page chosen before Start.
    FStarted = true;
    SetPage(pgButtons);
}

// Makes the five buttons but does not place them; the caller sets Left and Top. The image list and
// the name must be set before TakeSize, because the callers space the buttons by the Width and
// Height it takes.
TWidgetGallery::TButtonRow TWidgetGallery::MakeButtonRow(const std::string& image) {
    TButtonRow row;
    row.Image = image;
    for (std::size_t i = 0; i < row.Looks.size(); ++i) {
        auto b = std::make_unique<TGameButton>(this);
        b->OmgImgList = OmgImgList;
        b->ImageName = image;
        b->TakeSize();
        // Disabled is the one look that is a plain property. Hovered and pressed come from mouse
        // input that HoldLooks pretends each time the page opens.
        b->Enabled = i != 1;
        row.Looks[i] = std::move(b);
    }
    // Only the fifth button has a handler, so the press that HoldLooks pretends on index 3 reports
    // nothing. FClicks runs on over both button pages, and changing the page does not set it back.
    row.Looks[4]->OnClick = [this](TComponent* sender) {
        ++FClicks;
        FStatus = "CLICKED " + static_cast<TGameButton*>(sender)->ImageName + " (" + std::to_string(FClicks) + ")";
    };
    return row;
}

void TWidgetGallery::BuildButtons() {
    int y = FirstRowY;
    for (const char* image : ButtonImages) {
        TButtonRow row = MakeButtonRow(image);
        int x = FirstLookX;
        for (auto& b : row.Looks) {
            b->Left = x;
            b->Top = y;
            // Each row is spaced by its own picture: with a width of 80 the second look starts at
            // 170 + 80 + 10 = 260.
            x += b->Width() + LookGap;
        }
        // Must stay before the move below, which leaves null pointers in row.Looks.
        y += row.Looks[0]->Height() + 8;
        FButtonRows.push_back(std::move(row));
    }
}

// The first page turned on its side: a picture's looks go down a column and the pictures go
// across. The buttons start at 76 + 14 = 90, which leaves the line at FirstRowY for the picture
// names.
void TWidgetGallery::BuildWideButtons() {
    int x = 100;
    for (const char* image : WideButtonImages) {
        TButtonRow row = MakeButtonRow(image);
        int y = FirstRowY + 14;
        for (auto& b : row.Looks) {
            b->Left = x;
            b->Top = y;
            y += b->Height() + 10;
        }
        x += row.Looks[0]->Width() + 20;
        FWideButtons.push_back(std::move(row));
    }
}

void TWidgetGallery::BuildCheckBoxes() {
    // Columns as wide as the widest box, so that each column shows one state.
    int column = 0;
    for (const char* image : CheckBoxImages) {
        int w = 0, h = 0;
        // A picture whose size can't be found is left out of the measure. If none can be measured,
        // the columns end up 22 apart.
        if (GetImageTileSize(OmgImgList, image, w, h)) column = std::max(column, w);
    }
    column += 22;
    int y = 96;
    for (const char* image : CheckBoxImages) {
        int x = 24;
        for (int i = 0; i < 5; ++i) {
            TGameCheckBox* box = Make<TGameCheckBox>(FParts);
            box->OmgImgList = OmgImgList;
            box->ImageName = image;
            box->TakeSize();
            box->Left = x;
            box->Top = y;
            // The states by index are 0 plain, 1 hovered, 2 checked, 3 checked and hovered, 4 live
            // and unchecked at first. OpenPage finds the hovered ones again by i % 4, so each
            // picture must add exactly four boxes to FFrozenBoxes, in this order.
            box->Checked = i >= 2 && i < 4;
            x += column;
            if (i < 4) {
                FFrozenBoxes.push_back(box);
            } else {
                box->OnClick = [this](TComponent* sender) {
                    auto* b = static_cast<TGameCheckBox*>(sender);
                    FStatus = b->ImageName + (b->Checked ? " CHECKED" : " UNCHECKED");
                };
                FLiveBoxes.push_back(box);
            }
        }
        y += 60;
    }
}

void TWidgetGallery::BuildVolumeBars() {
    // All three bars share the left edge 250, and the box, the buttons and the digits below are
    // placed from that same number. Change them together.
    auto bar = [this](int top) {
        TVolumeBar* b = Make<TVolumeBar>(FParts);
        b->OmgImgList = OmgImgList;
        b->Left = 250;
        b->Top = top;
        b->TakeFillSize();
        return b;
    };
    FFillingBar = bar(80);
    FDisabledBar = bar(140);
    FDisabledBar->Enabled = false;
    FDisabledBar->SetPositionNow(60);
    FLiveBar = bar(200);
    FLiveBar->SetPositionNow(50);

    FLiveBarBox = Make<TGameCheckBox>(FParts);
    FLiveBarBox->OmgImgList = OmgImgList;
    FLiveBarBox->ImageName = "CheckBoxSound";
    FLiveBarBox->TakeSize();
    // Puts the box's right edge at 230, which leaves 7 px before the minus button at 237.
    FLiveBarBox->Left = 250 - 20 - FLiveBarBox->Width;
    FLiveBarBox->Top = 202;
    FLiveBarBox->Checked = true;
    FLiveBarBox->OnClick = [this](TComponent*) { FLiveBar->Enabled = FLiveBarBox->Checked; };

    auto volumeButton = [this](const char* image, int left, int delta) {
        TGameButton* b = Make<TGameButton>(FParts);
        b->OmgImgList = OmgImgList;
        b->ImageName = image;
        b->TakeSize();
        b->Left = left;
        b->Top = 203;
        // Either button also checks the box and enables the bar, so that the two agree as they do
        // in the box's own handler. The status reads Position back after setting it, so it shows
        // what the bar holds and not the sum that was asked for.
        b->OnClick = [this, delta](TComponent*) {
            FLiveBar->SetPosition(FLiveBar->Position() + delta);
            FLiveBarBox->Checked = true;
            FLiveBar->Enabled = true;
            FStatus = "VOLUME " + std::to_string(FLiveBar->Position());
        };
        return b;
    };
    // As on the options window: minus 13 px left of the bar, plus past its right end.
    FMinus = volumeButton("VolumeMinusButton", 250 - 13, -10);
    FPlus = volumeButton("VolumePlusButton", 250 + 141, 10);

    FDigits = Make<TInfoDigit>(FParts);
    FDigits->OmgImgList = OmgImgList;
    FDigits->DigitImg = "LevelInfoDigit";
    FDigits->TakeDigitWidth();
    FDigits->Left = 250;
    FDigits->Top = 270;

    for (int i = 0; i < 4; ++i) {
        TGameTab* tab = Make<TGameTab>(FParts);
        tab->OmgImgList = OmgImgList;
        tab->Tag = i + 1;
        tab->Left = TabLefts[i];
        tab->Top = TabTop;
        tab->SetHitRect(TabRects[i]);
        tab->Active = i == 0;
        // The handler only switches the other tabs off. It walks FTabs when it is called, not when
        // it is made, so the first tab also reaches those added after it.
        tab->OnActivate = [this](TComponent* sender) {
            for (TGameTab* t : FTabs)
                if (t != sender) t->Active = false;
            FStatus = "TAB " + std::to_string(static_cast<TGameTab*>(sender)->Tag) + " ACTIVE";
        };
        FTabs.push_back(tab);
    }
}

void TWidgetGallery::BuildWindows() {
    FDarkener = Make<TScreenDarkener>(FParts);
    FDarkener->OmgImgList = OmgImgList;

    FWindow = Make<TGameMenuWindow>(FParts);
    FWindow->OmgImgList = OmgImgList;
    FWindow->WindowImg = "OptionsWindow";
    FWindow->Left = 217;
    FWindow->Top = 183;
    FWindow->HidingXPos = -360;
    FWindow->ShowDir = TShowDir::sdToRight;
    FWindow->MoveStep = 65;
    // The darkening follows the start of each slide, while FPageFrame restarts at its end, so
    // DrawWindowsPage measures the stay and the absence from a window at rest.
    FWindow->OnStartShowing = [this](TComponent*) { FDarkener->Darken(); };
    FWindow->OnStartHiding = [this](TComponent*) { FDarkener->Lighten(); };
    FWindow->OnShowingComplete = [this](TComponent*) { FPageFrame = 0; };
    FWindow->OnHidingComplete = [this](TComponent*) { FPageFrame = 0; };

    FWindowOK = Make<TGameButton>(FParts);
    FWindowOK->OmgImgList = OmgImgList;
    FWindowOK->ImageName = "WindowOKButton";
    FWindowOK->TakeSize();
    // Parked off the screen until the first OnPosUpdate gives the button its place on the window.
    FWindowOK->Left = -999;
    FWindowOK->Top = -999;
    FWindowOK->OnClick = [this](TComponent*) {
        FStatus = "OK: THE WINDOW LEAVES";
        FWindow->Hide();
    };
    // Keeps the button at a fixed offset from the window as it slides: a position of 217, 183 puts
    // it at 413, 370.
    FWindow->OnPosUpdate = [this](TComponent*, TPoint p) {
        FWindowOK->Left = p.X + 196;
        FWindowOK->Top = p.Y + 187;
    };

    FBottomBar = Make<TPanelMover>(FParts);
    FBottomBar->Setup(Panels::MenuBottomBar);
    FCorner = Make<TPanelMover>(FParts);
    FCorner->Setup(Panels::MapBottomLeft);
}

void TWidgetGallery::BuildConfirm() {
    FConfirm = std::make_unique<TGameConfirmWindow>(this);
    FConfirm->OmgImgList = OmgImgList;
    FConfirm->GlobGameText = GlobGameText;
    FConfirm->TextStringsComp = TextStringsComp;
    FConfirm->Left = 235;
    FConfirm->Top = 226;
    FConfirm->CreateParts();
    FConfirm->TakeSizes();
    FConfirm->OnStartShowing = [this](TComponent*) { FDarkener->Darken(); };
    // Unlike the sliding window, this one lightens the screen only after it has hidden. Setting
    // FPageFrame to 0 here starts the wait after which DrawConfirmPage asks again.
    FConfirm->OnHidingComplete = [this](TComponent*, bool yes) {
        FStatus = yes ? "ANSWER: POSITIVE" : "ANSWER: NEGATIVE";
        FDarkener->Lighten();
        FPageFrame = 0;
    };
}

void TWidgetGallery::SetPage(int page) {
    // Wraps at both ends: -1 becomes 13 and 14 becomes 0. The inner addition is needed because %
    // keeps the sign of a negative page in C++.
    FPage = ((page % PageCount) + PageCount) % PageCount;
    if (FStarted) OpenPage();
}

// Clears what the last page may have left, the darkening and both windows, before the new page
// starts its own. Showing the new window first would let HideNow take it away again.
void TWidgetGallery::OpenPage() {
    FPageFrame = 0;
    FStatus.clear();
    FDarkener->Off();
    FWindow->HideNow();
    FConfirm->Window()->HideNow();
    ResetRequestedCursor();
    switch (FPage) {
    case pgButtons: HoldLooks(FButtonRows); break;
    case pgWideButtons: HoldLooks(FWideButtons); break;
    case pgCheckBoxes:
        for (std::size_t i = 0; i < FFrozenBoxes.size(); ++i) {
            TGameCheckBox* box = FFrozenBoxes[i];
            // Follows the order in which BuildCheckBoxes filled the list: 1 and 3 of each four are
            // hovered. The others get a pointer far to the left, which takes away any hover.
            const bool hover = i % 4 == 1 || i % 4 == 3;
            box->MouseMove(hover ? box->Left + box->Width / 2 : -1000, box->Top + box->Height / 2);
        }
        break;
    case pgVolumeBars:
        // Goes back to 0 at once before asking for 100, so that the bar has its whole length to
        // fill.
        FFillingBar->SetPositionNow(0);
        FFillingBar->SetPosition(100);
        break;
    case pgWindows:
        FWindow->Show();
        FBottomBar->Show();
        FCorner->Show();
        break;
    default:
        // The first confirm page gives kind 1. DrawConfirmPage and PageTitle use the same sum, so
        // the three must change together.
        FConfirm->ShowQuestion(static_cast<TConfirmKind>(FPage - pgConfirmFirst + 1));
        break;
    }
}

// The hovered and the pressed looks are held by a pointer of their own.
void TWidgetGallery::HoldLooks(std::vector<TButtonRow>& rows) {
    for (TButtonRow& row : rows) {
        // Takes the pointer off all five buttons first, the live one too, so a hover left from an
        // earlier visit is gone.
        for (auto& b : row.Looks) b->MouseMove(-1000, -1000);
        const TPoint h = Middle(*row.Looks[2]);
        row.Looks[2]->MouseMove(h.X, h.Y);
        const TPoint p = Middle(*row.Looks[3]);
        row.Looks[3]->MouseMove(p.X, p.Y);
        // No release ever follows, since MouseUp reaches only Looks[4], and so the button stays
        // down.
        row.Looks[3]->MouseDown(p.X, p.Y, TMouseButton::mbLeft);
    }
}

std::string TWidgetGallery::PageTitle() const {
    switch (FPage) {
    case pgButtons: return "WINDOW BUTTONS";
    case pgWideButtons: return "MENU AND GAME BUTTONS";
    case pgCheckBoxes: return "CHECK BOXES";
    case pgVolumeBars: return "VOLUME BARS, DIGITS AND TABS";
    case pgWindows: return "SLIDING WINDOW AND PANELS";
    default: return "CONFIRM " + std::to_string(FPage - pgConfirmFirst + 1) + ": " + KindName(FPage - pgConfirmFirst + 1);
    }
}

void TWidgetGallery::Label(int x, int y, const std::string& text, double scale, int mode) {
    if (!GlobGameText) return;
    // The shifted copy goes first so that the text proper lies over it. Without a GlobGameText the
    // labels are left out and the widgets still draw.
    GlobGameText->DrawText(x + 1, y + 2, 2, 0, 150, -1, scale, text);
    GlobGameText->DrawText(x, y, mode, 0, 255, -1, scale, text);
}

void TWidgetGallery::DrawBackdrop() {
    DrawImage(OmgImgList, "WhiteRect", 0, 0, 0, 255, 54, 70, 92, 2, 2, 0, 0, 0);
    Label(24, 22, "GALLERY " + std::to_string(FPage + 1) + "/" + std::to_string(PageCount) + "  " + PageTitle(),
          0.8, 1);
    // The key hint gives way to the status and returns when OpenPage clears it.
    Label(24, 48, FStatus.empty() ? "SPACE: NEXT PAGE  BACKSPACE: PREVIOUS" : FStatus, 0.55);
}

void TWidgetGallery::FrameProc() {
    if (!FStarted) return;
    ++FPageFrame;
    DrawBackdrop();
    switch (FPage) {
    case pgButtons: DrawButtonsPage(); break;
    case pgWideButtons: DrawWideButtonsPage(); break;
    case pgCheckBoxes: DrawCheckBoxesPage(); break;
    case pgVolumeBars: DrawVolumeBarsPage(); break;
    case pgWindows: DrawWindowsPage(); break;
    default: DrawConfirmPage(); break;
    }
}

// The button that answers the mouse draws first, so that a scripted press by picture name
// finds it before the held looks.
void TWidgetGallery::DrawLooks(std::vector<TButtonRow>& rows) {
    for (TButtonRow& row : rows) row.Looks[4]->Draw();
    for (TButtonRow& row : rows)
        for (std::size_t i = 0; i < 4; ++i) row.Looks[i]->Draw();
}

void TWidgetGallery::DrawButtonsPage() {
    if (!FButtonRows.empty())
        for (std::size_t i = 0; i < 5; ++i) {
            // The heads take their places from the first row only. Rows with wider or narrower
            // pictures may not stand exactly under them.
            const TGameButton& b = *FButtonRows.front().Looks[i];
            Label(b.Left + 8, FirstRowY - 10, LookNames[i], 0.45, 1);
        }
    for (TButtonRow& row : FButtonRows) {
        const TGameButton& first = *row.Looks[0];
        Label(12, first.Top + first.Height() / 2, row.Image, 0.4);
    }
    DrawLooks(FButtonRows);
}

void TWidgetGallery::DrawWideButtonsPage() {
    if (!FWideButtons.empty())
        for (std::size_t i = 0; i < 5; ++i) {
            const TGameButton& b = *FWideButtons.front().Looks[i];
            Label(12, b.Top + b.Height() / 2, LookNames[i], 0.45, 1);
        }
    for (TButtonRow& row : FWideButtons) Label(row.Looks[0]->Left, FirstRowY, row.Image, 0.35);
    DrawLooks(FWideButtons);
}

void TWidgetGallery::DrawCheckBoxesPage() {
    const char* heads[] = {"UNCHECKED", "HOVERED", "CHECKED", "CHECKED+HOVER", "TRY IT"};
    if (!FFrozenBoxes.empty())
        for (int i = 0; i < 5; ++i) {
            // The first four frozen boxes are the first picture's, and FLiveBoxes[0] is its fifth.
            // Both lists are filled in the same loop, so testing one for being empty covers both.
            const TGameCheckBox* b = i < 4 ? FFrozenBoxes[i] : FLiveBoxes[0];
            Label(b->Left + 8, 80, heads[i], 0.45, 1);
        }
    for (TGameCheckBox* b : FLiveBoxes) b->Draw();
    for (TGameCheckBox* b : FFrozenBoxes) b->Draw();
}

void TWidgetGallery::DrawVolumeBarsPage() {
    if (FPageFrame % FillRestartFrames == 0) {
        FFillingBar->SetPositionNow(0);
        FFillingBar->SetPosition(100);
    }
    Label(12, 92, "FILLING", 0.5);
    Label(12, 152, "DISABLED", 0.5);
    Label(12, 214, "TRY IT", 0.5);
    Label(FFillingBar->Left + 180, 92, std::to_string(FFillingBar->ShownFill()) + " PX", 0.5);
    Label(FLiveBar->Left + 200, 214, std::to_string(FLiveBar->Position()), 0.5);
    FFillingBar->Draw();
    FDisabledBar->Draw();
    FLiveBar->Draw();
    FMinus->Draw();
    FPlus->Draw();
    FLiveBarBox->Draw();

    Label(12, 278, "DIGITS", 0.5);
    // Goes up by one every three frames, so frame 90 shows 30.
    FDigits->SetNumber(FPageFrame / 3);
    FDigits->Draw();

    Label(12, TabTop + 30, "SHOP TABS", 0.5);
    for (TGameTab* t : FTabs) {
        // The label goes inside the hit rectangle: for the first tab x is 208 + 8 + 10 = 226 and y
        // is 330 + (5 + 55) / 2 = 360.
        const TRect r = t->HitRect();
        Label(t->Left + r.Left + 10, t->Top + (r.Top + r.Bottom) / 2,
              (t->Hovered() && !t->Active ? "> TAB " : "TAB ") + std::to_string(t->Tag), 0.6, t->Active ? 1 : 0);
    }
}

void TWidgetGallery::DrawWindowsPage() {
    // The window comes and goes by itself; the panels swap sides every few seconds.
    if (FWindow->State() == TGameMenuWindow::TState::Shown && FPageFrame >= WindowStayFrames) FWindow->Hide();
    if (FWindow->IsHidden() && FPageFrame >= WindowAwayFrames) FWindow->Show();
    if (FPageFrame % PanelToggleFrames == 0) {
        for (TPanelMover* p : {FBottomBar, FCorner}) {
            if (p->State() == TPanelMover::TState::Shown)
                p->Hide();
            else if (p->State() == TPanelMover::TState::Hidden)
                p->Show();
        }
    }
    FBottomBar->Draw();
    FCorner->Draw();
    const TPoint corner = FCorner->GetPos(), bar = FBottomBar->GetPos();
    DrawImage(OmgImgList, "CornerLeftPanel", corner.X, corner.Y, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);
    DrawImage(OmgImgList, "MenuPanel", bar.X, bar.Y, 0, 255, 255, 255, 255, 1, 1, 0, 0, 0);

    Label(24, 100,
          "MENU BAR PANEL AT " + std::to_string(bar.X) + ", " + std::to_string(bar.Y) + "  CORNER PANEL AT " +
              std::to_string(corner.X) + ", " + std::to_string(corner.Y),
          0.5);

    // Runs between the panels and the window, so whatever it lays on the screen covers the panels
    // but not the window. Advance comes before both Draw calls, and the button is drawn last to
    // lie on the window.
    FDarkener->Update();
    FWindow->Advance();
    FWindow->Draw();
    FWindowOK->Draw();
    const TPoint p = FWindow->Pos();
    // Indexed by the value of TState, so the order here must follow that enum.
    const char* states[] = {"HIDDEN", "SHOWING", "SHOWN", "HIDING"};
    Label(24, 80,
          std::string("WINDOW ") + states[static_cast<int>(FWindow->State())] + " AT " + std::to_string(p.X) + ", " +
              std::to_string(p.Y) + "  DARKENER " + std::to_string(FDarkener->Alpha()),
          0.5);
}

void TWidgetGallery::DrawConfirmPage() {
    TGameConfirmWindow& c = *FConfirm;
    // The answer stays readable in the status until the question returns. Clearing it then brings
    // the key hint back.
    if (c.Window()->IsHidden() && FPageFrame >= ConfirmAgainFrames) {
        c.ShowQuestion(static_cast<TConfirmKind>(FPage - pgConfirmFirst + 1));
        FStatus.clear();
    }
    const TConfirmKindInfo info = ConfirmKindInfo(static_cast<TConfirmKind>(c.Kind()));
    Label(24, 80, "BEHIND IT: " + BackdropName(info.Backdrop), 0.5);
    FDarkener->Update();
    c.Draw();
}

// Input goes by page, so a widget of another page never answers, even where it would lie under the
// pointer. Of the button looks only Looks[4] is told; passing the pointer to the others would undo
// the looks they hold.
void TWidgetGallery::MouseMove(int x, int y) {
    switch (FPage) {
    case pgButtons:
        for (TButtonRow& row : FButtonRows) row.Looks[4]->MouseMove(x, y);
        break;
    case pgWideButtons:
        for (TButtonRow& row : FWideButtons) row.Looks[4]->MouseMove(x, y);
        break;
    case pgCheckBoxes:
        for (TGameCheckBox* b : FLiveBoxes) b->MouseMove(x, y);
        break;
    case pgVolumeBars:
        FMinus->MouseMove(x, y);
        FPlus->MouseMove(x, y);
        FLiveBarBox->MouseMove(x, y);
        for (TGameTab* t : FTabs) t->MouseMove(x, y);
        break;
    case pgWindows: FWindowOK->MouseMove(x, y); break;
    default: FConfirm->MouseMove(x, y); break;
    }
}

void TWidgetGallery::MouseDown(int x, int y, TMouseButton button) {
    switch (FPage) {
    case pgButtons:
        for (TButtonRow& row : FButtonRows) row.Looks[4]->MouseDown(x, y, button);
        break;
    case pgWideButtons:
        for (TButtonRow& row : FWideButtons) row.Looks[4]->MouseDown(x, y, button);
        break;
    case pgCheckBoxes:
        for (TGameCheckBox* b : FLiveBoxes) b->MouseDown(x, y, button);
        break;
    case pgVolumeBars:
        FMinus->MouseDown(x, y, button);
        FPlus->MouseDown(x, y, button);
        FLiveBarBox->MouseDown(x, y, button);
        for (TGameTab* t : FTabs) t->MouseDown(x, y, button);
        break;
    case pgWindows: FWindowOK->MouseDown(x, y, button); break;
    default: FConfirm->MouseDown(x, y, button); break;
    }
}

void TWidgetGallery::MouseUp(int x, int y) {
    switch (FPage) {
    case pgButtons:
        for (TButtonRow& row : FButtonRows) row.Looks[4]->MouseUp(x, y);
        break;
    case pgWideButtons:
        for (TButtonRow& row : FWideButtons) row.Looks[4]->MouseUp(x, y);
        break;
    case pgVolumeBars:
        FMinus->MouseUp(x, y);
        FPlus->MouseUp(x, y);
        break;
    case pgWindows: FWindowOK->MouseUp(x, y); break;
    // Check boxes take only moves and presses here, as do the tabs and the box beside the volume
    // bar. The empty case is needed all the same, since default would send the release to the
    // confirm window.
    case pgCheckBoxes: break;
    default: FConfirm->MouseUp(x, y); break;
    }
}

// The letters 'a' to 'n', small or capital, open pages 0 to 13, so 'c' opens the check boxes.
// Other keys, escape among them, do nothing.
void TWidgetGallery::KeyPress(char key) {
    if (key == ' ' || key == 13) {
        SetPage(FPage + 1);
    } else if (key == 8) {
        SetPage(FPage - 1);
    } else if (key >= 'a' && key < 'a' + PageCount) {
        SetPage(key - 'a');
    } else if (key >= 'A' && key < 'A' + PageCount) {
        SetPage(key - 'A');
    }
}
