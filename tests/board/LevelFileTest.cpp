// The level record, its checks, the source form and the compiled level files.
#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "BoardTestKit.h"
#include "core/GeneralRoutines.h"

namespace fs = std::filesystem;

namespace {
// The caller owns the folder and removes it at the end of the test. A failed ASSERT returns
// earlier and leaves it on disk.
fs::path TempDir() {
    // Tests run side by side: every call gets a folder of its own.
    std::random_device rd;
    fs::path d = fs::temp_directory_path() /
                 ("quintavo_levels_" + std::to_string(::getpid()) + "_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(d);
    return d;
}
// Writes four bytes, lowest first, so -5 becomes FB FF FF FF. The bytes must already exist, as
// nothing is resized here.
void PutI32(TBytes& b, std::size_t off, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}
// The reverse of PutI32. The top byte is made unsigned before its shift, because 128 or more
// shifted by 24 does not fit a signed int.
std::int32_t I32At(const TBytes& b, std::size_t off) {
    return static_cast<std::int32_t>(b[off] | (b[off + 1] << 8) | (b[off + 2] << 16) | (static_cast<std::uint32_t>(b[off + 3]) << 24));
}
}  // namespace

// Pins the binary layout that level files depend on. Cells start at byte 4, take 20 bytes each and
// run column by column, so cell (x, y) begins at 4 + ((x - 1) * 10 + y - 1) * 20. Moving a field
// breaks every level file already compiled.
TEST(LevelFile, FieldsSitAtTheirOffsets) {
    TLevelRecord rec;
    rec.Objective = TGameObjective::goSpiderHunt;
    rec.Board(2, 1).LockerColor = 3;
    rec.Board(1, 2).DropOffset = 7;
    rec.Board(10, 10).ObjectKind = TTileObjectKind::okUnused;
    rec.Board(3, 4).WormTime = 1234;
    rec.LockerFrames(1, 2) = true;
    rec.FruitKindCount = 6;
    rec.TimeLimit = 150;
    rec.ShuffleFillCount = 77;
    rec.OneHammerEveryProb = 13;
    rec.MaxHammersOnBoard = 9;
    rec.OneAerosolEveryProb = 21;
    rec.FruitTargets[3] = 5;  // plums
    // Four different bytes in the first value show the byte order: 2200 must hold the low 4 and
    // 2203 the high 1.
    rec.BossValues = {0x01020304, 2, 3, 4, 5, 6, 7};
    rec.FlowerSlots = 4;
    rec.OneWebEveryProb = 33;
    rec.LevelKind = TLevelKind::lkChallenge;
    const TBytes b = EncodeLevelRecord(rec);
    ASSERT_EQ(b.size(), 2276u);
    EXPECT_EQ(b[0], 6);
    EXPECT_EQ(b[4 + 10 * 20 + 1], 3);                 // (2, 1): a whole column is 200 bytes
    EXPECT_EQ(I32At(b, 4 + 20 + 16), 7);              // (1, 2) DropOffset
    EXPECT_EQ(b[4 + 99 * 20], 4);                      // (10, 10) kind
    EXPECT_EQ(I32At(b, 4 + (2 * 10 + 3) * 20 + 8), 1234);
    // The frames take one byte a cell in the same column order, so (1, 2) is the second one. A
    // hundred of them from 2004 end just before the fruit kinds at 2104.
    EXPECT_EQ(b[2004 + 1], 1);
    EXPECT_EQ(I32At(b, 2104), 6);
    EXPECT_EQ(I32At(b, 2108), 150);
    EXPECT_EQ(I32At(b, 2112), 77);
    EXPECT_EQ(I32At(b, 2136), 13);
    EXPECT_EQ(b[2152], 9);
    EXPECT_EQ(I32At(b, 2164), 21);
    EXPECT_EQ(I32At(b, 2184), 5);
    EXPECT_EQ(b[2200], 4);
    EXPECT_EQ(b[2203], 1);
    // Seven boss values of four bytes start at 2200, so the last one sits at 2200 + 6 * 4 = 2224.
    EXPECT_EQ(I32At(b, 2224), 7);
    EXPECT_EQ(I32At(b, 2228), 4);
    EXPECT_EQ(I32At(b, 2252), 33);
    EXPECT_EQ(b[2272], 2);
    // The round trip also covers the fields that have no offset check above.
    EXPECT_EQ(DecodeLevelRecord(b), rec);
}

TEST(LevelFile, UnplayableFilesAreRefusedWithAMessageNamingThem) {
    const fs::path dir = TempDir();
    // Damage spoils the encoded bytes of a good record, and Words is a piece of the message the
    // reader must then give. Cell offsets follow the column order: index 55 is column 6, row 6,
    // hence (6, 6).
    struct Case { const char* Name; std::function<void(TBytes&)> Damage; const char* Words; };
    const Case cases[] = {
        {"kinds0", [](TBytes& b) { b[2104] = 0; }, "FruitKindCount 0"},
        {"kinds7", [](TBytes& b) { b[2104] = 7; }, "FruitKindCount 7"},
        {"color0", [](TBytes& b) { b[4 + 1] = 0; }, "LockerColor 0"},
        {"color4", [](TBytes& b) { b[4 + 55 * 20 + 1] = 4; }, "LockerColor 4 is outside 1..3 at (6, 6)"},
        {"kind9", [](TBytes& b) { b[4 + 20 * 3] = 9; }, "unknown ObjectKind 9"},
        {"objective", [](TBytes& b) { b[0] = 7; }, "objective"},
        {"short", [](TBytes& b) { b.resize(2000); }, "too short"},
        // Numbers that would never time out or would overflow the clock, the tube or the boss.
        {"time0", [](TBytes& b) { PutI32(b, 2108, 0); }, "TimeLimit 0 is outside 1..3600"},
        {"timeNeg", [](TBytes& b) { PutI32(b, 2108, -5); }, "TimeLimit -5"},
        {"timeMax", [](TBytes& b) { PutI32(b, 2108, 2147483647); }, "TimeLimit 2147483647"},
        {"absorb", [](TBytes& b) { PutI32(b, 2212, 2147483647); }, "BossOneAbsorbedTime 2147483647"},
        {"prob", [](TBytes& b) { PutI32(b, 2156, -1); }, "OneMagicKeyEveryProb -1"},
        {"worm", [](TBytes& b) { PutI32(b, 4 + 44 * 20 + 8, -3); }, "WormTime -3 is outside 0..1000000 at (5, 5)"},
    };
    TLevelRecord good;
    good.Board(5, 5).LockerColor = 2;
    for (const Case& c : cases) {
        // Encoded afresh for every case, so each file carries one fault and the message can only
        // be about that one.
        TBytes bytes = EncodeLevelRecord(good);
        c.Damage(bytes);
        const fs::path file = dir / (std::string(c.Name) + ".fll");
        ASSERT_TRUE(WriteFileAtomic(file.string(), bytes));
        TLevelRecord rec;
        // A mark no readable level could leave behind, since time limits start at 1. If it is
        // still there after the refusal, the reader did not touch the record.
        rec.TimeLimit = -1;
        std::string error;
        EXPECT_FALSE(ReadLevelFile(file.string(), rec, error)) << c.Name;
        EXPECT_NE(error.find(c.Words), std::string::npos) << error;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_EQ(rec.TimeLimit, -1);  // the record is left as it was
    }
    std::string error;
    TLevelRecord rec;
    EXPECT_FALSE(ReadLevelFile((dir / "none.fll").string(), rec, error));
    EXPECT_EQ(error, "Level file not found: " + (dir / "none.fll").string());
    // A hole may hold any colour: it is never drawn.
    TBytes bytes = EncodeLevelRecord(good);
    // Turns cell (1, 1) into a hole (kind 4) with colour 0, the same colour that is refused above
    // on a cell that is not a hole.
    bytes[4] = 4;
    bytes[5] = 0;
    ASSERT_TRUE(WriteFileAtomic((dir / "hole.fll").string(), bytes));
    EXPECT_TRUE(ReadLevelFile((dir / "hole.fll").string(), rec, error)) << error;
    fs::remove_all(dir);
}

TEST(LevelFile, ARefusedLevelLeavesTheSessionWhereItWas) {
    TBoardHarness h;
    const TBoardData before = BoardFrom(Stripes());
    h.Load(before);
    const fs::path dir = TempDir();
    TBytes bytes = EncodeLevelRecord(TLevelRecord{});
    // Nine fruit kinds are too many, so the record is refused by its checks although its size is
    // right.
    bytes[2104] = 9;
    WriteFileAtomic((dir / "bad.fll").string(), bytes);
    TLevelRecord rec;
    std::string error;
    // The level has to be checked before the session changes anything; otherwise the player would
    // be left with a half-loaded board.
    EXPECT_FALSE(h.Session->StartLevel((dir / "bad.fll").string(), rec, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(h.Board().BoardData(), before);
    EXPECT_TRUE(h.Board().CanDraw);
    fs::remove_all(dir);
}

TEST(LevelSource, ErrorsNameTheLine) {
    struct Case { const char* Text; const char* Words; };
    // A frame over a hole could never be cleared.
    std::string holeFrame = "board\n" + std::string("1111#11111\n");
    for (int y = 2; y <= 10; ++y) holeFrame += "1111111111\n";
    // The f stands in column 5 of the first row, right over the # of the board grid.
    holeFrame += "frames\n....f.....\n";
    for (int y = 2; y <= 10; ++y) holeFrame += "..........\n";
    // The first case points into holeFrame, so that string must stay alive and unchanged while the
    // cases are in use.
    const Case cases[] = {
        {holeFrame.c_str(), "a frame lies on a hole at (5, 1)"},
        {"fruit_kinds 5\nboard\n1111111111\n", "grid has only 1 rows"},
        {"board\n111111111\n", "line 2: a row of the board grid needs 10 cells"},
        {"colour 3\n", "line 1: unknown field colour"},
        {"time_limit soon\n", "whole number"},
        {"objective Everything\n", "unknown objective"},
        {"fruit_kinds 5\n", "board grid is missing"},
        {"max_hammers 300\n", "0..255"},
    };
    for (const Case& c : cases) {
        TLevelRecord rec;
        std::string error;
        EXPECT_FALSE(ParseLevelSource(c.Text, rec, error)) << c.Text;
        EXPECT_NE(error.find(c.Words), std::string::npos) << error;
    }
}

// Goes from bytes to record to source text and back again. A field that the text form drops or
// rounds shows up as a difference in the bytes.
TEST(LevelSource, EveryCompiledLevelDecodesBackToTheSameBytes) {
    int files = 0;
    for (const char* folder : {"Levels", "TestLevels"}) {
        const fs::path dir = fs::path(QUINTAVO_BUILD_DIR) / folder;
        ASSERT_TRUE(fs::exists(dir)) << dir;
        // Every entry in the two folders is taken for a level, so a stray file there fails the
        // size check.
        for (const auto& e : fs::directory_iterator(dir)) {
            TBytes bytes;
            ASSERT_TRUE(ReadFileBytes(e.path().string(), bytes));
            ASSERT_EQ(bytes.size(), LevelRecordSize) << e.path();
            const TLevelRecord rec = DecodeLevelRecord(bytes);
            EXPECT_EQ(CheckLevelRecord(rec), "") << e.path();
            TLevelRecord again;
            std::string error;
            ASSERT_TRUE(ParseLevelSource(FormatLevelSource(rec, "x"), again, error)) << e.path() << ": " << error;
            EXPECT_EQ(EncodeLevelRecord(again), bytes) << e.path();
            ++files;
        }
    }
    // The campaign has 5 islands of 21 levels, which makes 105, and at least 8 test levels come on
    // top. This also catches folders that are empty.
    EXPECT_GE(files, 105 + 8);
}

TEST(LevelSource, TheCampaignIsCompleteAndPlayable) {
    TBoardHarness h;
    int objectives[7] = {};
    for (int island = 1; island <= 5; ++island) {
        bool onIsland[7] = {};
        for (int level = 1; level <= 21; ++level) {
            std::string file;
            {
                // The scope puts the play settings back at the end of this block, so the changed
                // LevelsFolder is used for the file name only.
                TPlaySettingsScope keep;
                LevelsFolder = std::string(QUINTAVO_BUILD_DIR) + "/Levels/";
                file = GetLevelFileName(island, level);
            }
            TLevelRecord rec;
            std::string error;
            ASSERT_TRUE(ReadLevelFile(file, rec, error)) << error;
            ++objectives[Ord(rec.Objective)];
            onIsland[Ord(rec.Objective)] = true;
            // The boss closes every island; from the second island on, level 11 is its bonus stage.
            EXPECT_EQ(rec.Objective == TGameObjective::goBeatMonster, level == 21) << file;
            // Comparing two truth values checks both directions: a bonus stage anywhere else
            // fails, and so does a level 11 without one from island 2 on.
            EXPECT_EQ(rec.Objective == TGameObjective::goBonusStage, island >= 2 && level == 11) << file;
            // The fruit kind count is a global setting, so it is loaded along with each board
            // before the board is asked for moves.
            h.Load(rec.Board, rec.FruitKindCount);
            EXPECT_FALSE(h.Board().HasAnyGroup(rec.Board)) << file;
            EXPECT_TRUE(h.Board().HasMoves()) << file;
            // From here on each objective must come with something to do; a goal of zero would
            // leave the level with nothing to reach.
            if (rec.Objective == TGameObjective::goClearTiles) {
                EXPECT_GT(CountMarked(rec.LockerFrames), 0) << file;
            }
            if (rec.Objective == TGameObjective::goTargetFruits) {
                EXPECT_GT(rec.FruitCountTarget, 0) << file;
            }
            if (rec.Objective == TGameObjective::goSpiderHunt) {
                EXPECT_GT(rec.TargetSpidersToHunt, 0) << file;
            }
            if (rec.Objective == TGameObjective::goBeatMonster) {
                EXPECT_GT(rec.BossValues[0], 0) << file;
            }
        }
        // Every board objective comes back on every island.
        for (int o : {0, 1, 3, 4, 6}) EXPECT_TRUE(onIsland[o]) << "island " << island << " objective " << o;
    }
    // Objective 2 is not asked of every island above, but it must turn up at least once in the
    // whole campaign.
    for (int o : {0, 1, 2, 3, 4, 6}) EXPECT_GT(objectives[o], 0) << o;
}

// The flags gather over all test levels, so no single level has to show everything. Losing the
// only level with some feature fails here.
TEST(LevelSource, TestLevelsCoverEveryObjectiveAndBoardFeature) {
    bool objective[7] = {}, web = false, bomb = false, eating = false, eaten = false, hole = false, blank = false,
         opened = false, frame = false;
    for (const auto& e : fs::directory_iterator(fs::path(QUINTAVO_BUILD_DIR) / "TestLevels")) {
        TLevelRecord rec;
        std::string error;
        ASSERT_TRUE(ReadLevelFile(e.path().string(), rec, error)) << error;
        objective[Ord(rec.Objective)] = true;
        for (const auto& t : rec.Board.Cells) {
            web |= t.HasWeb;
            bomb |= t.HasFruitBomb;
            // Worm state 1 is a worm still eating and 2 a fruit already eaten.
            eating |= t.WormState == 1;
            eaten |= t.WormState == 2;
            hole |= t.ObjectKind == TTileObjectKind::okUnused;
            blank |= t.ObjectKind == TTileObjectKind::okTempBlank;
            opened |= t.ObjectKind == TTileObjectKind::okFruit;
        }
        frame |= CountMarked(rec.LockerFrames) > 0;
    }
    for (bool o : objective) EXPECT_TRUE(o);
    EXPECT_TRUE(web && bomb && eating && eaten && hole && blank && opened && frame);
}

TEST(LevelSource, TheFirstLessonBoardTakesItsFourSwaps) {
    TLevelRecord rec;
    std::string error;
    ASSERT_TRUE(ReadLevelFile(std::string(QUINTAVO_BUILD_DIR) + "/Levels/1-01.fll", rec, error)) << error;
    // The order matters: each swap is tried on the board the earlier ones left behind, and cell
    // (4, 4) is used twice.
    const TPoint swaps[4][2] = {{{5, 4}, {5, 5}}, {{4, 5}, {4, 4}}, {{5, 3}, {4, 3}}, {{4, 3}, {4, 4}}};
    for (std::uint64_t seed : {1u, 7u, 42u}) {
        Randomize(seed);
        TBoardHarness h;
        h.Session->PrepareBoard(rec);
        TGameBoard& b = h.Board();
        b.StartTutorialBoard();
        // With no group ready at the start, the first swap has to make its own.
        ASSERT_FALSE(b.HasAnyGroup(b.BoardData())) << seed;
        for (const auto& sw : swaps) {
            // The swap is legal and forms a group that holds one of its two cells.
            ASSERT_TRUE(b.IsSwapPair(sw[0], sw[1])) << seed;
            // Tried on a copy first, so the real board stays as it was until the clicks below.
            TBoardData c = b.BoardData();
            std::swap(c[sw[0]], c[sw[1]]);
            bool local = false;
            // Either of the two moved tiles may be the one that completes a group, so both are
            // tried.
            for (TPoint p : {sw[0], sw[1]}) {
                const TBoardTile& t = c[p];
                // Closed lockers are grouped by colour and opened cells by fruit, so the value to
                // search for depends on the kind.
                const TSimpleObjectArray g =
                    b.FindGroups(c, t.ObjectKind, t.ObjectKind == TTileObjectKind::okLocker ? t.LockerColor : t.FruitCode);
                local = local || g[sw[0]] || g[sw[1]];
            }
            EXPECT_TRUE(local) << "seed " << seed << " swap " << sw[0].X << "," << sw[0].Y;
            // Two clicks make the swap on the real board. It must settle before the next round,
            // which copies the board anew.
            b.TileClicked(sw[0]);
            b.TileClicked(sw[1]);
            h.Settle();
        }
    }
}
