// Luna's balloon and the click-here pointer as components: the message table, when a message
// shows and for how long, the balloon's place and close button, the pointer's spots, hover
// and arrow.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "board/BoardTypes.h"
#include "core/GeneralRoutines.h"
#include "core/TextStringsClass.h"
#include "play/DrawRecorder.h"
#include "story/LunaTutorialClass.h"
#include "story/TutorialClickHereClass.h"

namespace {

// The game's texts, with a tutorial file of our own when one is given.
std::unique_ptr<TTextStrings> Texts(const std::string& tutorialFile = {}) {
    const TTextFileSource folder = FolderTextSource(std::string(QUINTAVO_BUILD_DIR) + "/Texts");
    // The folder reader and the text are captured by value, because the returned TTextStrings
    // keeps reading through this function after Texts has ended.
    return std::make_unique<TTextStrings>(nullptr, [folder, tutorialFile](const std::string& name) {
        // Only the tutorial file is swapped, and only when a text was given; the other names still
        // come from the build folder.
        if (name == "GameTutorial.txt" && !tutorialFile.empty()) return std::optional<std::string>(tutorialFile);
        return folder(name);
    });
}

// Twenty lines: line k is "Lk"; a few lines replaced for the cases below.
std::string TutorialFile(std::map<int, std::string> lines) {
    std::string file;
    // count is asked first, so a line replaced by an empty text stays empty and does not fall back
    // to "Lk".
    for (int k = 1; k <= 20; ++k) file += (lines.count(k) ? lines[k] : "L" + std::to_string(k)) + "\n";
    return file;
}

// A tutorial wired to recorded images and texts, with its two events counted. Rec and Strings
// stand before T, so they are destroyed after the object that points to them.
struct Balloon {
    TDrawRecorder Rec;
    std::unique_ptr<TTextStrings> Strings;
    TLunaTutorial T;
    int PosRequests = 0, Closes = 0;

    explicit Balloon(const std::string& tutorialFile = {}) : Strings(Texts(tutorialFile)) {
        // Four frames stacked in one column: 0 is the top edge, 1 a middle line, 2 the bottom with
        // its pointer on the right, 3 the same with the pointer on the left.
        Rec.Add("LunaBalloon", 200, 25, 1, 4);
        Rec.Add("TutorialClose", 20, 20);
        Rec.Add("TutorialIcons", 170, 48, 1, 11);
        Rec.Add("IncentiveIcons", 64, 64, 3, 3);
        T.OmgImgList = &Rec.Images;
        T.TextStringsComp = Strings.get();
        // The texts and images have to be attached before the messages are loaded and the sizes
        // taken. LoadMessages also clears the shown flags, so each Balloon starts with no message
        // shown.
        T.LoadMessages();
        T.SetUpNarration();
        T.TakeImageSizes();
        // Both handlers hold `this`, so a Balloon has to stay where it was built.
        T.OnFairyPosUpdateRequest = [this](TComponent*) { ++PosRequests; };
        T.OnBalloonClose = [this](TComponent*) { ++Closes; };
    }
    // Frames until the balloon has gone (at most limit); the frames drawn, or -1.
    int FramesUntilHidden(int limit) {
        for (int i = 1; i <= limit; ++i) {
            // Updates before it looks, so a balloon that is already hidden gives 1, not 0. Tests
            // check for a result above 0, which rules out the -1 of one that never went away.
            T.Update();
            if (!T.IsShowing()) return i;
        }
        return -1;
    }
};

}  // namespace

TEST(LunaTutorial, TheTwentyMessagesTakeTheirTextsTimesAndIcons) {
    Balloon b(TutorialFile({{4, std::string(50, 'a')}}));
    struct Case {
        int Message;
        std::string Text;
        int DisplayTime;
        int IconKind, IconIndex;
    };
    // A message that does not stay gets 120 ms per character: "L5" 240, "L13" 360, the fifty
    // letters of message 4 6000. Messages 11 and 12 show "-" although the file says "L11" and
    // "L12", so their text does not come from the file, and one character gives 120.
    const Case cases[] = {
        {1, "L1", TLunaTutorial::StayingTime, 2, 1},
        {3, "L3", TLunaTutorial::StayingTime, 2, 3},
        {4, std::string(50, 'a'), 6000, 2, 6},
        {5, "L5", 240, 1, 1},
        {9, "L9", 240, 1, 8},
        {11, "-", 120, 1, 6},
        {12, "-", 120, 2, 5},
        {13, "L13", 360, 1, 9},
        {17, "L17", 360, 2, 8},  // the garden and shop tips say their lines
        {18, "L18", 360, 2, 9},
        {19, "L19", TLunaTutorial::StayingTime, 2, 10},
        {20, "L20", 360, 2, 11},
    };
    for (const Case& c : cases) {
        const TTutorialMessage& m = b.T.Message(c.Message);
        EXPECT_EQ(m.Text, c.Text) << c.Message;
        EXPECT_EQ(m.DisplayTime, c.DisplayTime) << c.Message;
        EXPECT_EQ(m.IconKind, c.IconKind) << c.Message;
        EXPECT_EQ(m.IconIndex, c.IconIndex) << c.Message;
        EXPECT_FALSE(m.Shown);
    }
}

TEST(LunaTutorial, OnlyIsland1HasLessonsAndEachStepNamesItsMessage) {
    struct Case {
        int Island, Level, Kind, Message;
    };
    // A message of 0 means there is no lesson for that step, as on island 2 or with kind 5 in
    // level 1. Levels 5 and 8 name their message even for kinds 7 and 9.
    const Case cases[] = {
        {1, 1, 1, 1}, {1, 1, 2, 2},  {1, 1, 3, 3},  {1, 1, 4, 5},  {1, 1, 5, 0},  {1, 2, 1, 4},
        {1, 2, 2, 10}, {1, 2, 3, 0}, {1, 3, 1, 14}, {1, 3, 2, 20}, {1, 4, 1, 7},  {1, 4, 2, 16},
        {1, 4, 3, 8},  {1, 5, 7, 9}, {1, 6, 1, 6},  {1, 7, 2, 13}, {1, 8, 9, 15}, {1, 9, 1, 0},
        {2, 1, 1, 0},  {0, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TLunaTutorial::MessageForStep(c.Island, c.Level, c.Kind), c.Message)
            << c.Island << "-" << c.Level << " kind " << c.Kind;
}

TEST(LunaTutorial, AStepShowsItsMessageOnceAndNothingWhileSwitchedOff) {
    Balloon b;
    b.T.Enabled = false;
    b.T.OfferStep(1, 1, 1);
    EXPECT_FALSE(b.T.IsShowing());
    // While switched off, not even the request for the fairy's position goes out.
    EXPECT_EQ(b.PosRequests, 0);
    b.T.ShowTip(0);
    EXPECT_FALSE(b.T.IsShowing());

    b.T.Enabled = true;
    b.T.OfferStep(1, 1, 1);
    ASSERT_TRUE(b.T.IsShowing());
    EXPECT_EQ(b.T.CurrentMessage(), 1);
    EXPECT_EQ(b.PosRequests, 1) << "the balloon is placed beside the fairy first";
    // The flag is set as soon as the message appears, not when it is closed.
    EXPECT_TRUE(b.T.IsMessageShown(1, 1, 1));
    EXPECT_FALSE(b.T.IsShowingHintRequest());
    for (int i = 0; i < 20; ++i) b.T.Update();
    // Message 3 replaces message 2 at once, without a fade.
    b.T.OfferStep(1, 1, 2);
    EXPECT_EQ(b.T.CurrentMessage(), 2);
    // Lets the alpha rise first, so that falling back to the starting alpha below shows that the
    // new message began afresh.
    for (int i = 0; i < 20; ++i) b.T.Update();
    const int alpha = b.T.BalloonAlpha();
    EXPECT_GT(alpha, 0);
    b.T.OfferStep(1, 1, 3);
    EXPECT_EQ(b.T.CurrentMessage(), 3);
    EXPECT_TRUE(b.T.IsShowing());
    EXPECT_EQ(b.T.BalloonAlpha(), b.T.BalloonStartingAlpha);
    EXPECT_EQ(b.T.TargetAlpha(), b.T.BalloonMaxAlpha);
    // Closed, it fades out; offered again, it does not come back.
    b.T.CloseBalloon();
    EXPECT_GT(b.FramesUntilHidden(100), 0);
    // Both have been shown by now, message 3 through the replacement above, so neither opens the
    // balloon again.
    b.T.OfferStep(1, 1, 1);
    b.T.OfferStep(1, 1, 3);
    EXPECT_FALSE(b.T.IsShowing());
    // The garden tips likewise show once.
    b.T.ShowTip(1);
    EXPECT_EQ(b.T.CurrentMessage(), TLunaTutorial::ShopTipMessage);
    // Reset takes the balloon away but leaves the shown flags, so the same tip stays away
    // afterwards.
    b.T.Reset();
    b.T.ShowTip(1);
    EXPECT_FALSE(b.T.IsShowing());
    // Island 0 has no lesson, so its step names no message that could have been shown.
    EXPECT_FALSE(b.T.IsMessageShown(0, 1, 1));
}

TEST(LunaTutorial, TheNoMatchHintComesBackEveryTimeButNotOverAnotherMessage) {
    Balloon b;
    b.T.Enabled = false;  // the hint ignores the switch
    // More than one round is needed: the first sets the message's shown flag, and the later ones
    // prove that the hint opens in spite of it.
    for (int round = 0; round < 3; ++round) {
        b.T.ShowNoMatchHint();
        ASSERT_TRUE(b.T.IsShowing()) << round;
        EXPECT_EQ(b.T.CurrentMessage(), TLunaTutorial::NoMatchHintMessage);
        EXPECT_TRUE(b.T.IsShowingHintRequest());
        b.T.CloseBalloon();
        EXPECT_TRUE(b.T.IsShowingHintRequest()) << "still showing while it fades";
        ASSERT_GT(b.FramesUntilHidden(100), 0);
        EXPECT_FALSE(b.T.IsShowingHintRequest());
    }
    EXPECT_TRUE(b.T.Message(TLunaTutorial::NoMatchHintMessage).Shown);
    // A lesson message showing keeps the hint away.
    b.T.Enabled = true;
    // Step 1 of level 2 is message 4; it stays in place when the hint is asked for.
    b.T.OfferStep(1, 2, 1);
    b.T.ShowNoMatchHint();
    EXPECT_EQ(b.T.CurrentMessage(), 4);
    EXPECT_FALSE(b.T.IsShowingHintRequest());
}

TEST(LunaTutorial, AMessageThatDoesNotStayClosesAfterItsTimeAndStayingOnesWait) {
    Balloon b(TutorialFile({{4, std::string(50, 'a')}, {10, ""}}));
    b.T.OfferStep(1, 2, 1);  // message 4: 50 characters, 6000 ms
    // Each Update counts 30 ms, so the 6000 ms of message 4 run out on frame 200 and not on frame
    // 199.
    for (int i = 0; i < 199; ++i) b.T.Update();
    EXPECT_EQ(b.T.TargetAlpha(), b.T.BalloonMaxAlpha) << "still up after 5970 ms";
    b.T.Update();
    EXPECT_EQ(b.T.TargetAlpha(), 0) << "closing at 6000 ms";
    EXPECT_GT(b.FramesUntilHidden(100), 0);
    // An empty text that does not stay closes on its first frame.
    b.T.OfferStep(1, 2, 2);
    ASSERT_TRUE(b.T.IsShowing());
    b.T.Update();
    EXPECT_EQ(b.T.TargetAlpha(), 0);
    // The no-match hint stays until something closes it.
    b.T.Reset();
    b.T.ShowNoMatchHint();
    // 90 seconds of frames, far beyond the time of a timed message.
    for (int i = 0; i < 3000; ++i) b.T.Update();
    EXPECT_TRUE(b.T.IsShowing());
    EXPECT_EQ(b.T.BalloonAlpha(), b.T.BalloonMaxAlpha);
}

TEST(LunaTutorial, TheBalloonGrowsUpFromItsPointerButNeverAboveTheTopLimit) {
    // Each "|" begins a new line, so this text has twelve.
    Balloon b(TutorialFile({{5, "a|b|c|d|e|f|g|h|i|j|k|l"}}));
    b.T.Left = 207;
    b.T.BottomBalloonPointerPos = 300;
    b.T.OfferStep(1, 2, 1);  // "L4": one line plus two for the icon
    EXPECT_EQ(b.T.LineCount(), 3);
    // 204: three lines of 25 above the pointer position, plus 11 for the top edge and 10 for the
    // part of the bottom frame above the pointer. The bottom frame then starts at 204 + 11 + 75 =
    // 290, ten above 300.
    EXPECT_EQ(b.T.BalloonTop(), 300 - 11 - 10 - 3 * 25);
    b.Rec.Clear();
    b.T.Update();
    const auto frames = b.Rec.Named("LunaBalloon");
    ASSERT_EQ(frames.size(), 5u);  // top, three middles, bottom
    EXPECT_EQ(frames[0].Frame, 0);
    EXPECT_EQ(frames[1].Frame, 1);
    EXPECT_EQ(frames[3].Call.DstY, 204 + 11 + 2 * 25);
    EXPECT_EQ(frames[4].Frame, 3) << "the pointer on the left";
    EXPECT_EQ(frames[4].Call.DstY, 204 + 11 + 3 * 25);
    const auto icon = b.Rec.Named("TutorialIcons");
    ASSERT_EQ(icon.size(), 1u);
    // Icon numbers count from 1 and frames from 0: message 4 has icon 6, which is frame 5. Message
    // 5 below has incentive icon 1, so frame 0.
    EXPECT_EQ(icon[0].Frame, 5);
    EXPECT_EQ(icon[0].Call.DstX, 207 + TLunaTutorial::TutorialIconX);
    // Twelve lines would reach far above the screen: the top stays at 3.
    b.T.BalloonDir = TMoveDir::mdRight;
    b.T.OfferStep(1, 1, 4);  // message 5, twelve lines and an incentive icon
    EXPECT_EQ(b.T.LineCount(), 14);
    // Unlimited, the top would be 300 - 21 - 14 x 25 = -71.
    EXPECT_EQ(b.T.BalloonTop(), 3);
    b.Rec.Clear();
    b.T.Update();
    EXPECT_EQ(b.Rec.Named("LunaBalloon").back().Frame, 2) << "the pointer on the right";
    const auto incentive = b.Rec.Named("IncentiveIcons");
    ASSERT_EQ(incentive.size(), 1u);
    EXPECT_EQ(incentive[0].Frame, 0);
    // Incentive icons are drawn at 0.65 of their size, 41.6 pixels here.
    EXPECT_DOUBLE_EQ(incentive[0].Call.DstW, 64 * 0.65);
}

TEST(LunaTutorial, TheCloseButtonHoversAndClosesOnlyInsideItsBox) {
    Balloon b;
    b.T.Left = 207;
    b.T.BottomBalloonPointerPos = 400;
    b.T.OfferStep(1, 2, 2);
    // Stops as soon as the balloon is fully up, because message 10 is timed and would begin to
    // close if the frames ran on.
    for (int i = 0; i < 60 && b.T.BalloonAlpha() < b.T.BalloonMaxAlpha; ++i) b.T.Update();
    ASSERT_EQ(b.T.BalloonAlpha(), b.T.BalloonMaxAlpha);
    const TRect box = b.T.CloseBox();
    EXPECT_EQ(box.Left, 207 + TLunaTutorial::CloseX);
    EXPECT_EQ(box.Top, b.T.BalloonTop() + 4);
    b.T.MouseMove(box.Right + 1, box.Bottom);
    EXPECT_FALSE(b.T.CloseHovered());
    b.T.MouseMove(box.Right, box.Bottom);  // edges count
    EXPECT_TRUE(b.T.CloseHovered());
    b.Rec.Clear();
    b.T.Update();
    const auto close = b.Rec.Named("TutorialClose");
    ASSERT_EQ(close.size(), 1u);
    // Under the mouse the button is drawn at 0.32 of the balloon's alpha: 80 when that is 250.
    EXPECT_EQ(close[0].Call.A, Round(b.T.BalloonMaxAlpha * 0.32));
    b.T.MouseDown(box.Left - 1, box.Top, TMouseButton::mbLeft);
    EXPECT_EQ(b.Closes, 0);
    EXPECT_EQ(b.T.TargetAlpha(), b.T.BalloonMaxAlpha);
    b.T.MouseDown(box.Left, box.Top, TMouseButton::mbRight);  // any button
    // The close event comes with the click, before the balloon has faded.
    EXPECT_EQ(b.Closes, 1);
    EXPECT_EQ(b.T.TargetAlpha(), 0);
    // Closing drops the hover although the mouse has not moved.
    EXPECT_FALSE(b.T.CloseHovered());
    // Falling by the rising step of 8 from 250: 32 frames.
    EXPECT_EQ(b.FramesUntilHidden(100), 32);
}

TEST(LunaTutorial, TheProfilesFlagsGoOutAndBackInMessageOrder) {
    Balloon b;
    std::array<bool, TLunaTutorial::MessageCount> flags{};
    // Flag k belongs to message k + 1, so these are messages 1, 7 and 20.
    flags[0] = flags[6] = flags[19] = true;
    b.T.SetShownFlags(flags);
    EXPECT_TRUE(b.T.IsMessageShown(1, 1, 1));
    EXPECT_TRUE(b.T.IsMessageShown(1, 4, 1));   // message 7
    EXPECT_TRUE(b.T.IsMessageShown(1, 3, 2));   // message 20
    EXPECT_FALSE(b.T.IsMessageShown(1, 1, 2));
    EXPECT_EQ(b.T.GetShownFlags(), flags);
    b.T.Reset();
    EXPECT_EQ(b.T.GetShownFlags(), flags) << "Reset keeps the flags";
    // Loading the messages clears the flags, so a profile's flags have to be set after it.
    b.T.LoadMessages();
    EXPECT_EQ(b.T.GetShownFlags(), (std::array<bool, TLunaTutorial::MessageCount>{}));
}

// ---- the click-here pointer ------------------------------------------------------------------

TEST(TutorialClickHere, EightClicksLeadThroughTheSpotsAndTheLastEndsThePointing) {
    TTutorialClickHere p;
    std::vector<int> told;
    p.OnPointSpotIdxChange = [&](TComponent*, std::uint8_t s) { told.push_back(s); };
    p.NextSpot();
    EXPECT_TRUE(told.empty()) << "nothing before it starts";
    p.StartPointing();
    EXPECT_TRUE(p.IsActive());
    p.Visible = false;
    p.NextSpot();
    EXPECT_EQ(p.Spot(), 1) << "a hidden pointer takes no click";
    p.Visible = true;
    // One cell per spot, in order. Spots 6 and 7 share (4, 3), and spots 4 and 8 share (4, 4), so
    // a cell alone does not tell which spot is current.
    const TPoint cells[] = {{5, 4}, {5, 5}, {4, 5}, {4, 4}, {5, 3}, {4, 3}, {4, 3}, {4, 4}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(p.IsActive());
        EXPECT_EQ(p.SpotCell().X, cells[i].X);
        EXPECT_EQ(p.SpotCell().Y, cells[i].Y);
        p.NextSpot();
    }
    EXPECT_FALSE(p.IsActive());
    // Starting tells spot 1 and each click the next one. The eighth click tells 9, a number past
    // the last spot, which marks the end.
    EXPECT_EQ(told, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    p.NextSpot();
    EXPECT_EQ(told.size(), 9u);
}

TEST(TutorialClickHere, OnlyTheCurrentSpotsCellIsHovered) {
    TTutorialClickHere p;
    p.MouseMove(CellLeft(5) + 1, CellTop(4) + 1);
    EXPECT_FALSE(p.IsHovered()) << "inactive";
    p.StartPointing();  // spot 1: cell (5, 4)
    struct Case {
        int X, Y;
        bool Hovered;
    };
    // A cell is 46 pixels wide and high: offset 45 is its last pixel, and 46 already belongs to
    // the next cell.
    const Case cases[] = {
        {CellLeft(5), CellTop(4), true},
        {CellLeft(5) + 45, CellTop(4) + 45, true},
        {CellLeft(5) - 1, CellTop(4), false},
        {CellLeft(5), CellTop(4) + 46, false},
        {CellLeft(6), CellTop(4), false},
    };
    for (const Case& c : cases) {
        p.MouseMove(c.X, c.Y);
        EXPECT_EQ(p.IsHovered(), c.Hovered) << c.X << "," << c.Y;
    }
    // 0 stands for a place off the board, while cells count from 1. Ten cells of 46 end before
    // offset 460, and offset 414 is the first pixel of row 10.
    EXPECT_EQ(TTutorialClickHere::CellUnderMouse(BoardOriginX - 47, BoardOriginY).X, 0);
    EXPECT_EQ(TTutorialClickHere::CellUnderMouse(BoardOriginX + 46 * 10, BoardOriginY).X, 0);
    EXPECT_EQ(TTutorialClickHere::CellUnderMouse(BoardOriginX + 46 * 10 - 1, BoardOriginY + 46 * 9).Y, 10);
}

TEST(TutorialClickHere, TheArrowWaitsThenPulsesBesideItsCell) {
    TDrawRecorder rec;
    rec.Add("TutorialClickHere", 72, 72, 2, 2);
    TTutorialClickHere p;
    p.OmgImgList = &rec.Images;
    p.StartPointing();
    for (int i = 0; i < 8; ++i) p.Draw();  // 240 ms
    EXPECT_TRUE(rec.Named("TutorialClickHere").empty());
    // The ninth frame passes the wait, and the arrow appears at its lowest alpha, 50.
    p.Draw();
    auto arrow = rec.Named("TutorialClickHere");
    ASSERT_EQ(arrow.size(), 1u);
    EXPECT_EQ(arrow[0].Frame, 0) << "spot 1: right side, style 1";
    EXPECT_EQ(arrow[0].Call.A, 50);
    const double scale = arrow[0].Call.DstW / 72;
    EXPECT_NEAR(scale, p.Pulse() / 4 + 1, 1e-6);
    // 36 is half of the 72-pixel frame. The middle stays at this point whatever the pulse does to
    // the width.
    EXPECT_NEAR(arrow[0].Call.DstX + arrow[0].Call.DstW / 2, CellLeft(5) + 22 + 36, 1e-6) << "scaled about its middle";
    // Spot 4: the left side, style 2, after its own wait.
    for (int i = 0; i < 3; ++i) p.NextSpot();
    rec.Clear();
    for (int i = 0; i < 40; ++i) p.Draw();
    arrow = rec.Named("TutorialClickHere");
    // The new spot waits eight frames again, which leaves 32 of the 40 with an arrow.
    ASSERT_EQ(arrow.size(), 32u);
    EXPECT_EQ(arrow[0].Frame, 3);
    EXPECT_EQ(arrow.back().Call.A, 225) << "the alpha stops at its maximum";
    EXPECT_NEAR(arrow.back().Call.DstY + arrow.back().Call.DstH / 2, CellTop(4) - 44 + 36, 1e-6);
    p.StopPointing();
    rec.Clear();
    p.Draw();
    EXPECT_TRUE(rec.Named("TutorialClickHere").empty());
}

// With no room above its pointer and a place to hang from, the balloon hangs below that place:
// the same frames turned upside down, its pointer on top, the icon, the text and the close
// button moved below the pointer's edge; with room above it stands as before.
TEST(LunaTutorial, ABalloonWithoutRoomAboveHangsBelowItsPointer) {
    Balloon b(TutorialFile({}));
    b.T.Left = 207;
    // The place is too low for three lines: the top would be 20 above MinBalloonTopPos, so the
    // balloon turns over and takes its top from HangingPointerPos.
    b.T.BottomBalloonPointerPos = 126;
    b.T.MinBalloonTopPos = 50;
    b.T.HangingPointerPos = 112;
    b.T.OfferStep(1, 2, 1);  // one line plus two for the icon: 126 - 21 - 75 = 30, above 50
    ASSERT_TRUE(b.T.Hanging());
    EXPECT_EQ(b.T.BalloonTop(), 112);
    b.Rec.Clear();
    b.T.Update();
    const auto frames = b.Rec.Named("LunaBalloon");
    ASSERT_EQ(frames.size(), 5u);
    // 11 for the top edge, three lines of 25 and the pointer frame of 25 make 111.
    const int height = 11 + 4 * 25;
    for (const auto& f : frames) EXPECT_TRUE(f.Call.FlipY);
    // Turned over, the frame that was on top ends flush with the bottom: 112 + 111 - 25 = 198.
    EXPECT_EQ(frames[0].Call.DstY, 112 + height - 25) << "the top edge at the bottom";
    EXPECT_EQ(frames[4].Frame, 3);
    EXPECT_EQ(frames[4].Call.DstY, 112) << "the pointer on top";
    // 126: the icon and the close button measure their offsets from here, as the pointer frame now
    // lies above them.
    const int below = 112 + 25 - 10 - 1;  // the pointer frame's edge, turned
    const auto icon = b.Rec.Named("TutorialIcons");
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].Call.DstY, below + TLunaTutorial::TutorialIconY);
    EXPECT_EQ(b.T.CloseBox().Top, below + TLunaTutorial::CloseY);
    // Room above: it stands on its pointer, the right way up.
    b.T.CloseBalloon();
    // Waits until the balloon is gone, so the next step opens a new one.
    b.FramesUntilHidden(100);
    b.T.BottomBalloonPointerPos = 300;
    b.T.OfferStep(1, 3, 1);
    ASSERT_TRUE(b.T.IsShowing());
    // HangingPointerPos is still set, but the choice is made anew for each message: with the
    // pointer at 300 there is room above, so it is not used.
    EXPECT_FALSE(b.T.Hanging());
    b.Rec.Clear();
    b.T.Update();
    for (const auto& f : b.Rec.Named("LunaBalloon")) EXPECT_FALSE(f.Call.FlipY);
}
