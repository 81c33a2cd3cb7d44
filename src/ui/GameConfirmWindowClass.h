#pragma once
// The yes/no question: a window that drops in from above with a title, one or two lines of
// description and a positive and a negative button. The words come from the confirm table of
// the text files; the answer is reported once the window has slid out again.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "ui/ConfirmAnswers.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"

class TGlobalGameText;
class TOmegaImageList;
class TTextStrings;

// What shows behind a question while it is open.
enum class TConfirmBackdrop : std::uint8_t { cbMainMenu, cbPlayerList, cbLevel };

struct TConfirmKindInfo {
    TPositiveButtonKind Positive;
    TNegativeButtonKind Negative;
    TConfirmBackdrop Backdrop;
};
TConfirmKindInfo ConfirmKindInfo(TConfirmKind kind);

std::string PositiveButtonImage(TPositiveButtonKind kind);
std::string NegativeButtonImage(TNegativeButtonKind kind);

using TConfirmWindowHidingCompleteEvent = std::function<void(TComponent* sender, bool positiveAnswer)>;

// Where the window's three texts go: screen points of the middle of each line's first letter
// cell, as the text drawer takes them.
struct TConfirmTextLayout {
    TPoint Title;
    TPoint Line1;
    TPoint Line2;
};

class TGameConfirmWindow : public TComponent {
public:
    // The window's left edge: its own place (over the menus), and over a level, where its
    // middle meets the middle of the board's glass (x 445) as the in-game menu's does.
    static constexpr int MenuLeft = 235, LevelLeft = 270;
    static constexpr int PositiveButtonX = 53, PositiveButtonY = 102;
    static constexpr int NegativeButtonX = 177, NegativeButtonY = 102;
    static constexpr int TitleBoxX = 48, TitleBoxY = 22, TitleBoxWidth = 268;
    static constexpr int DescBoxX = 20, DescBoxY = 66, DescBoxWidth = 311;
    static constexpr double DescScale = 0.85;  // as large as the buttons' captions
    // A made-up message line too long for the box (a folder, a reason) shrinks to fit, down
    // to this; beyond that the game shortens it (UMainSaves).
    static constexpr double MinDescScale = 0.65;
    // The scale a description line is drawn at.
    double LineScale(const std::string& line) const;
    static constexpr int TextSpacing = -1;

    explicit TGameConfirmWindow(TComponent* owner = nullptr);
    ~TGameConfirmWindow() override;

    TOmegaImageList* OmgImgList = nullptr;
    TGlobalGameText* GlobGameText = nullptr;
    TTextStrings* TextStringsComp = nullptr;
    int Left = 0;
    int Top = 0;
    int DescsGap = 20;
    int TwoLineDrop = 4;
    TPositiveButtonKind PositiveButtonKind = TPositiveButtonKind::pbOK;
    TNegativeButtonKind NegativeButtonKind = TNegativeButtonKind::nbCancel;
    TNotifyEvent OnStartShowing;
    TNotifyEvent OnStartHiding;
    TConfirmWindowHidingCompleteEvent OnHidingComplete;
    TNotifyEvent OnPositiveButtonClick;
    TNotifyEvent OnNegativeButtonClick;

    // Builds the inner window and the two buttons; once, after Left and Top are set.
    void CreateParts();
    // Where the next question stands (its left edge): over a level it keeps to the middle of
    // the board's glass, elsewhere to its own place. Taken when the question shows.
    void StandAt(int left);
    void ShowQuestion(std::uint8_t kind, TPositiveButtonKind positive, TNegativeButtonKind negative);
    // With the buttons the kind asks for.
    void ShowQuestion(TConfirmKind kind);
    // A message or question whose words are made by the game at the moment (save failures,
    // damaged files). With single, only the positive button shows, in the middle.
    void ShowMessage(TConfirmKind kind, const std::string& title, const std::string& line1, const std::string& line2,
                     bool single);
    bool SingleButton() const { return FSingle; }
    // The buttons take their sizes from their pictures (after the images are loaded).
    void TakeSizes();

    void MouseDown(int x, int y, TMouseButton button);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y);
    void Draw();

    std::uint8_t Kind() const { return FKind; }
    const std::string& Title() const { return FTitle; }
    const std::string& Line1() const { return FLine1; }
    const std::string& Line2() const { return FLine2; }
    bool Answer() const { return FAnswer; }
    // True from a click on either button until the next question.
    bool Answered() const { return FAnswered; }
    TConfirmTextLayout TextLayout() const;

    TGameMenuWindow* Window() const { return FWindow.get(); }
    TGameButton* PositiveButton() const { return FPositive.get(); }
    TGameButton* NegativeButton() const { return FNegative.get(); }

private:
    void SetTexts();
    void PlaceButtons(TPoint windowPos);
    void GiveAnswer(bool positive);
    std::string ConfirmText(int n) const;

    std::unique_ptr<TGameMenuWindow> FWindow;
    std::unique_ptr<TGameButton> FPositive;
    std::unique_ptr<TGameButton> FNegative;
    std::uint8_t FKind = 0;
    bool FSingle = false;
    std::string FTitle, FLine1, FLine2;
    bool FAnswer = false;
    bool FAnswered = false;
};
