// The command line and the input scripts of the harness, and the game binary run as players
// and scripts run it.
#include <gtest/gtest.h>

#include <map>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "SpineTestSupport.h"
#include "app/CommandLine.h"
#include "core/Json.h"

using spine_test::TempDir;
namespace fs = std::filesystem;

TEST(CommandLine, OptionsAndTheirErrors) {
    TLaunchOptions o;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--headless", "--ticks", "260", "--seed", "7", "--screenshot-at", "20:a.png",
                                  "--screenshot-at", "250:b.png", "--state-at", "250:s.json", "--start-level", "2-05",
                                  "--save-dir", "S", "--content-dir", "C", "--nosound"},
                                 o, error))
        << error;
    EXPECT_TRUE(o.Headless);
    EXPECT_EQ(o.Ticks, 260);
    EXPECT_EQ(o.Seed, 7u);
    ASSERT_EQ(o.Screenshots.size(), 2u);
    // Each value splits at the colon into a tick and a file name, and repeated options keep their
    // order on the command line.
    EXPECT_EQ(o.Screenshots[1], std::make_pair(250LL, std::string("b.png")));
    EXPECT_EQ(o.States[0].second, "s.json");
    // 2-05 splits at the dash into island 2 and level 5; the leading zero is accepted.
    EXPECT_EQ(o.StartIsland, 2);
    EXPECT_EQ(o.StartLevel, 5);
    // Besides unknown names and bad values, these cover options that depend on each other: --ticks
    // needs --headless and the reverse, and the two window modes exclude one another.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--ticks", "5"},          {"--headless"},
        {"--seed"},           {"--seed", "x"},           {"--windowed", "--fullscreen"},
        {"--start-level", "3"}, {"--headless", "--ticks", "1", "--state-at", "5"},
    };
    for (const auto& args : bad) {
        // Each case starts from fresh options, so nothing set by an earlier one can decide the
        // result.
        TLaunchOptions b;
        EXPECT_FALSE(ParseCommandLine(args, b, error)) << args[0];
    }
}

TEST(CommandLine, ValuesAfterAnEqualsSign) {
    TLaunchOptions o;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--headless", "--ticks=30", "--seed=7", "--save-dir=S=1", "--screenshot-at=20:a.png",
                                  "--start-level=2-05"},
                                 o, error))
        << error;
    EXPECT_EQ(o.Ticks, 30);
    EXPECT_EQ(o.Seed, 7u);
    EXPECT_EQ(o.SaveDir, "S=1");  // only the first '=' splits
    EXPECT_EQ(o.Screenshots[0], std::make_pair(20LL, std::string("a.png")));
    EXPECT_EQ(o.StartLevel, 5);
    // An equals sign with nothing after it is refused, and so is a value given to a plain switch
    // such as --windowed.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--seed="}, {"--windowed=1"}, {"--help=yes"}, {"--bogus=3"}, {"--seed=x"}}) {
        TLaunchOptions b;
        EXPECT_FALSE(ParseCommandLine(args, b, error)) << args[0];
    }
}

TEST(CommandLine, HelpExplainsEveryOptionTheParserTakes) {
    const std::string help = HelpText();
    // The keys are the placeholders as the help prints them, each with a value the parser accepts.
    // An option with a new placeholder needs an entry here, or the test stops at the lookup below.
    const std::map<std::string, std::string> sample = {
        {"N", "3"},          {"DIR", "d"},           {"I-LL", "1-02"},          {"NAME", "gsMenu"},
        {"FILE", "f"},       {"TICK:FILE.png", "1:a.png"}, {"TICK:FILE.json", "1:s.json"}};
    for (const TOptionHelp& h : OptionHelp()) {
        // The leading line break makes the name match only at the start of a line, not inside
        // another option's text. Value is an empty string, not null, for a switch, which is why
        // its first character is tested.
        SCOPED_TRACE(h.Name);
        // One line of its own, with its text.
        const std::string head = std::string("\n  ") + h.Name + (*h.Value ? std::string(" ") + h.Value : "");
        const std::size_t at = help.find(head);
        ASSERT_NE(at, std::string::npos);
        // The search position is that of the line break itself, so the line starts one further on.
        const std::string line = help.substr(at + 1, help.find('\n', at + 1) - at - 1);
        EXPECT_NE(line.find(h.Text), std::string::npos);
        EXPECT_GT(std::string(h.Text).size(), 10u);
        // And the parser takes it, both ways of giving a value.
        std::vector<std::string> args = {"--headless", "--ticks", "1"};
        // The base arguments make --headless valid by giving it ticks. When --ticks is the option
        // under test, the base leaves it out so that it is not given twice.
        if (std::string(h.Name) == "--ticks") args = {"--headless"};
        std::vector<std::string> inlineArgs = args;
        args.push_back(h.Name);
        if (*h.Value) {
            ASSERT_TRUE(sample.count(h.Value)) << h.Value;
            args.push_back(sample.at(h.Value));
            inlineArgs.push_back(std::string(h.Name) + "=" + sample.at(h.Value));
        } else {
            // A switch has no value to attach, so both argument lists come out the same.
            inlineArgs.push_back(h.Name);
        }
        TLaunchOptions a, b;
        std::string error;
        EXPECT_TRUE(ParseCommandLine(args, a, error)) << error;
        EXPECT_TRUE(ParseCommandLine(inlineArgs, b, error)) << error;
    }
}

TEST(InputScript, EventsCommentsAndErrors) {
    std::vector<TInputEvent> events;
    std::string error;
    ASSERT_TRUE(ParseInputScript("# start\n"
                                 "10 click 400 300\n"
                                 "10 key ESC   # two on one tick\n"
                                 "\n"
                                 "12 type HELLO WORLD \n"
                                 "13 button PlayButton\n"
                                 "14 rclick 1 2\n"
                                 "15 key SHIFT+TAB\n"
                                 "16 pad dpup\n"
                                 "17 pad axis -0.5 1\n"
                                 "18 pad hold a\n",
                                 events, error))
        << error;
    // Eleven lines give nine events: the comment line and the blank one produce none.
    ASSERT_EQ(events.size(), 9u);
    EXPECT_EQ(events[5].Text, "SHIFT+TAB");
    EXPECT_EQ(events[6].What, TInputEvent::Kind::Pad);
    // A bare pad button is stored as a tap, spelled out to stand beside hold.
    EXPECT_EQ(events[6].Text, "tap dpup");
    EXPECT_EQ(events[7].Text, "axis");
    EXPECT_DOUBLE_EQ(events[7].AxisX, -0.5);
    EXPECT_DOUBLE_EQ(events[7].AxisY, 1.0);
    EXPECT_EQ(events[8].Text, "hold a");
    EXPECT_EQ(events[0].What, TInputEvent::Kind::Click);
    EXPECT_EQ(events[0].X, 400);
    EXPECT_EQ(events[1].Text, "ESC");
    EXPECT_EQ(events[1].Tick, 10);
    // The blank at the end of the line is dropped, while the one between the words stays.
    EXPECT_EQ(events[2].Text, "HELLO WORLD");
    EXPECT_EQ(events[3].What, TInputEvent::Kind::Button);
    // Skipped lines still count, so the number fits what an editor shows.
    EXPECT_EQ(events[4].Line, 7);
    // Numbers that do not fit must be refused, not wrapped: -3000000000 is beyond 32 bits and the
    // twenty-digit one beyond 64. A pad axis accepts -0.5 and 1 above but not 2.
    for (const char* bad : {"x click 1 2", "5 click 1", "5 jump", "5 key F10", "5 type", "5 move 1 2 3",
                            "5 click 46341 0", "5 press 0 -3000000000", "5 move 99999999999999999999 1", "5 key SHIFT",
                            "5 pad", "5 pad z", "5 pad hold", "5 pad axis 2 0", "5 pad axis 0 x", "5 pad a b"}) {
        std::vector<TInputEvent> e;
        EXPECT_FALSE(ParseInputScript(bad, e, error)) << bad;
    }
}

TEST(Json, DumpsNestedValuesAndEscapes) {
    TJson j = TJson::Object();
    j["a"] = 1;
    j["b"] = "q\"\n";
    j["a"] = 2.5;  // replaced, keeps its place
    TJson list = TJson::Array();
    list.Push(true);
    list.Push(nullptr);
    j["c"] = list;
    // Even with an indent of 0 the text ends in a line break, and list items are separated by a
    // comma and a blank.
    EXPECT_EQ(j.Dump(0), "{\"a\":2.5,\"b\":\"q\\\"\\n\",\"c\":[true, null]}\n");
}

// Names read from files may hold any byte; the state stays valid UTF-8.
TEST(Json, StringsAreAlwaysValidUtf8) {
    // The expected texts include the quotes that the dump adds. Each byte that is not part of a
    // valid sequence is escaped on its own, so three bad bytes give three escapes.
    const struct {
        std::string In, Out;
    } cases[] = {
        {"K\xC3\xA9M", "\"K\xC3\xA9M\""},           // well-formed: kept
        {"K\xE9M", "\"K\\u00e9M\""},                 // a lone Latin-1 byte
        {"\xC3", "\"\\u00c3\""},                     // cut short
        {"\xED\xA0\x80", "\"\\u00ed\\u00a0\\u0080\""},  // a surrogate
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},  // four bytes
    };
    for (const auto& c : cases) {
        TJson j = c.In;
        EXPECT_EQ(j.Dump(0), c.Out + "\n") << c.In;
    }
}

namespace {
// Code stays -1 unless the game exited by itself, so a crash cannot look like one of its exit
// codes.
struct ProcessResult {
    int Code = -1;
    std::string Err;
};

// Runs the game to its end and returns the exit code with the error text. The arguments reach the
// shell unquoted, so the paths in them must hold no blanks.
ProcessResult RunGame(const std::string& args) {
    TempDir errDir;
    // Str() is joined directly to a file name here and in the tests below, so it has to end with a
    // separator.
    const std::string errFile = errDir.Str() + "err.txt";
    // The two variables choose SDL drivers that need neither a display nor a sound device, which
    // lets the test run on a machine without them.
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(QUINTAVO_BUILD_DIR) +
                            "/quintavo " + args + " 2>" + errFile;
    ProcessResult r;
    const int status = std::system(cmd.c_str());
    r.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.Err = ss.str();
    return r;
}

// A file that cannot be opened gives an empty string, so the searches in the tests fail instead of
// throwing.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

TEST(GameBinary, HeadlessRunWritesScreenshotsAndState) {
    TempDir content, save, out;
    spine_test::MakeStartupContent(content.Path);
    // The click on tick 5 comes while the first logo fades in, and the logo moves on once it is
    // fully visible, on frame 43. Left alone it would stay until frame 67, so the state at tick 44
    // tells the two apart.
    std::ofstream(out.Path / "in.txt") << "5 click 10 10\n30 click 10 10\n";
    const ProcessResult r = RunGame("--headless --seed 1 --save-dir " + save.Str() + " --content-dir " + content.Str() +
                          " --ticks 200 --input " + out.Str() + "in.txt --screenshot-at 20:" + out.Str() +
                          "a.png --state-at 44:" + out.Str() + "s.json --state-at 200:" + out.Str() + "t.json");
    ASSERT_EQ(r.Code, 0) << r.Err;
    // The size limit rules out an empty or cut-off file; a missing one makes file_size throw,
    // which fails the test too.
    EXPECT_TRUE(fs::file_size(out.Path / "a.png") > 1000);
    const std::string s44 = ReadText(out.Path / "s.json");
    EXPECT_NE(s44.find("\"tick\": 44"), std::string::npos);
    EXPECT_NE(s44.find("\"current\": 2"), std::string::npos);  // the click moved on to logo 2
    EXPECT_NE(ReadText(out.Path / "t.json").find("\"scene\": \"gsSplash\""), std::string::npos);
    EXPECT_TRUE(fs::exists(save.Path / "Options.dat"));
}

TEST(GameBinary, UsageErrorsAndMissingContent) {
    // Exit code 2 stands for a wrong command line, while a start that fails later gives 1.
    EXPECT_EQ(RunGame("--no-such-flag").Code, 2);
    TempDir save;
    const ProcessResult r = RunGame("--headless --ticks 3 --content-dir " + save.Str() + "nowhere --save-dir " + save.Str() + "s");
    EXPECT_EQ(r.Code, 1);
    EXPECT_NE(r.Err.find("content"), std::string::npos);
    // The missing content has to be noticed before the save folder is made, so a failed start
    // leaves nothing behind.
    EXPECT_FALSE(fs::exists(save.Path / "s"));
}

TEST(GameBinary, SecondGameOnTheSameSaveFolderStops) {
    TempDir content, save;
    spine_test::MakeStartupContent(content.Path);
    // The first game keeps running in the background while the second starts.
    const std::string first = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(QUINTAVO_BUILD_DIR) +
                              "/quintavo --headless --ticks 400000000 --content-dir " + content.Str() +
                              " --save-dir " + save.Str() + " & echo $!";
    // The shell starts the game in the background, prints its process id through the pipe and
    // ends.
    FILE* p = popen(first.c_str(), "r");
    ASSERT_NE(p, nullptr);
    long pid = 0;
    ASSERT_EQ(std::fscanf(p, "%ld", &pid), 1);
    // This waits for the shell alone, not for the game, which goes on running.
    pclose(p);
    // Wait until it holds its lock.
    for (int i = 0; i < 200 && !fs::exists(save.Path / "Options.dat"); ++i) {
        // 10 ms a round, so at most 200 rounds or about 2 seconds. Options.dat in the save folder
        // is the sign that the first game has got that far.
        struct timespec ts{0, 10 * 1000 * 1000};
        nanosleep(&ts, nullptr);
    }
    const ProcessResult second = RunGame("--headless --ticks 3 --content-dir " + content.Str() + " --save-dir " + save.Str());
    EXPECT_NE(second.Code, 0);
    EXPECT_NE(second.Err.find("Application is already running."), std::string::npos);
    // Signal 0 delivers nothing and only asks whether the process exists.
    EXPECT_EQ(kill(static_cast<pid_t>(pid), 0), 0);  // the first still runs
    // The first game has to be stopped here, as its 400000000 ticks would keep it running long
    // after the test.
    kill(static_cast<pid_t>(pid), SIGTERM);
}
