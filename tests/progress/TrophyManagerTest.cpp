// The trophy manager's announcement protocol, award rules and saved fields; the cabinet's
// hit rectangles.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "progress/SavedProgressClass.h"
#include "progress/TrophyManagerClass.h"
#include "render/Picture.h"
#include "render/PictureFile.h"

using K = TTrophyKind;

TEST(TrophyManager, AnnounceNextTakesTheLowestPendingFirst) {
    TTrophyManager m;
    std::vector<K> asked;
    // The handler answers through its last argument: true means the announcement can be shown now.
    // Recording each question lets the test see both the order and the number of requests.
    m.OnNewTrophy = [&](TComponent*, K k, bool& can) {
        asked.push_back(k);
        can = true;
    };
    // Awarded in descending order on purpose, so that taking the oldest award first would fail the
    // test.
    m.Award(K::tk40Spiders);    // 15
    m.Award(K::tk30Flowers);    // 9
    EXPECT_TRUE(m.AnnounceNext());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], K::tk30Flowers);
    EXPECT_TRUE(m.AnnouncementBusy);
    EXPECT_TRUE(m.IsEarned(K::tk30Flowers));
    // While one is on screen nothing else starts.
    m.TryAnnounce(K::tk40Spiders);
    EXPECT_EQ(asked.size(), 1u);
    // Calling AnnounceNext again also ends the announcement on screen, so it goes ahead where
    // TryAnnounce was ignored. The last call finds nothing pending, returns false and clears the
    // busy flag.
    EXPECT_TRUE(m.AnnounceNext());
    EXPECT_EQ(asked.back(), K::tk40Spiders);
    EXPECT_FALSE(m.AnnounceNext());
    EXPECT_FALSE(m.AnnouncementBusy);
}

TEST(TrophyManager, RefusedAnnouncementStaysPending) {
    TTrophyManager m;
    m.Award(K::tk500Fruits);
    m.AnnounceNext();  // no handler: the answer is no
    EXPECT_TRUE(m.IsPending(K::tk500Fruits));
    EXPECT_FALSE(m.IsEarned(K::tk500Fruits));
    EXPECT_FALSE(m.AnnouncementBusy);
    // A trophy still unannounced when a level starts is dropped from the pending ones, not carried
    // over.
    m.ResetForLevel();
    EXPECT_TRUE(m.PendingTrophies.empty());
}

TEST(TrophyManager, CountersAwardAtTheirThresholdsAcrossLevels) {
    TTrophyManager m;
    for (int level = 0; level < 5; ++level) {
        // The reset clears the pending trophies but must leave the counters alone: 5 * 99 = 495
        // fruits add up over the levels, and five more reach 500.
        m.ResetForLevel();
        for (int i = 0; i < 99; ++i) m.FruitCollected();
    }
    EXPECT_EQ(m.Counters[tcFruits], 495);
    EXPECT_FALSE(m.IsPending(K::tk500Fruits));
    for (int i = 0; i < 5; ++i) m.FruitCollected();
    EXPECT_TRUE(m.IsPending(K::tk500Fruits));
    EXPECT_FALSE(m.IsPending(K::tk10000Fruits));

    // Hits with either value of the flag count alike, so 39 mixed ones stay one short of the
    // trophy.
    for (int i = 0; i < 39; ++i) m.SpiderHit(i % 2 == 0);
    EXPECT_FALSE(m.IsPending(K::tk40Spiders));
    m.SpiderHit(false);
    EXPECT_TRUE(m.IsPending(K::tk40Spiders));
    for (int i = 0; i < 29; ++i) m.FlowerFound();
    EXPECT_FALSE(m.IsPending(K::tk30Flowers));
    m.FlowerFound();
    EXPECT_TRUE(m.IsPending(K::tk30Flowers));

    m.ScoreChanged(24999);
    EXPECT_FALSE(m.IsPending(K::tk25000Score));
    m.ScoreChanged(25000);
    EXPECT_TRUE(m.IsPending(K::tk25000Score));
    m.GardenVisited(40);
    EXPECT_FALSE(m.IsPending(K::tkDidozIslandHalf));
    // One call can pass two thresholds at once: 100 awards both the half and the full trophy,
    // although the half one was not pending before.
    m.GardenVisited(100);
    EXPECT_TRUE(m.IsPending(K::tkDidozIslandHalf));
    EXPECT_TRUE(m.IsPending(K::tkDidozIslandFull));
}

TEST(TrophyManager, EarnedTrophiesAreNotAwardedAgain) {
    TTrophyManager m;
    // Trophy kinds count from 1 and the array from 0, hence the minus one.
    m.Earned[static_cast<std::size_t>(K::tk150Tiles) - 1] = true;
    for (int i = 0; i < 200; ++i) m.LockerFrameCleared();
    EXPECT_TRUE(m.PendingTrophies.empty());
}

TEST(TrophyManager, MedalsGiveGoldIslandAndAllClearedTrophies) {
    TTrophyManager m;
    std::array<bool, 5> islands{true, false, false, false, false};
    m.MedalsChanged(19, islands, false, false);
    EXPECT_FALSE(m.IsPending(K::tk20GoldMedals));
    EXPECT_TRUE(m.IsPending(K::tkIsland1AllGold));
    EXPECT_FALSE(m.IsPending(K::tkIsland2AllGold));
    // The count jumps from 19 to 50 and still awards both medal trophies, so the thresholds are
    // compared as "at least" and not as exact hits.
    m.MedalsChanged(50, islands, false, true);
    EXPECT_TRUE(m.IsPending(K::tk20GoldMedals));
    EXPECT_TRUE(m.IsPending(K::tk50GoldMedals));
    EXPECT_TRUE(m.IsPending(K::tkAllLevelsCompleted));
    EXPECT_FALSE(m.IsPending(K::tkAllGoldMedals));
}

TEST(TrophyManager, TestModeEarnsExactlyOneToEightAndNineteenInTheRecord) {
    TTrophyManager m;
    m.MarkTestTrophies();
    TSavedProgress record = TSavedProgress::NewProfile();
    record.TrophiesEarned = m.Earned;
    const TBytes bytes = record.ToBytes();
    ASSERT_EQ(bytes.size(), TSavedProgress::RecordSize);
    for (int k = 1; k <= 20; ++k) {
        const bool expected = k <= 8 || k == 19;
        // Trophy k is stored at byte 663 + k, so the twenty flags take bytes 664 to 683.
        EXPECT_EQ(bytes[663 + static_cast<std::size_t>(k)], expected ? 1 : 0) << "trophy " << k;
    }
    EXPECT_EQ(m.EarnedCount(), 9);
}

TEST(Trophies, HoverFindsTheTrophyAndReportsNoneAs21) {
    TTrophies cab;
    cab.Origin = {150, 6};
    std::vector<int> changes;
    cab.OnSelectionChange = [&](TComponent*, int k) { changes.push_back(k); };
    // Trophy 1 at (12, 109), ratio 0.85: a 61-pixel box centred in its 100 x 100 place.
    const TRect r = cab.HitRect(1);
    EXPECT_EQ(r.Right - r.Left, 61);
    EXPECT_EQ(r.Left, 182);  // 162 + 19.5, rounded half to even
    cab.MouseMove(r.Left, r.Top);  // edges count
    // Still on the same trophy, so nothing is reported. Three moves therefore give two changes:
    // onto trophy 1 and off it again.
    cab.MouseMove(r.Left + 1, r.Top + 1);
    cab.MouseMove(0, 0);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], 1);
    EXPECT_EQ(changes[1], 21);
    TPoint pos;
    double ratio = 0;
    cab.RandomEarnedTrophy(pos, ratio);
    // With no trophy earned there is nothing to choose, and -999 in X tells the caller so.
    EXPECT_EQ(pos.X, -999);
    // With a single earned trophy the random choice has only one outcome, which makes the position
    // testable: 150 + 12 + 297 = 459.
    cab.Earned[18] = true;
    cab.RandomEarnedTrophy(pos, ratio);
    EXPECT_EQ(pos.X, 150 + 12 + 3 * 99);  // trophy 19: fourth of the last row
    EXPECT_DOUBLE_EQ(ratio, 0.85);
}

// Every trophy stands on a shelf of the cabinet picture: under the foot of its base (the lowest
// opaque row of its picture, scaled by its place's ratio about the middle) lies shelf wood; no
// two trophies' pictures overlap, and all stay inside the cabinet.
TEST(TrophyCabinet, EveryTrophyStandsOnAShelfOfItsOwnRoom) {
    // Scaling works about the middle of the 100 x 100 place. With X = 12 and ratio 0.85 the box
    // runs from 62 - 42.5 = 19.5 to 104.5.
    auto box = [](int k) {
        const TTrophies::TPlace& p = TTrophies::Places()[static_cast<std::size_t>(k - 1)];
        const double half = 50 * p.Ratio;
        return std::array<double, 4>{p.X + 50 - half, p.Y + 50 - half, p.X + 50 + half, p.Y + 50 + half};
    };
    for (int a = 1; a <= 20; ++a) {
        const auto ba = box(a);
        EXPECT_TRUE(ba[0] >= 0 && ba[2] <= 520 && ba[1] >= 90 && ba[3] <= 540) << "trophy " << a << " leaves the cabinet";
        for (int b = a + 1; b <= 20; ++b) {
            const auto bb = box(b);
            // Boxes overlap only if they do so in both directions. The strict comparisons let two
            // of them share an edge.
            EXPECT_FALSE(ba[0] < bb[2] && bb[0] < ba[2] && ba[1] < bb[3] && bb[1] < ba[3])
                << "trophies " << a << " and " << b << " overlap";
        }
    }
    const std::string images = std::string(QUINTAVO_BUILD_DIR) + "/Images/Trophy/";
    TPicture cabinet;
    std::string error;
    ASSERT_TRUE(LoadPng(images + "TrophyCabinet.png", cabinet, error)) << error;
    const TPoint off = TTrophies::CabinetPictureOffset;
    for (int k = 1; k <= 20; ++k) {
        TPicture trophy;
        ASSERT_TRUE(LoadPng(images + "Trophy" + std::to_string(k) + ".png", trophy, error)) << error;
        // Searching the middle column downwards, the last opaque row wins. If the column has none,
        // foot stays -1 and the check below stops the test.
        int foot = -1;
        for (int y = 0; y < trophy.Height; ++y)
            if (trophy.At(trophy.Width / 2, y)[3] > 128) foot = y;
        ASSERT_GE(foot, 0) << "trophy " << k;
        const TTrophies::TPlace& p = TTrophies::Places()[static_cast<std::size_t>(k - 1)];
        const double half = trophy.Width / 2.0, mid = p.X - off.X + half;
        // Subtracting the offset turns cabinet coordinates into pixels of its picture. The foot's
        // lower edge, foot + 1, is then scaled by its distance from the middle: in a 100 x 100
        // picture with foot 89 and ratio 0.85 it lies 50 + 40 * 0.85 = 84 pixels below the top of
        // the place.
        const double footY = p.Y - off.Y + half + (foot + 1 - trophy.Height / 2.0) * p.Ratio;
        // Six samples for each trophy, at the middle and on both sides of it, 1 and 4 pixels below
        // the foot. A trophy floating above its shelf or hanging over the end of one would fail.
        for (double dx : {-15.0, 0.0, 15.0})
            for (int dy : {1, 4}) {
                const std::uint8_t* px = cabinet.At(static_cast<int>(mid + dx * p.Ratio), static_cast<int>(footY) + dy);
                // The shelf's light wood, not the dark back of the cabinet.
                EXPECT_GT(px[0], 140) << "trophy " << k << " at dx " << dx << " dy " << dy;
            }
    }
}
