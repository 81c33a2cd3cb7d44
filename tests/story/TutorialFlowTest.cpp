// The tutorial in the game: a new player's first level with the pointer and the balloons, the
// board's gate while the pointer shows, the fairy's say over the messages, the no-match hint
// and the profile keeping what was shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "SpineTestSupport.h"
#include "app/GameDriver.h"
#include "app/story/TutorialController.h"
#include "audio/AudioRouteClass.h"
#include "board/ShuffleButtonClass.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "board/GameBoardClass.h"
#include "board/LevelRecord.h"
#include "core/GeneralRoutines.h"
#include "core/VisibleControls.h"
#include "play/FairyClass.h"
#include "play/LevelSessionClass.h"
#include "progress/SavedProgressClass.h"
#include "story/LunaTutorialClass.h"
#include "story/TutorialClickHereClass.h"

namespace {
using S = TGameSceneValues;

struct Swap {
    TPoint A, B;
    bool Match;
};

// A new player's game on level 1-01, with every swap of the board recorded.
struct FirstLevel {
    std::unique_ptr<TGameDriver> Driver;
    std::vector<Swap> Swaps;

    explicit FirstLevel(const std::string& saveDir) {
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string();
        setup.SaveDir = saveDir;
        setup.Seed = 7;
        setup.HasStartLevel = true;
        setup.StartIsland = 1;
        setup.StartLevel = 1;
        Driver = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(Driver->Start(error)) << error;
        TGameBoard& b = Board();
        auto before = b.OnSwapEffectRequest;
        b.OnSwapEffectRequest = [this, before](const TSwappedObjectsData& d, bool match) {
            Swaps.push_back({d.Object1Pos, d.Object2Pos, match});
            if (before) before(d, match);
        };
    }
    TFormMain& Form() { return Driver->Form(); }
    TGameBoard& Board() { return Form().BoardSession->Board(); }
    TLunaTutorial& Balloon() { return *Form().LunaTutorial; }
    TTutorialClickHere& Pointer() { return *Form().TutorialClickHere; }
    // Ticks until the condition holds (at most limit ticks).
    bool TickUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Driver->Tick();
        }
        return done();
    }
    bool Settle() {
        return TickUntil([this] { return Form().BoardSession->IsSettled() && Board().CanDraw; }, 600);
    }
    void ClickCell(TPoint c, TMouseButton b = TMouseButton::mbLeft) {
        Driver->Click(CellLeft(c.X) + 23, CellTop(c.Y) + 23, b);
    }
};

}  // namespace

TEST(TutorialFlow, ANewPlayersFirstLevelPointsAtFourSwapsThatMatchAndTakesNoOtherClick) {
    spine_test::TempDir save;
    {
        FirstLevel g(save.Str());
        // The pointer starts as the objective panel leaves, with the first message.
        ASSERT_TRUE(g.TickUntil([&] { return g.Pointer().IsActive(); }, 400));
        EXPECT_TRUE(g.Board().TutorialRefill());
        EXPECT_EQ(g.Balloon().CurrentMessage(), 1);
        ASSERT_TRUE(g.Settle());
        // Other cells, the right button and a drag do not reach the board.
        g.ClickCell({8, 8});
        g.ClickCell({5, 4}, TMouseButton::mbRight);
        EXPECT_FALSE(g.Board().Selected());
        EXPECT_EQ(g.Pointer().Spot(), 1);
        g.Driver->Move(CellLeft(5) + 23, CellTop(4) + 23);
        g.Driver->Press(CellLeft(5) + 23, CellTop(4) + 23);
        EXPECT_EQ(g.Pointer().Spot(), 2) << "the indicated cell takes the press";
        g.Driver->Move(CellLeft(5) + 23, CellTop(5) + 23);  // a drag onto the next spot
        g.Driver->Release(CellLeft(5) + 23, CellTop(5) + 23);
        EXPECT_TRUE(g.Swaps.empty()) << "no drag while the pointer shows";
        EXPECT_EQ(g.Pointer().Spot(), 2);
        // The remaining seven clicks, each once the board has settled.
        const TPoint spots[] = {{5, 5}, {4, 5}, {4, 4}, {5, 3}, {4, 3}, {4, 3}, {4, 4}};
        const int messageAt[] = {2, 2, 3, 3, 3, 3, 3};
        for (int i = 0; i < 7; ++i) {
            ASSERT_TRUE(g.Settle()) << i;
            g.ClickCell(spots[i]);
            EXPECT_EQ(g.Balloon().CurrentMessage(), messageAt[i]) << "after spot " << i + 2;
        }
        ASSERT_TRUE(g.Settle());
        const Swap expected[] = {{{5, 4}, {5, 5}, true}, {{4, 5}, {4, 4}, true}, {{5, 3}, {4, 3}, true},
                                 {{4, 3}, {4, 4}, true}};
        ASSERT_EQ(g.Swaps.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(g.Swaps[i].A, expected[i].A) << i;
            EXPECT_EQ(g.Swaps[i].B, expected[i].B) << i;
            EXPECT_TRUE(g.Swaps[i].Match) << "swap " << i + 1 << " matches";
        }
        // After the eighth click the pointer has gone and the balloon is closing or closed.
        EXPECT_FALSE(g.Pointer().IsActive());
        EXPECT_EQ(g.Balloon().TargetAlpha(), 0);
        const auto shown = g.Balloon().GetShownFlags();
        EXPECT_TRUE(shown[0] && shown[1] && shown[2]);
        EXPECT_GT(g.Form().LevelSession->LevelScore, 0);
        // Now the board takes any click again.
        g.ClickCell({8, 8});
        EXPECT_TRUE(g.Board().Selected());
        g.Driver->Close();
    }
    // The profile keeps it: the same player's first level has no pointer any more.
    TSavedProgress saved;
    ASSERT_EQ(ReadProgressFile(save.Str() + "PLAYER.sav", TSavedProgress::NewProfile(), saved),
              TProgressReadResult::prRead);
    EXPECT_TRUE(saved.TutorialShown[0] && saved.TutorialShown[1] && saved.TutorialShown[2]);
    EXPECT_FALSE(saved.TutorialShown[4]);
    FirstLevel again(save.Str());
    ASSERT_TRUE(again.TickUntil([&] { return again.Form().CurrentScene() == S::gsMainGame; }, 400));
    again.Driver->Ticks(30);
    EXPECT_FALSE(again.Pointer().IsActive());
    EXPECT_FALSE(again.Board().TutorialRefill());
    EXPECT_FALSE(again.Balloon().IsShowing());
}

// The level's scene hands the pointer to the lesson: over the indicated cell it turns into the
// hand, and the balloon's close box lights up under it.
TEST(TutorialFlow, TheIndicatedCellAndTheBalloonsCloseBoxAnswerThePointer) {
    spine_test::TempDir save;
    FirstLevel g(save.Str());
    ASSERT_TRUE(g.TickUntil([&] { return g.Pointer().IsActive(); }, 400));
    ASSERT_TRUE(g.Settle());
    g.Driver->Move(CellLeft(8) + 23, CellTop(8) + 23);
    EXPECT_FALSE(g.Pointer().IsHovered());
    EXPECT_FALSE(HandCursorRequested());
    g.Driver->Move(CellLeft(5) + 23, CellTop(4) + 23);
    EXPECT_TRUE(g.Pointer().IsHovered());
    EXPECT_TRUE(HandCursorRequested());
    ASSERT_TRUE(g.TickUntil([&] { return g.Balloon().BalloonAlpha() == g.Balloon().TargetAlpha(); }, 200));
    const TRect box = g.Balloon().CloseBox();
    g.Driver->Move((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
    EXPECT_TRUE(g.Balloon().CloseHovered());
}

TEST(TutorialFlow, MessagesAreOfferedOnlyWhileTheFairyIsFreeOfMagic) {
    spine_test::TempDir save;
    FirstLevel g(save.Str());
    bool free = false;
    g.Form().FairySeam.IsFreeOfMagic = [&] { return free; };
    ASSERT_TRUE(g.TickUntil([&] { return g.Pointer().IsActive(); }, 400));
    EXPECT_FALSE(g.Balloon().IsShowing()) << "the fairy is busy: no first message";
    // A fruit bubble appears while she is busy: neither the message nor the restored chance.
    TGameBoard& b = g.Board();
    const int own = g.Form().LevelSession->Record.OneUniFruitEveryProb;
    ASSERT_EQ(b.OneUniFruitEveryProb, 15);
    b.OnFruitBubbleAdded(&b);
    EXPECT_FALSE(g.Balloon().IsShowing());
    EXPECT_EQ(b.OneUniFruitEveryProb, 15);
    free = true;
    b.OnFruitBubbleAdded(&b);
    EXPECT_EQ(g.Balloon().CurrentMessage(), 5);
    EXPECT_EQ(b.OneUniFruitEveryProb, own);
    // Steps of other levels do nothing here.
    g.Form().Tutorial->OfferStep(7);
    EXPECT_EQ(g.Balloon().CurrentMessage(), 5);
}

TEST(TutorialFlow, SwitchedOffTheLessonsStayAwayButTheNoMatchHintStillNeedsOnlyTheFairy) {
    spine_test::TempDir save;
    FirstLevel g(save.Str());
    g.Form().Progress.TutorialEnabled = false;  // as the options window leaves it
    g.Form().ApplyOptions();
    ASSERT_FALSE(g.Balloon().Enabled);
    ASSERT_TRUE(g.TickUntil([&] { return g.Form().CurrentScene() == S::gsMainGame; }, 400));
    g.Driver->Ticks(20);
    EXPECT_FALSE(g.Pointer().IsActive());
    EXPECT_FALSE(g.Balloon().IsShowing());
    // The lesson's raised chance still goes back on its step.
    TGameBoard& b = g.Board();
    b.OnFruitBubbleAdded(&b);
    EXPECT_FALSE(g.Balloon().IsShowing());
    EXPECT_EQ(b.OneUniFruitEveryProb, g.Form().LevelSession->Record.OneUniFruitEveryProb);
    // The board's no-match hint shows message 19; the timer's reset takes it back.
    b.OnNoMatchHint(&b);
    ASSERT_TRUE(g.Balloon().IsShowingHintRequest());
    b.OnNoMatchTimerReset(&b);
    EXPECT_EQ(g.Balloon().TargetAlpha(), 0);
    ASSERT_TRUE(g.TickUntil([&] { return !g.Balloon().IsShowing(); }, 100));
    // Again; its close button clears the board's no-match timer.
    g.Driver->Ticks(10);
    b.OnNoMatchHint(&b);
    ASSERT_TRUE(g.Balloon().IsShowingHintRequest());
    g.Driver->Ticks(30);
    ASSERT_GT(b.NoMatchTimer(), 0);
    const TRect close = g.Balloon().CloseBox();
    g.Driver->Click(close.Left + 5, close.Top + 5);
    EXPECT_EQ(b.NoMatchTimer(), 0);
    EXPECT_EQ(g.Balloon().TargetAlpha(), 0);
    ASSERT_TRUE(g.TickUntil([&] { return !g.Balloon().IsShowing(); }, 100));
    // Paused, the balloon hides and stands still.
    b.OnNoMatchHint(&b);
    g.Driver->Key("SPACE");
    EXPECT_FALSE(g.Balloon().Visible);
    const int elapsed = g.Balloon().Elapsed();
    g.Driver->Ticks(10);
    EXPECT_EQ(g.Balloon().Elapsed(), elapsed);
    g.Driver->Key("SPACE");
    EXPECT_TRUE(g.Balloon().Visible);
    g.Balloon().CloseBalloon();
    ASSERT_TRUE(g.TickUntil([&] { return !g.Balloon().IsShowing(); }, 100));
    // Without the fairy on screen there is no one to click: no hint.
    g.Form().FairySeam.IsVisible = [] { return false; };
    b.OnNoMatchHint(&b);
    EXPECT_FALSE(g.Balloon().IsShowing());
}

TEST(TutorialFlow, TheGardenGivesItsTipOnTheFirstVisitAndTheShopTipOnTheFirstReturn) {
    spine_test::TempDir save;
    auto start = [&] {
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string();
        setup.SaveDir = save.Str();
        setup.StartScene = "garden-test";  // the shop with something to buy
        auto d = std::make_unique<TGameDriver>(setup);
        std::string error;
        EXPECT_TRUE(d->Start(error)) << error;
        return d;
    };
    {
        auto d = start();
        TLunaTutorial& t = *d->Form().LunaTutorial;
        d->Tick();
        EXPECT_EQ(t.CurrentMessage(), TLunaTutorial::GardenTipMessage);
        EXPECT_EQ(t.Left, 424);
        EXPECT_EQ(t.BottomBalloonPointerPos, 440);
        EXPECT_TRUE(t.GardenTipShown());
        EXPECT_FALSE(t.ShopTipShown());
        d->Ticks(30);
        ASSERT_TRUE(d->ClickButton("GardenShopButton"));
        d->Ticks(40);
        ASSERT_EQ(d->Form().CurrentScene(), S::gsShopItems);
        ASSERT_TRUE(d->ClickButton("ShopBuyButton"));  // a purchase leads back to the garden
        ASSERT_TRUE([&] {
            for (int i = 0; i < 100 && d->Form().CurrentScene() != S::gsDidozIsland; ++i) d->Tick();
            return d->Form().CurrentScene() == S::gsDidozIsland;
        }());
        EXPECT_TRUE(t.ShopTipShown());
        EXPECT_TRUE(t.Message(TLunaTutorial::ShopTipMessage).Shown);
        d->Close();
    }
    // Both tips are kept with the player.
    auto d = start();
    d->Ticks(3);
    EXPECT_FALSE(d->Form().LunaTutorial->IsShowing());
    EXPECT_TRUE(d->Form().LunaTutorial->GardenTipShown());
    EXPECT_TRUE(d->Form().LunaTutorial->ShopTipShown());
}

TEST(TutorialFlow, AClickOnTheFairyWhileTheHintMessageShowsMakesHerShowAMove) {
    spine_test::TempDir save;
    FirstLevel g(save.Str());
    g.Balloon().Enabled = false;
    TFairy& fairy = *g.Form().Fairy;
    ASSERT_TRUE(g.TickUntil(
        [&] { return g.Form().CurrentScene() == S::gsMainGame && fairy.Activity() == TFairyActivity::faHovering; },
        600));
    ASSERT_TRUE(g.Settle());
    const TFloatPoint at = fairy.Pos();
    const int x = Round(at.X) + 35, y = Round(at.Y) + 70;
    TGameBoard& b = g.Board();
    b.OnNoMatchHint(&b);
    ASSERT_TRUE(g.Balloon().IsShowingHintRequest());
    // The balloon stands beside her.
    EXPECT_EQ(g.Balloon().Left, Round(at.X) + (at.X < 450 ? 72 : 6 - TLunaTutorial::BalloonWidth));
    EXPECT_EQ(g.Balloon().BottomBalloonPointerPos, Round(at.Y) + 47);
    g.Driver->Click(x, y);
    EXPECT_TRUE(fairy.MagicPending()) << "the hint is ordered";
    EXPECT_EQ(g.Balloon().TargetAlpha(), 0) << "her magic order closes the balloon";
    EXPECT_FALSE(g.Form().Tutorial->FairyFreeOfMagic());
    ASSERT_TRUE(g.TickUntil([&] { return b.HintShowing(); }, 300));
    EXPECT_TRUE(b.IsSwapPair(b.HintPos1(), b.HintPos2()));
}

TEST(TutorialFlow, EachStepOffersItsLevelsMessageAndGivesBackTheRaisedChance) {
    // A raised spawn value: as the level plays it, and as its record has it.
    struct Spawn {
        std::function<int(TFormMain&)> Now;
        std::function<int(const TLevelRecord&)> Own;
    };
    auto board = [](int TGameBoard::*field, std::int32_t TLevelRecord::*own) {
        return Spawn{[field](TFormMain& f) { return int(f.BoardSession->Board().*field); },
                     [own](const TLevelRecord& r) { return int(r.*own); }};
    };
    const Spawn spiders{[](TFormMain& f) { return f.LevelSession->SpiderValues.FruitsInterval; },
                        [](const TLevelRecord& r) { return int(r.SpiderFruitsInterval); }};
    const Spawn none{};
    struct Case {
        int Level, Step, Message;
        Spawn Raised;
    };
    const Case cases[] = {
        {1, 11, 5, board(&TGameBoard::OneUniFruitEveryProb, &TLevelRecord::OneUniFruitEveryProb)},
        {1, 4, 1, none},
        {2, 7, 4, none},
        {2, 13, 10, board(&TGameBoard::OneFruitBombEveryProb, &TLevelRecord::OneFruitBombEveryProb)},
        {3, 12, 14, board(&TGameBoard::OneMultiBubbleEveryProb, &TLevelRecord::OneMultiBubbleEveryProb)},
        {3, 17, 20, none},
        {4, 1, 7, spiders},
        {4, 3, 16, spiders},
        {4, 15, 8, none},
        {5, 9, 9, board(&TGameBoard::OneBroomEveryProb, &TLevelRecord::OneBroomEveryProb)},
        {6, 8, 6, board(&TGameBoard::OneMagicKeyEveryProb, &TLevelRecord::OneMagicKeyEveryProb)},
        {7, 10, 13, board(&TGameBoard::OneAerosolEveryProb, &TLevelRecord::OneAerosolEveryProb)},
        {8, 14, 15, board(&TGameBoard::OneHammerEveryProb, &TLevelRecord::OneHammerEveryProb)},
    };
    for (const Case& c : cases) {
        spine_test::TempDir save;
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string();
        setup.SaveDir = save.Str();
        setup.HasStartLevel = true;
        setup.StartIsland = 1;
        setup.StartLevel = c.Level;
        TGameDriver d(setup);
        std::string error;
        ASSERT_TRUE(d.Start(error)) << error;
        TFormMain& f = d.Form();
        const TLevelRecord& rec = f.LevelSession->Record;
        if (c.Raised.Now) {
            ASSERT_NE(c.Raised.Now(f), c.Raised.Own(rec)) << "level " << c.Level << " raises it";
        }
        const int raised = c.Raised.Now ? c.Raised.Now(f) : 0;
        // A step of another level does nothing here.
        f.Tutorial->OfferStep(c.Level == 2 ? 14 : 13);
        EXPECT_FALSE(f.LunaTutorial->IsShowing()) << "step " << c.Step;
        if (c.Raised.Now) {
            EXPECT_EQ(c.Raised.Now(f), raised);
        }
        f.Tutorial->OfferStep(c.Step);
        EXPECT_EQ(f.LunaTutorial->CurrentMessage(), c.Message) << "step " << c.Step;
        if (c.Raised.Now) {
            EXPECT_EQ(c.Raised.Now(f), c.Raised.Own(rec)) << "step " << c.Step;
        }
    }
}

// The level's own moments offer their lessons on the first island: "GO!" having waved (level 3),
// a landed fruit (level 6, the magic key) and a full shuffle button (level 2, which also rings
// and shines); a cleared level puts the lesson and the pointer away.
TEST(TutorialFlow, TheLevelsMomentsOfferTheirLessonsAndTheClearPutsThemAway) {
    struct Case {
        int Level;
        bool Play, FillShuffle;
        int Message;
    };
    for (const Case& c : {Case{3, false, false, 20}, Case{6, true, false, 6}, Case{2, false, true, 4}}) {
        spine_test::TempDir save;
        TDriverSetup setup;
        setup.ContentDir = spine_test::BuildContent().string();
        setup.SaveDir = save.Str();
        setup.Seed = 3;
        setup.HasStartLevel = true;
        setup.StartIsland = 1;
        setup.StartLevel = c.Level;
        TGameDriver d(setup);
        std::string error;
        ASSERT_TRUE(d.Start(error)) << error;
        TFormMain& f = d.Form();
        for (int i = 0; i < 600 && f.CurrentScene() != S::gsMainGame; ++i) d.Tick();
        ASSERT_EQ(f.CurrentScene(), S::gsMainGame);
        if (c.FillShuffle) f.ShuffleButton->FruitsCounter = f.ShuffleButton->FullRequiredFruits;
        bool rang = false;
        for (int i = 0; i < 900 && f.LunaTutorial->CurrentMessage() != c.Message; ++i) {
            if (c.Play && i % 20 == 0) {
                TPoint a, b;
                if (f.BoardSession->IsSettled() && f.BoardSession->Board().FindMove(a, b)) {
                    d.Click(CellLeft(a.X) + 23, CellTop(a.Y) + 23);
                    d.Click(CellLeft(b.X) + 23, CellTop(b.Y) + 23);
                }
            }
            d.Tick();
            const auto& sounds = f.AudioRoute->Sounds();
            rang = rang || std::find(sounds.begin(), sounds.end(), "ShuffleNotify") != sounds.end();
        }
        EXPECT_EQ(f.LunaTutorial->CurrentMessage(), c.Message) << "level " << c.Level;
        if (c.FillShuffle) {
            EXPECT_TRUE(rang) << "the full shuffle button did not ring";
        }
        f.LevelSession->CompleteLevel();
        EXPECT_EQ(f.LunaTutorial->TargetAlpha(), 0) << "level " << c.Level;
    }
}
