#pragma once
// TLunaTutorial: Luna's speech balloon. Twenty numbered messages, each shown once per profile,
// explain a game object the first time it matters on island 1; the no-match hint (message 19)
// comes back whenever the player is stuck. The balloon grows one middle frame per text line
// above its pointer, fades in and out, writes its text letter by letter and has a close
// button. The main form places it (beside the fairy in a level) and offers it the game's
// steps; the profile keeps the Shown flags, the switch and the two garden tips.

#include <array>
#include <cstdint>
#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "story/NarrationTextClass.h"

class TOmegaImageList;
class TTextStrings;

struct TTutorialMessage {
    bool Shown = false;
    std::string Text;      // at most 255 characters; "|" breaks the line
    int DisplayTime = 0;   // ms
    std::uint8_t IconIndex = 0;  // 1-based frame number
    std::uint8_t IconKind = 0;   // 0 none, 1 "IncentiveIcons", 2 "TutorialIcons"
};

class TLunaTutorial : public TComponent {
public:
    static constexpr int MessageCount = 20;
    static constexpr int StayingTime = 99999999;  // a message that stays until closed or replaced
    static constexpr int NoMatchHintMessage = 19;
    static constexpr int GardenTipMessage = 17;
    static constexpr int ShopTipMessage = 18;
    // The width of the "LunaBalloon" frames, and offsets from (Left, balloon top).
    static constexpr int BalloonWidth = 240;
    static constexpr int TextX = 13, TextY = 15;
    static constexpr int LineSpacing = 23;
    static constexpr int TutorialIconX = 36, TutorialIconY = 10;
    static constexpr int IncentiveIconX = 88, IncentiveIconY = 3;
    static constexpr double IncentiveIconScale = 0.65;
    static constexpr int CloseX = 217, CloseY = 4;

    explicit TLunaTutorial(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    const TTextStrings* TextStringsComp = nullptr;
    bool Visible = true;
    bool Enabled = true;
    int Left = 200;
    int BottomBalloonPointerPos = 200;
    int MinBalloonTopPos = 3;
    // Where the balloon's tail points from below when the balloon has no room above its pointer
    // (under MinBalloonTopPos): it then hangs beneath, its tail on top. -1: it never hangs.
    int HangingPointerPos = -1;
    int BalloonStartingAlpha = 0;
    int BalloonMaxAlpha = 250;  // nearly opaque: the text reads over a busy board or garden
    int BalloonAlphaInc = 8;
    int BalloonAlphaDec = 8;
    TMoveDir BalloonDir = TMoveDir::mdLeft;
    int BalloonTopHeight = 11;
    int BalloonBottomHeight = 10;
    int IconnedTextVertAdj = 50;
    int TimePerChar = 120;
    TNotifyEvent OnFairyPosUpdateRequest;  // the owner places the balloon beside the fairy
    TNotifyEvent OnBalloonClose;           // the close button was pressed

    // Fills the twenty messages from the tutorial texts; every Shown flag is cleared.
    void LoadMessages();
    // The settings of the balloon's text writer (they follow the reduced-effects switch).
    void SetUpNarration();

    // Island 1's lesson message for a game step (level, kind); 0 for none.
    static int MessageForStep(int island, int level, int kind);
    // Shows the step's message unless it was shown before; nothing while switched off.
    void OfferStep(int island, int level, int kind);
    bool IsMessageShown(int island, int level, int kind) const;
    // 0: the garden tip (message 17), 1: the shop tip (message 18).
    void ShowTip(int which);
    // Message 19, whatever the switch and however often it was shown; not over another message.
    void ShowNoMatchHint();
    bool IsShowing() const { return FShowing; }
    bool IsShowingHintRequest() const { return FShowing && FHintRequest; }
    void CloseBalloon();
    void Reset();

    // Each frame of the game and garden scenes: Advance, then Draw.
    void Update();
    void Advance();  // the balloon's time on show, its narration and its fade
    void Draw() const;
    void MouseDown(int x, int y, TMouseButton button);
    void MouseMove(int x, int y);
    void TakeImageSizes();

    // The profile's fields.
    std::array<bool, MessageCount> GetShownFlags() const;
    void SetShownFlags(const std::array<bool, MessageCount>& flags);
    bool GardenTipShown() const { return FGardenTipShown; }
    bool ShopTipShown() const { return FShopTipShown; }
    void SetGardenTipShown(bool v) { FGardenTipShown = v; }
    void SetShopTipShown(bool v) { FShopTipShown = v; }

    // What the balloon shows now.
    const TTutorialMessage& Message(int m) const { return FMessages[static_cast<std::size_t>(m - 1)]; }
    int CurrentMessage() const { return FCurrent; }
    const std::string& Text() const { return FText; }
    int LineCount() const { return FLineCount; }
    int BalloonTop() const { return FTop; }
    bool Hanging() const { return FHanging; }
    int BalloonAlpha() const { return FAlpha; }
    int TargetAlpha() const { return FTargetAlpha; }
    int Elapsed() const { return FElapsed; }
    int DisplayTime() const { return FDisplayTime; }
    bool CloseHovered() const { return FCloseHovered; }
    TRect CloseBox() const;
    TNarrationText& Narration() { return FNarration; }

private:
    void ShowMessage(int m);
    // The top of what the balloon holds: its top edge, or, hanging, the edge below its pointer
    // (the pointer frame's edge lies its BalloonBottomHeight rows from the frame's end).
    int ContentTop() const { return FHanging ? FTop + FFrameHeight - BalloonBottomHeight - 1 : FTop; }

    std::array<TTutorialMessage, MessageCount> FMessages{};
    bool FShowing = false;
    int FCurrent = 0;
    std::string FText;
    std::uint8_t FIconIndex = 0, FIconKind = 0;
    int FLineCount = 0;
    int FTop = 0;
    int FAlpha = 0, FTargetAlpha = 0;
    int FElapsed = 0;
    bool FDrawn = false;  // this tick shows the balloon, at FDrawnAlpha
    int FDrawnAlpha = 0;
    int FDisplayTime = 0;
    bool FCloseHovered = false;
    bool FHintRequest = false;
    bool FHanging = false;
    bool FGardenTipShown = false, FShopTipShown = false;
    int FFrameWidth = 150, FFrameHeight = 80;
    int FCloseWidth = 20, FCloseHeight = 20;
    TNarrationText FNarration;
};
