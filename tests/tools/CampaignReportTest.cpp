// The level bot's lines and the campaign report: a play survives its trip through the line the
// parallel runner passes between processes, ranks with ties correlate as they should, and the
// report's checks name exactly the levels that miss the curve.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "../SpineTestSupport.h"
#include "board/LevelRecord.h"
#include "levelbot/CampaignReport.h"
#include "levelbot/LevelBot.h"

using namespace levelbot;

namespace {

TPlayResult Play(const std::string& level, TProfile p, std::uint64_t seed, double seconds, int limit,
                 const std::string& objective = "goTargetFruits") {
    TPlayResult r;
    r.Level = level;
    r.Profile = p;
    r.Seed = seed;
    r.Objective = objective;
    r.Won = true;
    r.Seconds = seconds;
    r.Limit = limit;
    r.Medal = seconds <= limit * 0.4 ? "gold" : seconds <= limit * 0.65 ? "silver" : "bronze";
    return r;
}

}  // namespace

TEST(LevelBotLines, APlayComesBackFromItsLineAndABrokenLineIsRefused) {
    TPlayResult r = Play("3-07", TProfile::Naive, 12, 250.4, 190, "goClearTiles");
    r.Moves = 140, r.Clicks = 9, r.Tools = 2, r.Shuffles = 1, r.Stalls = 3, r.Frames = 24, r.LastTenthShare = 0.375;
    r.Note = "hits 3 shots 4";
    TPlayResult back;
    ASSERT_TRUE(ParseResultLine(ResultLine(r), back));
    EXPECT_EQ(back.Level, "3-07");
    EXPECT_EQ(back.Profile, TProfile::Naive);
    EXPECT_EQ(back.Seed, 12u);
    EXPECT_EQ(back.Objective, "goClearTiles");
    EXPECT_TRUE(back.Won);
    EXPECT_FALSE(back.WonInLimit());  // late: after the limit
    EXPECT_NEAR(back.Seconds, 250.4, 0.05);
    EXPECT_EQ(back.Limit, 190);
    EXPECT_EQ(back.Medal, "bronze");
    EXPECT_EQ(std::make_tuple(back.Moves, back.Clicks, back.Tools, back.Shuffles, back.Stalls, back.Frames),
              std::make_tuple(140, 9, 2, 1, 3, 24));
    EXPECT_NEAR(back.LastTenthShare, 0.375, 1e-9);
    EXPECT_EQ(back.Note, "hits 3 shots 4");
    // A play won after its tube ran out stays late, also when its whole seconds land on the limit.
    TPlayResult onTheLimit = Play("5-21", TProfile::Casual, 8, 300, 300, "goBoss");
    onTheLimit.RanOut = true;
    EXPECT_FALSE(onTheLimit.WonInLimit());
    ASSERT_TRUE(ParseResultLine(ResultLine(onTheLimit), back));
    EXPECT_TRUE(back.Won);
    EXPECT_FALSE(back.WonInLimit());
    TPlayResult lost;
    lost.Won = false;
    lost.Note = "not won";
    ASSERT_TRUE(ParseResultLine(ResultLine(lost), back));
    EXPECT_FALSE(back.Won);
    EXPECT_FALSE(ParseResultLine(ResultHeader(), back));
    EXPECT_FALSE(ParseResultLine("1-01\tcasual\tx", back));
}

TEST(CampaignReport, RanksWithTiesCorrelateByTheirMeanRank) {
    struct TCase {
        std::vector<double> A, B;
        double Rho;
    } cases[] = {
        {{1, 2, 3, 4}, {10, 20, 30, 40}, 1.0},
        {{1, 2, 3, 4}, {4, 3, 2, 1}, -1.0},
        {{1, 2, 3, 4}, {1, 1, 2, 2}, 0.894427191},
        {{1, 2, 3, 4, 5}, {2, 1, 4, 3, 5}, 0.8},
    };
    for (const TCase& c : cases) EXPECT_NEAR(Spearman(c.A, c.B), c.Rho, 1e-6);
    EXPECT_TRUE(std::isnan(Spearman({1, 2, 3}, {5, 5, 5})));
    EXPECT_DOUBLE_EQ(Median({3, 1, 2}), 2);
    EXPECT_DOUBLE_EQ(Median({4, 1, 3, 2}), 2.5);
}

TEST(CampaignReport, TheChecksNameTheLevelsThatMissTheCurve) {
    // Two levels of island 1: 1-02 is won late by the casual player on two seeds of three and
    // stalls once; the fast player wins 1-01 in 20 s.
    std::vector<TPlayResult> plays;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        plays.push_back(Play("1-01", TProfile::Fast, seed, 20, 100));
        plays.push_back(Play("1-01", TProfile::Casual, seed, 30, 100));
        plays.push_back(Play("1-01", TProfile::Naive, seed, 50, 100));
        plays.push_back(Play("1-02", TProfile::Fast, seed, 40, 100));
        TPlayResult casual = Play("1-02", TProfile::Casual, seed, seed == 1 ? 90 : 130, 100);
        casual.Stalls = seed == 2 ? 1 : 0;
        plays.push_back(casual);
        plays.push_back(Play("1-02", TProfile::Naive, seed, 150, 100));
    }
    spine_test::TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteCampaignReport(plays, dir.Str(), error)) << error;
    std::ifstream in(dir.Path / "summary.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    EXPECT_NE(s.find("casual wins within the limit on 2 of 3 seeds: failing 1-02\n"), std::string::npos) << s;
    EXPECT_NE(s.find("casual never stalls: failing 1-02\n"), std::string::npos) << s;
    EXPECT_NE(s.find("fast gold on 2 of 3 seeds: every level\n"), std::string::npos) << s;
    EXPECT_NE(s.find("naive wins every play (late counts): every level\n"), std::string::npos) << s;
    // 1-01 counts as one of the first three levels; 1-02 takes 40 s.
    EXPECT_NE(s.find("no level under 30 s for the fast player beyond 1-01 to 1-03: every level\n"), std::string::npos) << s;
    // The median shares of island 1 over its six plays per profile (casual: 0.3 0.3 0.3 0.9 1.3 1.3).
    EXPECT_NE(s.find("  1\t0.30\t0.60\t1.00\n"), std::string::npos) << s;
    EXPECT_TRUE(std::filesystem::exists(dir.Path / "chart.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path / "levels.tsv"));
}
