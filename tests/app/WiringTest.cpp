// The game's wiring: which part answers which event, in which order. The expected table sits
// beside this test (Wiring.expected); a subscription dropped, added or moved shows here first.
// After a deliberate change write the new table with
//   build/quintavo --headless --ticks 0 --wiring tests/app/Wiring.expected
// and read its diff.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../SpineTestSupport.h"
#include "app/GameDriver.h"

using spine_test::TempDir;

TEST(Wiring, EveryEventIsAnsweredByItsSubscribersInTheExpectedOrder) {
    TempDir save;
    TDriverSetup setup;
    setup.ContentDir = spine_test::BuildContent().string();
    setup.SaveDir = save.Str();
    TGameDriver driver(setup);
    std::string error;
    ASSERT_TRUE(driver.Start(error)) << error;
    std::vector<std::string> actual = driver.Form().WiringTable();

    std::ifstream in(std::string(QUINTAVO_SOURCE_DIR) + "/tests/app/Wiring.expected");
    ASSERT_TRUE(in) << "the expected table is missing";
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) expected.push_back(line);

    std::ostringstream diff;
    for (const auto& line : expected)
        if (std::find(actual.begin(), actual.end(), line) == actual.end()) diff << "- " << line << '\n';
    for (const auto& line : actual)
        if (std::find(expected.begin(), expected.end(), line) == expected.end()) diff << "+ " << line << '\n';
    EXPECT_EQ(actual, expected) << diff.str();
    EXPECT_GT(actual.size(), 20u) << "the table lost most of its events";
}
