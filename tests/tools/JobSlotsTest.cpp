// The content tool's share of the build's -j: what MAKEFLAGS says, and tokens from a real pipe.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "JobSlots.h"

TEST(JobSlots, CountFollowsMakeflags) {
    struct Case {
        const char* Flags;
        int Jobs;
        int Expected;
    };
    const Case cases[] = {
        {nullptr, 0, 8},        // started by hand: every core
        {"", 0, 1},             // a serial make
        {"s", 0, 1},
        {"s -j4", 0, 4},
        {"ks -j12 --no-print-directory", 0, 12},
        {"-j", 0, 8},           // unlimited -j: every core
        {"s -j4", 3, 3},        // --jobs wins
        {nullptr, 2, 2},
    };
    for (const Case& c : cases) {
        TJobSlots slots(c.Flags, c.Jobs, 8);
        EXPECT_EQ(slots.MaxThreads(), c.Expected) << (c.Flags ? c.Flags : "(none)") << " --jobs " << c.Jobs;
        EXPECT_FALSE(slots.UsesServer());
    }
}

TEST(JobSlots, TakesAndGivesBackTokensOfMakesPipe) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "ab", 2), 2);  // two tokens free
    const std::string flags = "s -j3 --jobserver-auth=" + std::to_string(fds[0]) + "," + std::to_string(fds[1]);
    {
        TJobSlots slots(flags.c_str(), 0, 8);
        ASSERT_TRUE(slots.UsesServer());
        EXPECT_EQ(slots.MaxThreads(), 3);
        char t1 = 0, t2 = 0, t3 = 0;
        auto always = [] { return true; };
        ASSERT_TRUE(slots.Acquire(t1, always));
        ASSERT_TRUE(slots.Acquire(t2, always));
        int polls = 0;
        EXPECT_FALSE(slots.Acquire(t3, [&] { return ++polls < 3; }));  // none left: gives up, never hangs
        slots.Release(t1);
        slots.Release(t2);
    }
    // Both tokens are back in the pipe, and the shared read end was left blocking.
    EXPECT_EQ(fcntl(fds[0], F_GETFL) & O_NONBLOCK, 0);
    char back[3] = {};
    ASSERT_EQ(read(fds[0], back, 2), 2);
    EXPECT_EQ(std::string(back, 2), "ab");
    close(fds[0]);
    close(fds[1]);
}

TEST(JobSlots, IgnoresServerNumbersThatNameNoPipe) {
    // make closes its pipe for commands it does not take for recursive ones; the numbers in
    // MAKEFLAGS may then name other files, which must never be read from or written to.
    const int file = open("/dev/null", O_RDWR);
    ASSERT_GE(file, 0);
    const std::string flags = "s -j5 --jobserver-auth=" + std::to_string(file) + "," + std::to_string(file);
    TJobSlots slots(flags.c_str(), 0, 8);
    EXPECT_FALSE(slots.UsesServer());
    EXPECT_EQ(slots.MaxThreads(), 5);
    close(file);
}
