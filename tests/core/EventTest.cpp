// Events answered by several parts: the order is the subscriptions' own, tokens end them, and
// two subscriptions may not claim the same place.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Event.h"

TEST(Event, SubscribersRunByOrderWhateverTheOrderOfSubscribing) {
    TEvent<int> e{"Test.Event"};
    std::vector<std::string> log;
    auto late = e.Subscribe("late", 30, [&](int v) { log.push_back("late" + std::to_string(v)); });
    auto first = e.Subscribe("first", -5, [&](int v) { log.push_back("first" + std::to_string(v)); });
    auto mid = e.Subscribe("mid", 10, [&](int v) { log.push_back("mid" + std::to_string(v)); });
    e(7);
    EXPECT_EQ(log, (std::vector<std::string>{"first7", "mid7", "late7"}));
    const auto subs = e.Subscribers();
    ASSERT_EQ(subs.size(), 3u);
    EXPECT_EQ(subs[0].Name, "first");
    EXPECT_EQ(subs[2].Order, 30);
    EXPECT_THROW((void)e.Subscribe("again", 10, [](int) {}), std::logic_error);
}

TEST(Event, TokensEndSubscriptionsInAnyOrderOfDestruction) {
    int calls = 0;
    TSubscription kept;
    {
        TEvent<> e;
        {
            auto gone = e.Subscribe("gone", 0, [&] { ++calls; });
            kept = e.Subscribe("kept", 1, [&] { calls += 10; });
            e();
        }
        e();  // only "kept" is left
        EXPECT_EQ(calls, 21);
        EXPECT_EQ(e.Count(), 1u);
    }
    kept.Reset();  // its event is gone: nothing to end, nothing breaks
    EXPECT_FALSE(kept.Active());
}

TEST(Event, AnOutParameterCollectsTheAnswersAndEndingDuringARaiseSkipsTheRest) {
    TEvent<bool&> blocked;
    TSubscription second;
    auto first = blocked.Subscribe("first", 0, [&](bool& b) {
        b = b || false;
        second.Reset();  // ended while raising: not called any more
    });
    second = blocked.Subscribe("second", 1, [](bool& b) { b = true; });
    bool answer = false;
    blocked(answer);
    EXPECT_FALSE(answer);
    auto third = blocked.Subscribe("third", 2, [](bool& b) { b = true; });
    blocked(answer);
    EXPECT_TRUE(answer);
}
