/*
 * Asks one question at a time in a sliding window with two buttons, and keeps the actions that
 * follow the answers. CreateParts must run before a question is shown, drawn or given mouse
 * events, since all of these use the inner window. ShowQuestion sets the words, the buttons and a
 * fresh answer, and Draw moves the slide on. A click goes through GiveAnswer, which stores the
 * answer and starts the window out. OnHidingComplete then passes the answer on once the slide has
 * ended, in the yes-or-no form that TConfirmAnswers::Deliver takes along with a kind.
 */
#include "ui/GameConfirmWindowClass.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"

namespace {
// Confirm-table lines of each kind: title, first and second description line (0: none).
struct TKindTexts {
    int Title, Line1, Line2;
};
// Indexed by the number of the kind, so the rows must keep the order of TConfirmKind. A row left
// out at the end would be filled with zeros, which means a question without words.
constexpr TKindTexts KindTexts[ConfirmKindCount] = {
    {0, 0, 0},     // 0: no question of its own
    {8, 9, 0},     // 1: exit the game
    {11, 12, 0},   // 2: delete the player
    {14, 15, 16},  // 3: name entry
    {18, 19, 20},  // 4: screen mode (menu)
    {18, 19, 20},  // 5: screen mode (level)
    {4, 5, 6},     // 6: leave the level
    {4, 5, 6},     // 7: close during a level
    {0, 0, 0},     // 8: damaged profile (its words are below)
    {22, 23, 24},  // 9: relaxed mode
    {0, 0, 0},     // 10..12: words made at the moment
    {0, 0, 0},
    {0, 0, 0},
};
}  // namespace

TConfirmKindInfo ConfirmKindInfo(TConfirmKind kind) {
    using P = TPositiveButtonKind;
    using N = TNegativeButtonKind;
    using B = TConfirmBackdrop;
    switch (kind) {
    case TConfirmKind::ckDeletePlayer: return {P::pbYes, N::nbNo, B::cbPlayerList};
    case TConfirmKind::ckNameEntry: return {P::pbOK, N::nbCancel, B::cbPlayerList};
    case TConfirmKind::ckRelaxedMode: return {P::pbYes, N::nbNo, B::cbMainMenu};
    case TConfirmKind::ckNone:
    case TConfirmKind::ckFullScreenInGame:
    case TConfirmKind::ckLeaveLevel:
    case TConfirmKind::ckCloseInLevel: return {P::pbOK, N::nbCancel, B::cbLevel};
    // Exit, the menu's screen mode, the damaged profile and the save and file messages end here,
    // and so does a new kind until it gets a case of its own.
    default: return {P::pbOK, N::nbCancel, B::cbMainMenu};
    }
}

std::string PositiveButtonImage(TPositiveButtonKind kind) {
    return kind == TPositiveButtonKind::pbYes ? "WindowYesButton" : "WindowOKButton";
}

std::string NegativeButtonImage(TNegativeButtonKind kind) {
    return kind == TNegativeButtonKind::nbNo ? "WindowNoButton" : "WindowCancelButton";
}

TGameConfirmWindow::TGameConfirmWindow(TComponent* owner) : TComponent(owner) {}
TGameConfirmWindow::~TGameConfirmWindow() = default;

void TGameConfirmWindow::CreateParts() {
    FWindow = std::make_unique<TGameMenuWindow>(this);
    FWindow->OmgImgList = OmgImgList;
    FWindow->WindowImg = "ConfirmWindow";
    FWindow->Left = Left;
    FWindow->Top = Top;
    FWindow->HidingYPos = -150;
    FWindow->ShowDir = TShowDir::sdToDown;
    FWindow->MoveStep = 55;
    // Show reports no position itself; the buttons start to follow with the first Advance that
    // moves the window.
    FWindow->OnPosUpdate = [this](TComponent*, TPoint pos) { PlaceButtons(pos); };
    FWindow->OnStartShowing = [this](TComponent*) {
        if (OnStartShowing) OnStartShowing(this);
    };
    FWindow->OnStartHiding = [this](TComponent*) {
        if (OnStartHiding) OnStartHiding(this);
    };
    // FAnswer is read when the slide ends. A window sent out without a click reports false, the
    // value ShowQuestion gave it.
    FWindow->OnHidingComplete = [this](TComponent*) {
        if (OnHidingComplete) OnHidingComplete(this, FAnswer);
    };

    FPositive = std::make_unique<TGameButton>(this);
    FNegative = std::make_unique<TGameButton>(this);
    for (TGameButton* b : {FPositive.get(), FNegative.get()}) {
        b->OmgImgList = OmgImgList;
        // Keeps the buttons off the screen until the window first reports where it is.
        b->Left = -999;
        b->Top = -999;
    }
    FPositive->ImageName = PositiveButtonImage(PositiveButtonKind);
    FNegative->ImageName = NegativeButtonImage(NegativeButtonKind);
    FPositive->OnClick = [this](TComponent*) { GiveAnswer(true); };
    FNegative->OnClick = [this](TComponent*) { GiveAnswer(false); };
}

void TGameConfirmWindow::StandAt(int left) {
    Left = left;
    // The slide is vertical and takes its X only in Show, so a question already open stays where
    // it is.
    if (FWindow) FWindow->Left = left;
}

void TGameConfirmWindow::PlaceButtons(TPoint pos) {
    // (53 + 177) / 2 = 115, so the single button's left edge is 115 pixels from the window's.
    if (FSingle) {
        // The one button sits where the two would be centred.
        FPositive->Left = pos.X + (PositiveButtonX + NegativeButtonX) / 2;
        FPositive->Top = pos.Y + PositiveButtonY;
        FNegative->Left = FNegative->Top = -999;
        return;
    }
    FPositive->Left = pos.X + PositiveButtonX;
    FPositive->Top = pos.Y + PositiveButtonY;
    FNegative->Left = pos.X + NegativeButtonX;
    FNegative->Top = pos.Y + NegativeButtonY;
}

std::string TGameConfirmWindow::ConfirmText(int n) const {
    // Zero is the table's mark for no line, so it gives an empty text instead of a lookup.
    if (n <= 0 || !TextStringsComp) return {};
    return TextStringsComp->ConfirmText(n);
}

void TGameConfirmWindow::SetTexts() {
    // Cleared first, so that a kind without words never shows those of the question before it.
    FTitle.clear();
    FLine1.clear();
    FLine2.clear();
    if (FKind == static_cast<std::uint8_t>(TConfirmKind::ckProfileCorrupted)) {
        FTitle = "Profile Corrupted";
        FLine1 = "The saved profile has been corrupted.";
        FLine2 = "You must play from the beginning.";
        return;
    }
    // The kind can come in as a plain byte, so it is checked before it indexes the table.
    if (FKind >= ConfirmKindCount) return;
    const TKindTexts& t = KindTexts[FKind];
    FTitle = ConfirmText(t.Title);
    FLine1 = ConfirmText(t.Line1);
    FLine2 = ConfirmText(t.Line2);
}

void TGameConfirmWindow::ShowQuestion(std::uint8_t kind, TPositiveButtonKind positive,
                                      TNegativeButtonKind negative) {
    FKind = kind;
    FSingle = false;
    // An earlier single-button message may have hidden it.
    FNegative->Visible = true;
    PositiveButtonKind = positive;
    NegativeButtonKind = negative;
    FPositive->ImageName = PositiveButtonImage(positive);
    FNegative->ImageName = NegativeButtonImage(negative);
    // Yes and OK need not be the same size: each takes its own picture's.
    FPositive->TakeSize();
    FNegative->TakeSize();
    SetTexts();
    // Both must be reset for each question; with FAnswered still set, GiveAnswer would ignore
    // every click.
    FAnswer = false;
    FAnswered = false;
    FWindow->Show();
}

void TGameConfirmWindow::ShowQuestion(TConfirmKind kind) {
    const TConfirmKindInfo info = ConfirmKindInfo(kind);
    ShowQuestion(static_cast<std::uint8_t>(kind), info.Positive, info.Negative);
}

void TGameConfirmWindow::ShowMessage(TConfirmKind kind, const std::string& title, const std::string& line1,
                                     const std::string& line2, bool single) {
    // This has to come first: it fills the words from the table and clears FSingle, which would
    // undo the settings below. OnStartShowing also runs inside it, so its handler does not see the
    // message's words yet.
    ShowQuestion(static_cast<std::uint8_t>(kind), TPositiveButtonKind::pbOK, TNegativeButtonKind::nbCancel);
    FTitle = title;
    FLine1 = line1;
    FLine2 = line2;
    FSingle = single;
    // Hiding it also stops its clicks, because a button that is not visible ignores the mouse.
    FNegative->Visible = !single;
}

void TGameConfirmWindow::TakeSizes() {
    FPositive->TakeSize();
    FNegative->TakeSize();
}

void TGameConfirmWindow::GiveAnswer(bool positive) {
    // One answer per question: a second click while the window slides out changes nothing.
    if (FAnswered) return;
    FAnswered = true;
    FAnswer = positive;
    if (positive) {
        if (OnPositiveButtonClick) OnPositiveButtonClick(this);
    } else {
        if (OnNegativeButtonClick) OnNegativeButtonClick(this);
    }
    // The click handlers have run by now; OnHidingComplete follows some frames later, when Draw
    // has moved the window all the way out.
    FWindow->Hide();
}

void TGameConfirmWindow::MouseDown(int x, int y, TMouseButton button) {
    // Clicks count during the slide as well; only a window that is fully out takes none.
    if (FWindow->IsHidden()) return;
    FPositive->MouseDown(x, y, button);
    FNegative->MouseDown(x, y, button);
}

void TGameConfirmWindow::MouseMove(int x, int y) {
    if (FWindow->IsHidden()) return;
    FPositive->MouseMove(x, y);
    FNegative->MouseMove(x, y);
}

void TGameConfirmWindow::MouseUp(int x, int y) {
    if (FWindow->IsHidden()) return;
    FPositive->MouseUp(x, y);
    FNegative->MouseUp(x, y);
}

double TGameConfirmWindow::LineScale(const std::string& line) const {
    if (!GlobGameText) return DescScale;
    const int room = DescBoxWidth - 8;
    const int w = GlobGameText->GetTextWidth(line, TextSpacing, DescScale);
    if (w <= room) return DescScale;
    // Letter widths round per letter: step down until the line fits.
    double scale = DescScale * room / w;
    while (scale > MinDescScale && GlobGameText->GetTextWidth(line, TextSpacing, scale) > room) scale -= 0.01;
    // The last step can land just under MinDescScale, and a very long line starts below it; either
    // is lifted back to 0.65, where the line may still be wider than the box.
    return std::max(scale, MinDescScale);
}

TConfirmTextLayout TGameConfirmWindow::TextLayout() const {
    TConfirmTextLayout layout;
    const TPoint pos = FWindow->Pos();
    const int titleW = GlobGameText ? GlobGameText->GetTextWidth(FTitle, TextSpacing, 1.0) : 0;
    // A title 100 wide leaves 168 of the 268 pixels, so it starts 84 into the box, at window X +
    // 132.
    layout.Title = {pos.X + TitleBoxX + (TitleBoxWidth - titleW) / 2, pos.Y + TitleBoxY};
    const int lineW = GlobGameText ? GlobGameText->GetTextWidth(FLine1, TextSpacing, LineScale(FLine1)) : 0;
    const int x = pos.X + DescBoxX + (DescBoxWidth - lineW) / 2;
    const int y = pos.Y + DescBoxY;
    if (FLine2.empty()) {
        layout.Line1 = {x, y};
        layout.Line2 = {x, y};
    } else {
        // Two lines sit a little lower than one, clear of the title ribbon's tails; the second
        // keeps the first's left edge unless its own scale differs.
        const int line2W = GlobGameText ? GlobGameText->GetTextWidth(FLine2, TextSpacing, LineScale(FLine2)) : 0;
        const int x2 = LineScale(FLine2) == LineScale(FLine1) ? x : pos.X + DescBoxX + (DescBoxWidth - line2W) / 2;
        // With the default gap of 20 and drop of 4 the lines stand at window Y + 60 and + 80,
        // while a single line stands at + 66.
        layout.Line1 = {x, y - DescsGap / 2 + TwoLineDrop};
        layout.Line2 = {x2, y + DescsGap / 2 + TwoLineDrop};
    }
    return layout;
}

void TGameConfirmWindow::Draw() {
    // Drawing also drives the slide, so call Draw once per frame. It moves the window before the
    // hidden test, so the frame that ends the slide out draws nothing.
    FWindow->Advance();
    if (FWindow->IsHidden()) return;
    FWindow->Draw();
    FPositive->Draw();
    FNegative->Draw();
    if (!GlobGameText) return;
    const TConfirmTextLayout layout = TextLayout();
    // A copy 1 pixel right and 2 down goes first, so that the title itself lies on top of it.
    GlobGameText->DrawText(layout.Title.X + 1, layout.Title.Y + 2, 2, 0, 150, TextSpacing, 1.0, FTitle);
    GlobGameText->DrawText(layout.Title.X, layout.Title.Y, 1, 0, 255, TextSpacing, 1.0, FTitle);
    GlobGameText->DrawText(layout.Line1.X, layout.Line1.Y, 0, 0, 255, TextSpacing, LineScale(FLine1), FLine1);
    if (!FLine2.empty())
        GlobGameText->DrawText(layout.Line2.X, layout.Line2.Y, 0, 0, 255, TextSpacing, LineScale(FLine2), FLine2);
}

// Both actions of a kind belong in one call: once either is set, a further call for that kind
// throws.
void TConfirmAnswers::SetActions(TConfirmKind kind, TAction positive, TAction negative) {
    const auto i = static_cast<std::size_t>(kind);
    // One part answers each question: a second one would silently take the first one's place.
    if (FPositive[i] || FNegative[i])
        throw std::logic_error("the answers of question " + std::to_string(i) + " are wired twice");
    FPositive[i] = std::move(positive);
    FNegative[i] = std::move(negative);
}

// A number beyond the known kinds, or an answer without an action, is passed over without an
// error.
void TConfirmAnswers::Deliver(std::uint8_t kind, bool positiveAnswer) const {
    if (kind >= ConfirmKindCount) return;
    const TAction& action = positiveAnswer ? FPositive[kind] : FNegative[kind];
    if (action) action();
}
