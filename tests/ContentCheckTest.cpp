// The content tree beside the game must match the asset list: every file present in its folder
// with its extension, every picture cut evenly by its frame grid, listed frame sizes exact.
// The check is the content tool's own (`contentgen --out DIR --check LIST`).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Exit stays -1 when the tool could not be started or did not end by itself, so neither case can
// pass for the verdicts 0 and 1 that the tests compare with.
struct CheckResult {
    int Exit = -1;
    std::string Output;
};

// The command goes through a shell, so both paths are quoted to survive spaces. The trailing 2>&1
// puts the error stream into the same pipe, because popen reads only standard output and the tests
// search Output for the reported faults.
CheckResult RunCheck(const fs::path& out, const fs::path& tsv) {
    const std::string cmd = std::string("\"") + QUINTAVO_BUILD_DIR + "/tools/contentgen\" --out \"" + out.string() +
                            "\" --check \"" + tsv.string() + "\" 2>&1";
    CheckResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.Output += buf;
    // pclose waits for the tool and returns a wait status, not the exit code; the code has to be
    // unpacked, and only when the process exited normally.
    const int status = pclose(p);
    r.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The check reads only the signature and the header chunk of a PNG file.
void WritePng(const fs::path& file, int w, int h) {
    fs::create_directories(file.parent_path());
    // Bytes not listed here are zero. Width goes to offset 16 and height to offset 20.
    unsigned char d[33] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int i = 0; i < 4; ++i) {
        // Both sizes are stored with the high byte first: a width of 300 becomes 0, 0, 1, 44.
        d[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
        d[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
    }
    d[24] = 8;
    d[25] = 6;
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // tool is started.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(d), sizeof d);
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class ContentCheckTool : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() /
               ("quintavo_check_" + std::to_string(getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that died before TearDown may have left a folder of the same name, since process
        // ids come round again.
        fs::remove_all(root);
        fs::create_directories(root);
        tsv = root / "assets.tsv";
    }
    void TearDown() override { fs::remove_all(root); }
    // Each call replaces the whole list, because the file is opened for writing afresh. A row
    // brings its own line end and keeps its empty cells as tabs, or later columns would shift.
    void List(const std::string& rows) {
        WriteFile(tsv, "kind\tfolder\tname\text\tcols\trows\tframe_w\tframe_h\tnote\n" + rows);
    }
    fs::path root, tsv;
};

}  // namespace

TEST(ContentCheck, BuildTreeMatchesTheAssetList) {
    const auto r = RunCheck(QUINTAVO_BUILD_DIR, fs::path(QUINTAVO_SOURCE_DIR) / "content" / "assets.tsv");
    EXPECT_EQ(r.Exit, 0) << r.Output;
}

TEST_F(ContentCheckTool, AcceptsAMatchingTree) {
    // Strip has 3 columns of 10 and 2 rows of 20, hence the 30x40 picture below. Free lists no
    // frame size, so its 17x9 passes, and Extra is never written.
    List("image\tImages\tStrip\tpng\t3\t2\t10\t20\tnote\n"
         "image\tImages\tFree\tpng\t1\t1\t\t\tsize not listed\n"
         "sound\tSounds\tPop\togg\t\t\t\t\t\n"
         "text\tTexts\tExtra\ttxt\t\t\t\t\tOPTIONAL: may be missing\n");
    WritePng(root / "Images/Strip.png", 30, 40);
    WritePng(root / "Images/Free.png", 17, 9);
    WriteFile(root / "Sounds/Pop.ogg", "x");
    const auto r = RunCheck(root, tsv);
    EXPECT_EQ(r.Exit, 0) << r.Output;
}

TEST_F(ContentCheckTool, ReportsEachKindOfFault) {
    struct Case {
        const char* what;
        const char* row;
        const char* file;  // written relative to the root; nullptr = nothing
        int w, h;
        const char* expect;
    };
    // The numbers fail in one way per row: 50 pixels do not split into 6 columns, while 90 split
    // into 2 gives 45 where the row lists 46.
    const Case cases[] = {
        {"missing picture", "image\tImages\tA\tpng\t1\t1\t\t\t\n", nullptr, 0, 0, "missing Images/A.png"},
        {"wrong folder", "image\tImages\tB\tpng\t1\t1\t\t\t\n", "Images/Menu/B.png", 5, 5, "Images/Menu/B.png"},
        {"wrong extension", "image\tImages\tC\tjpg\t1\t1\t\t\t\n", "Images/C.png", 5, 5, "Images/C.png"},
        {"grid does not divide", "image\tImages\tD\tpng\t6\t1\t\t\t\n", "Images/D.png", 50, 10, "not divided"},
        {"frame size differs", "image\tImages\tE\tpng\t2\t1\t46\t46\t\n", "Images/E.png", 90, 46, "frames are 45x46"},
        {"missing sound", "sound\tSounds\tF\togg\t\t\t\t\t\n", nullptr, 0, 0, "missing Sounds/F.ogg"},
        {"missing level", "level\tLevels\t1-01\tfll\t\t\t\t\t\n", nullptr, 0, 0, "missing Levels/1-01.fll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share one root, so a picture left by the previous case must not affect this one's
        // result. No case writes outside Images.
        fs::remove_all(root / "Images");
        List(c.row);
        if (c.file) WritePng(root / c.file, c.w, c.h);
        const auto r = RunCheck(root, tsv);
        EXPECT_EQ(r.Exit, 1) << r.Output;
        EXPECT_NE(r.Output.find(c.expect), std::string::npos) << r.Output;
    }
}

TEST_F(ContentCheckTool, ReadsJpegSizes) {
    // A tiny baseline JPEG header: SOI, then SOF0 with height 600 and width 800.
    const unsigned char jpg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11,
                                 0x08, 0x02, 0x58, 0x03, 0x20, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01,
                                 0x03, 0x11, 0x01, 0xFF, 0xD9};
    // An output stream does not create folders, so this has to come before the file is opened.
    fs::create_directories(root / "Images/LateLoad");
    std::ofstream(root / "Images/LateLoad/BG.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpg), sizeof jpg);
    List("image\tImages/LateLoad\tBG\tjpg\t1\t1\t800\t600\t\n");
    EXPECT_EQ(RunCheck(root, tsv).Exit, 0);
    // The picture stays as it was and only the listed size changes, so the failure must come from
    // comparing the two.
    List("image\tImages/LateLoad\tBG\tjpg\t1\t1\t640\t480\t\n");
    const auto r = RunCheck(root, tsv);
    EXPECT_EQ(r.Exit, 1);
    EXPECT_NE(r.Output.find("frames are 800x600"), std::string::npos) << r.Output;
}
