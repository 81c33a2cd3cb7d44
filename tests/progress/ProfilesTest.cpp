// Player list, name entry, progress record and high-score table.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <type_traits>
#include <sys/wait.h>
#include <unistd.h>

#include "../SpineTestSupport.h"
#include "core/BinaryIO.h"
#include "core/GameFonts.h"
#include "core/GeneralRoutines.h"
#include "progress/HighScoresClass.h"
#include "progress/NameInputClass.h"
#include "progress/NameListClass.h"
#include "progress/SaveGuardClass.h"
#include "progress/SavedProgressClass.h"

using spine_test::TempDir;
namespace fs = std::filesystem;

namespace {
// Each slot is one length byte followed by its characters, so with 17-byte slots the second name
// has its length at byte 17 and its text from byte 18. Pass at most six names of at most 16
// characters: a longer one would run into the next slot's length byte.
TBytes NamesRecord(const std::vector<std::string>& slots) {
    TByteWriter w(TNameList::RecordSize);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Written raw, as a damaged or hand-edited file may hold anything.
        w.U8(i * TNameList::SlotSize, static_cast<std::uint8_t>(slots[i].size()));
        for (std::size_t c = 0; c < slots[i].size(); ++c) w.U8(i * TNameList::SlotSize + 1 + c, static_cast<std::uint8_t>(slots[i][c]));
    }
    return w.Data();
}

// Empty slots are returned too, as "", so a comparison with the result checks where the gaps are
// as well as which names are left. Slots count from 1.
std::vector<std::string> Names(const TNameList& l) {
    std::vector<std::string> out;
    for (int k = 1; k <= TNameList::SlotCount; ++k) out.push_back(l.Name(k));
    return out;
}

// Replaces whatever the file held, byte for byte. The stream closes as the function returns, so a
// read straight after it finds the data on disk.
void WriteBytes(const fs::path& p, const TBytes& data) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}
}  // namespace

// ---- the progress record ----------------------------------------------------------------------

TEST(SavedProgress, NewProfileIsZeroButForItsNineOnes) {
    const TBytes b = TSavedProgress::NewProfile().ToBytes();
    ASSERT_EQ(b.size(), 1360u);
    // The positions are gathered first and compared as one list. Together with the limit of 1 on
    // each byte, this proves that every listed byte is exactly 1 and all others are 0.
    std::vector<std::size_t> ones;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i] != 0) ones.push_back(i);
        EXPECT_LE(b[i], 1) << "byte " << i;
    }
    // Read against the offsets checked in the next test, 709 and 714 are the unlock flags of
    // islands 1 and 6, 724 to 740 the low bytes of the five last-level numbers, 1335 the shop page
    // and 1356 the tutorial switch.
    EXPECT_EQ(ones, (std::vector<std::size_t>{709, 714, 724, 728, 732, 736, 740, 1335, 1356}));
}

TEST(SavedProgress, EveryFieldSitsAtItsOffset) {
    // Most arrays are set at their last element and a few at their first, so the checks below pin
    // where an array ends or begins. IslandObjectsPlaced[49] at byte 657 means the array fills 608
    // to 657, right up to StoryIntroShown at 658.
    TSavedProgress p;
    // Islands and levels count from 1, with 30 levels to an island: (2 - 1) * 30 + (3 - 1) = 32,
    // and at four bytes a time the value lands at byte 128.
    p.SetBestTime(2, 3, 0x01020304);  // index 32
    p.TotalScore = -5;
    p.Money = 777;
    p.IslandObjectsPlaced[49] = true;
    p.StoryIntroShown = true;
    p.Reserved = {9, 8, 7, 6, 5};
    p.TrophiesEarned[19] = true;
    p.TrophyCounters[4] = 500;
    p.IslandsEntered[4] = true;
    p.SetIslandUnlocked(6, true);
    p.MissionAnnounced[0] = true;
    p.LastIsland = 3;
    p.SetLastLevelOf(5, 30);
    p.MagicKeys = 1;
    p.Brooms = 2;
    p.Aerosols = 3;
    p.BonusStageFlags[149] = 0xAB;
    // The last level of the last island has index 4 * 30 + 29 = 149. The cleared flags start at
    // byte 906, which puts this one at 1055, directly before PlantAnnounced.
    p.SetCleared(5, 30, true);
    p.PlantAnnounced[0] = true;
    p.MaxUnlockedToolKind = 3;
    p.ShopItemStates[127] = 1;
    p.ShopPage = 4;
    p.TutorialShown[19] = true;
    p.TutorialEnabled = true;
    p.GardenTipShown = true;
    p.ShopTipShown = true;
    p.SetRelaxedMode(TRelaxedMode::rmNo);
    const TBytes b = p.ToBytes();
    TByteReader r(b);
    EXPECT_EQ(r.I32(4 * 32), 0x01020304);
    EXPECT_EQ(r.I32(600), -5);
    EXPECT_EQ(r.I32(604), 777);
    EXPECT_EQ(b[657], 1);
    EXPECT_EQ(b[658], 1);
    EXPECT_EQ((std::vector<int>{b[659], b[660], b[661], b[662], b[663]}), (std::vector<int>{9, 8, 7, 6, 5}));
    EXPECT_EQ(b[683], 1);
    EXPECT_EQ(r.I32(700), 500);
    EXPECT_EQ(b[708], 1);
    EXPECT_EQ(b[714], 1);
    EXPECT_EQ(b[715], 1);
    EXPECT_EQ(r.I32(720), 3);
    EXPECT_EQ(r.I32(740), 30);
    EXPECT_EQ(r.I32(744), 1);
    EXPECT_EQ(r.I32(748), 2);
    EXPECT_EQ(r.I32(752), 3);
    EXPECT_EQ(b[905], 0xAB);
    EXPECT_EQ(b[1055], 1);
    EXPECT_EQ(b[1056], 1);
    EXPECT_EQ(b[1206], 3);
    EXPECT_EQ(b[1334], 1);
    EXPECT_EQ(b[1335], 4);
    EXPECT_EQ(b[1355], 1);
    EXPECT_EQ(b[1356], 1);
    EXPECT_EQ(b[1357], 1);
    EXPECT_EQ(b[1358], 1);
    // rmNo is stored as 2. A new profile has 0 in this byte, so its mode is a different value from
    // an explicit rmNo.
    EXPECT_EQ(b[1359], 2);
    // And every byte comes back: fields nobody owns yet travel unchanged.
    TSavedProgress back;
    ASSERT_TRUE(back.FromBytes(b));
    EXPECT_EQ(back, p);
    EXPECT_EQ(back.ToBytes(), b);
}

// The one field list behind both directions covers the record: every byte belongs to exactly
// one field, so a field left out (or two on one place) shows here before a save loses it.
TEST(SavedProgress, TheFieldListCoversEveryByteOnce) {
    // One counter for each byte of the record: 0 at the end means a gap between fields, 2 or more
    // means an overlap.
    std::vector<int> owners(TSavedProgress::RecordSize, 0);
    std::vector<std::size_t> outside;
    // Bytes beyond the record are noted in a list of their own, which keeps a wrong offset from
    // writing past the end of the counters and still makes the test fail.
    auto mark = [&](std::size_t off, std::size_t bytes) {
        for (std::size_t i = off; i < off + bytes; ++i) {
            if (i < owners.size()) ++owners[i];
            else outside.push_back(i);
        }
    };
    TSavedProgress p;
    TSavedProgress::ForEachField(p, [&](std::size_t off, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        // A plain number claims its own size and an array its element size times its length, so 20
        // flags claim 20 bytes. An enum is neither arithmetic nor has a value_type, so the field
        // list has to hand it over as a number for this to compile.
        if constexpr (std::is_arithmetic_v<T>) mark(off, sizeof(T));
        else mark(off, sizeof(typename T::value_type) * field.size());
    });
    std::vector<std::size_t> wrong;
    for (std::size_t i = 0; i < owners.size(); ++i)
        if (owners[i] != 1) wrong.push_back(i);
    EXPECT_EQ(wrong, std::vector<std::size_t>{}) << "bytes owned by no field or by two";
    EXPECT_EQ(outside, std::vector<std::size_t>{});
}

TEST(SavedProgress, ShortFilesAreCorruptedLongerOnesRead) {
    TempDir dir;
    const TSavedProgress defaults = TSavedProgress::NewProfile();
    TSavedProgress stored = defaults;
    stored.Money = 1234;
    TBytes full = stored.ToBytes();
    // The sizes stand on both sides of the limit of 1360 bytes. One byte less is already refused,
    // while a surplus byte is ignored.
    struct Case {
        std::size_t Size;
        TProgressReadResult Expected;
    } cases[] = {{0, TProgressReadResult::prCorrupted},
                 {1359, TProgressReadResult::prCorrupted},
                 {1360, TProgressReadResult::prRead},
                 {1361, TProgressReadResult::prRead}};
    for (const Case& c : cases) {
        TBytes data = full;
        // Cuts the record for the short cases and pads it with 0x55 for the long one, so the extra
        // byte is not a zero that could pass unnoticed.
        data.resize(c.Size, 0x55);
        const fs::path file = dir.Path / "P.sav";
        WriteBytes(file, data);
        TSavedProgress out;
        // A value found neither in the defaults nor in the file. Reading 0 afterwards shows that
        // the defaults were really copied into the result, not that it was left alone.
        out.Money = -1;
        // The file was written directly and has no backup beside it, so a short one gives
        // prCorrupted here and not prFromBackup.
        EXPECT_EQ(ReadProgressFile(file.string(), defaults, out), c.Expected) << c.Size;
        EXPECT_EQ(out.Money, c.Expected == TProgressReadResult::prRead ? 1234 : 0) << c.Size;
    }
    TSavedProgress out;
    EXPECT_EQ(ReadProgressFile((dir.Path / "NOBODY.sav").string(), defaults, out), TProgressReadResult::prMissing);
    EXPECT_EQ(out, defaults);
}

TEST(SavedProgress, ADamagedProfileIsKeptAsideAndItsBackupRead) {
    TempDir dir;
    const TSavedProgress defaults = TSavedProgress::NewProfile();
    const std::string path = (dir.Path / "KIM.sav").string();
    TSavedProgress stored = defaults;
    stored.Money = 99;
    // The very first save already leaves a backup equal to the profile, which the reads below
    // depend on.
    ASSERT_TRUE(WriteProgressFile(path, stored));
    TBytes whole;
    ASSERT_TRUE(ReadFileBytes(ProgressBackupPath(path), whole));
    EXPECT_EQ(whole, stored.ToBytes());
    // Two damages in a row: both damaged files stay, each under its own name.
    for (const char* kept : {".damaged", ".damaged.2"}) {
        // One byte short is enough to count as damaged. The file is written anew in each round
        // because the read before it moved the damaged one away.
        const TBytes cut(whole.begin(), whole.end() - 1);
        WriteBytes(path, cut);
        TSavedProgress out;
        std::string keptAs;
        EXPECT_EQ(ReadProgressFile(path, defaults, out, &keptAs), TProgressReadResult::prFromBackup);
        EXPECT_EQ(out.Money, 99);
        // The name ".damaged" is taken in the second round, so that copy gets ".damaged.2" and the
        // first one is not overwritten.
        EXPECT_EQ(keptAs, path + kept);
        TBytes back;
        ASSERT_TRUE(ReadFileBytes(keptAs, back));
        EXPECT_EQ(back, cut);
        // Reading from the backup does not put the profile back in place: the path stays empty
        // until something saves again.
        EXPECT_FALSE(fs::exists(path));
    }
    // With no backup either, the defaults come back and the damaged file is still kept.
    fs::remove(ProgressBackupPath(path));
    WriteBytes(path, TBytes(10, 1));
    TSavedProgress out;
    std::string keptAs;
    EXPECT_EQ(ReadProgressFile(path, defaults, out, &keptAs), TProgressReadResult::prCorrupted);
    EXPECT_EQ(out, defaults);
    // The numbering goes on from the copies already there, whether or not a backup could be read.
    EXPECT_EQ(keptAs, path + ".damaged.3");
}

// A save killed at any moment leaves the old profile or the new one, never a broken one.
TEST(SavedProgress, KilledWhileSavingNeverLeavesABrokenProfile) {
    TempDir dir;
    const std::string file = (dir.Path / "KIM.sav").string();
    // The two profiles differ in the score and in all 150 bonus flags, which lie far apart in the
    // record. A file mixing parts of both would therefore equal neither.
    TSavedProgress a = TSavedProgress::NewProfile();
    a.TotalScore = 111;
    a.BonusStageFlags.fill(0xA1);
    TSavedProgress b = a;
    b.TotalScore = 222;
    b.BonusStageFlags.fill(0xB2);
    // A whole profile must exist before the first child starts, or a kill before its first save
    // would leave nothing to read.
    ASSERT_TRUE(WriteProgressFile(file, a));
    for (int round = 0; round < 12; ++round) {
        // The child saves in an endless loop and so never returns into the test framework; only
        // the signal ends it. It alternates between the two profiles, beginning with b.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (long i = 0;; ++i) WriteProgressFile(file, i % 2 ? a : b);
        }
        // The wait grows from 2 ms in the first round to 2000 + 1500 * 11 = 18500 microseconds in
        // the last, so the kills fall at different points of a save.
        usleep(static_cast<useconds_t>(2000 + 1500 * round));
        kill(pid, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read, or a save still running could change it
        // meanwhile. The status then confirms that it died by the signal and did not stop earlier
        // by itself.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        TSavedProgress out;
        // prFromBackup would not do here: the profile itself has to be whole after each kill,
        // without help from its backup.
        ASSERT_EQ(ReadProgressFile(file, TSavedProgress::NewProfile(), out), TProgressReadResult::prRead) << round;
        EXPECT_TRUE(out == a || out == b) << round;
    }
}

// ---- the player list --------------------------------------------------------------------------

TEST(NameList, AddsTrimmedUpperCaseAndFindsItAgain) {
    TNameList list;
    list.AddName("  jane doe ");
    EXPECT_EQ(list.Name(1), "JANE DOE");
    EXPECT_TRUE(list.NameExists("jane doe"));
    EXPECT_TRUE(list.NameExists(" JANE DOE  "));
    EXPECT_FALSE(list.NameExists("JANE"));
    list.AddName("a very long name indeed");
    // The upper-cased name is cut after 16 characters, which here falls exactly at the end of a
    // word. The newly added name also becomes the current one.
    EXPECT_EQ(list.Name(2), "A VERY LONG NAME");
    EXPECT_EQ(list.ItemIndex(), 2);
    // Two slots are taken already, so P0 to P3 fill slots 3 to 6, and P4 and P5 are turned away
    // without disturbing the others.
    for (int i = 0; i < 6; ++i) list.AddName("P" + std::to_string(i));
    EXPECT_TRUE(list.IsFull());
    EXPECT_EQ(list.Name(6), "P3");  // the seventh found no slot
}

TEST(NameList, DeletingMovesLaterNamesUp) {
    TNameList list;
    for (const char* n : {"ANN", "BEN", "CY", "DOT", "ED"}) list.AddName(n);
    // With CY gone, DOT moves into slot 3 and the index stays there, now on the next name. Only
    // when the last name is deleted does the index have to step back, so that it does not rest on
    // an empty slot.
    list.SetItemIndex(3);
    list.DeleteCurrent();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"ANN", "BEN", "DOT", "ED", "", ""}));
    EXPECT_EQ(list.ItemIndex(), 3);
    list.SetItemIndex(4);  // the last of four
    list.DeleteCurrent();
    list.SetItemIndex(3);  // now the last of three
    list.DeleteCurrent();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"ANN", "BEN", "", "", "", ""}));
    EXPECT_EQ(list.ItemIndex(), 2);
    list.SetItemIndex(7);  // refused
    EXPECT_EQ(list.ItemIndex(), 2);
}

TEST(NameList, FileKeepsSixSlotsIn102Bytes) {
    TempDir dir;
    TNameList list;
    list.FileName = (dir.Path / "Names.dat").string();
    // With no list and no profiles in the folder there is nothing to rebuild from, so the answer
    // is lrMissing and the list is empty.
    EXPECT_EQ(list.LoadNames(), TLoadResult::lrMissing);
    EXPECT_TRUE(list.IsEmpty());
    list.AddName("ann");
    list.AddName("bo");
    ASSERT_TRUE(list.SaveNames());
    TBytes data;
    ASSERT_TRUE(ReadFileBytes(list.FileName, data));
    // Six slots of 17 bytes, a length and 16 characters each. The lengths checked below are
    // therefore at bytes 0, 17 and 34, and the 0 at 34 marks the third slot as empty.
    ASSERT_EQ(data.size(), 102u);
    EXPECT_EQ(data[0], 3);
    EXPECT_EQ(std::string(data.begin() + 1, data.begin() + 4), "ANN");
    EXPECT_EQ(data[17], 2);
    EXPECT_EQ(data[34], 0);
    TNameList again;
    again.FileName = list.FileName;
    again.LoadNames();
    EXPECT_EQ(Names(again), (std::vector<std::string>{"ANN", "BO", "", "", "", ""}));
}

TEST(NameList, AMissingOrShortListIsMadeFromTheProfilesInTheFolder) {
    TempDir dir;
    // Only the first three count as profiles. The others fail for a lower-case name, a dot inside
    // the name, or another ending. Three bytes are enough as content, since the list is made from
    // file names alone.
    for (const char* f : {"ZOE.sav", "ANN.sav", "BO 2.sav", "lower.sav", "A.B.sav", "Options.dat", "ANN.sav.bak"})
        WriteBytes(dir.Path / f, TBytes(3, 0));
    TNameList list;
    list.FileName = (dir.Path / "Names.dat").string();
    // In alphabetical order, though ZOE was created first.
    const std::vector<std::string> expected{"ANN", "BO 2", "ZOE", "", "", ""};
    EXPECT_EQ(list.LoadNames(), TLoadResult::lrRebuilt);
    EXPECT_EQ(Names(list), expected);
    // One byte short: the damaged file is kept aside and the list made the same way.
    TBytes cut = NamesRecord({"ANN", "KIM"});
    // KIM stands in the damaged list but has no profile in the folder, so the rebuilt list must
    // not contain it.
    cut.pop_back();
    WriteBytes(list.FileName, cut);
    EXPECT_EQ(list.LoadNames(), TLoadResult::lrRebuilt);
    EXPECT_EQ(Names(list), expected);
    ASSERT_EQ(list.DamagedCopy, list.FileName + ".damaged");
    TBytes back;
    ASSERT_TRUE(ReadFileBytes(list.DamagedCopy, back));
    EXPECT_EQ(back, cut);
}

TEST(NameList, NamesThatCannotBeFileNamesAreDroppedAndTheRestKept) {
    TNameList list;
    list.FromRecord(NamesRecord({"ANN", "../../ETC", "BEN", "A/B", "   ", "cy 2"}));
    // The names that stay close up over the dropped ones, and "cy 2" is raised to upper case on
    // the way in.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"ANN", "BEN", "CY 2", "", "", ""}));
    for (const char* bad : {"..", "A.B", "A\\B", "TAB\tX", "", "   ", "\xC3\xA9"}) EXPECT_FALSE(TNameList::IsSafeName(bad)) << bad;
    for (const char* good : {"A", "JANE DOE", "P1", " X "}) EXPECT_TRUE(TNameList::IsSafeName(good)) << good;
}

// ---- the name entry ---------------------------------------------------------------------------

TEST(NameInput, TakesSixteenUpperCaseLettersDigitsAndBlanks) {
    std::vector<std::string> sounds;
    // The sink is shared by the whole program and holds a reference to the local vector. It has to
    // be cleared at the end of the test, or a later sound would write into a vector that is gone.
    SetSoundSink([&sounds](const std::string& s) { sounds.push_back(s); });
    TNameInput in;
    int changes = 0, confirms = 0;
    in.OnEntryChange = [&changes](TComponent*) { ++changes; };
    in.OnEntryConfirmed = [&confirms](TComponent*) { ++confirms; };
    in.HandleChar(13);  // blank: no confirmation
    // Of these nine characters a, b, c, 9 and the blank are taken, which makes five changes.
    // Refused punctuation neither reports a change nor makes a sound.
    for (char c : std::string("ab,c.-!9 ")) in.HandleChar(c);
    EXPECT_EQ(in.Entry(), "ABC9 ");
    EXPECT_EQ(changes, 5);
    // Eleven more letters bring the entry from 5 to exactly 16 characters, still without a sound.
    // Only a letter that finds the entry full clicks.
    for (char c : std::string("defghijklmn")) in.HandleChar(c);
    EXPECT_EQ(in.Entry().size(), 16u);
    EXPECT_TRUE(sounds.empty());
    in.HandleChar('z');  // the 17th
    EXPECT_EQ(in.Entry(), "ABC9 DEFGHIJKLMN");
    EXPECT_EQ(sounds, (std::vector<std::string>{"Click"}));
    // 8 is backspace and 13 is Enter. The count of one confirmation also shows that Enter on the
    // blank entry at the start did nothing.
    in.HandleChar(8);
    EXPECT_EQ(in.Entry(), "ABC9 DEFGHIJKLM");
    in.HandleChar(13);
    EXPECT_EQ(confirms, 1);
    SetSoundSink(nullptr);
}

TEST(NameInput, CaretBlinksAndOnlyTheTailIsShown) {
    TNameInput in;
    in.MaxPrintEntryPixelLength = 60;
    in.SetEntry("ABCDEFGHIJ");
    in.Tick();
    // The caret is a bar of its own, never a letter of the shown text.
    const std::string tail = in.DisplayText();
    ASSERT_FALSE(tail.empty());
    EXPECT_EQ(tail.find('|'), std::string::npos);
    EXPECT_LT(tail.size(), 10u);
    // The text is cut from the front, so the letters typed last stay in view.
    EXPECT_EQ(std::string("ABCDEFGHIJ").substr(10 - tail.size()), tail);
    // 350 ms: the caret goes on the 12th tick (12 x 30 = 360) and comes back on the 24th.
    for (int i = 2; i <= 11; ++i) in.Tick();
    EXPECT_TRUE(in.CaretVisible());
    in.Tick();
    EXPECT_FALSE(in.CaretVisible());
    EXPECT_EQ(in.DisplayText(), tail);
    for (int i = 13; i <= 24; ++i) in.Tick();
    EXPECT_TRUE(in.CaretVisible());
}

TEST(NameInput, CaretStandsJustAfterTheLastLetter) {
    TNameInput in;
    in.Left = 184;
    for (const char* entry : {"", "M", "MIRA", "MIRA  ", "WWWW"}) {
        in.SetEntry(entry);
        in.Tick();
        // The first letter's cell is centred on Left: the text starts half a cell earlier.
        const int textStart = in.Left - 10;
        // Measured on the text as displayed, so the trailing blanks of "MIRA  " are included. The
        // caret may stand at most 4 pixels beyond that end and never before it.
        const int textEnd = textStart + TextWidth(in.FontKind, in.DisplayText(), 0, 1.0);
        EXPECT_GE(in.CaretX(1.0), textEnd) << '"' << entry << '"';
        EXPECT_LE(in.CaretX(1.0), textEnd + 4) << '"' << entry << '"';
    }
}

// ---- the high-score table ---------------------------------------------------------------------

namespace {
// Rows go in at places 1, 2, 3 and so on as given, without ranking, so the caller must list them
// from best to worst.
void Fill(THighScores& t, std::initializer_list<std::pair<const char*, int>> rows) {
    int n = 1;
    for (auto [name, score] : rows) t.SetEntry(n++, {name, score});
}
std::vector<std::pair<std::string, int>> Rows(const THighScores& t) {
    std::vector<std::pair<std::string, int>> out;
    for (int n = 1; n <= 5; ++n) out.emplace_back(t.Entry(n).Name, t.Entry(n).Score);
    return out;
}
}  // namespace

TEST(HighScores, SubmitRanksOnceByNameAndOnlyOnStrictlyBetterScores) {
    using R = std::vector<std::pair<std::string, int>>;
    THighScores t;
    Fill(t, {{"AL", 900}, {"BO", 500}, {"CY", 500}, {"DI", 300}, {"ED", 100}});
    // An equal score ranks behind those already there: 500 lands below CY, and ED drops out of the
    // five rows.
    t.SubmitScore("newbie", 500);
    EXPECT_EQ(Rows(t), (R{{"AL", 900}, {"BO", 500}, {"CY", 500}, {"NEWBIE", 500}, {"DI", 300}}));
    t.SubmitScore("Newbie", 400);
    EXPECT_EQ(Rows(t), (R{{"AL", 900}, {"BO", 500}, {"CY", 500}, {"NEWBIE", 500}, {"DI", 300}}));
    // A better score moves the player's row instead of adding a second one, so DI keeps a place.
    // The lower score before it changed nothing, and "Newbie" and "newbie" count as one player.
    t.SubmitScore("newbie", 950);
    EXPECT_EQ(Rows(t), (R{{"NEWBIE", 950}, {"AL", 900}, {"BO", 500}, {"CY", 500}, {"DI", 300}}));
    EXPECT_EQ(t.DisplayLines()[0], "NEWBIE");
    // The lines hold the five names first and then the five scores, so index 5 is the score
    // belonging to the name at index 0.
    EXPECT_EQ(t.DisplayLines()[5], "950");
    t.SubmitScore("zed", 300);  // equal to the last: does not beat it
    EXPECT_EQ(Rows(t).back(), (std::pair<std::string, int>{"DI", 300}));

    THighScores fresh;
    // The default rows hold a score of 0, which another 0 does not beat; 1 is the lowest score
    // that enters a fresh table.
    fresh.SubmitScore("X", 0);
    EXPECT_EQ(Rows(fresh), (R(5, {"ANONYMOUS", 0})));
    fresh.SubmitScore("X", 1);
    EXPECT_EQ(Rows(fresh).front(), (std::pair<std::string, int>{"X", 1}));
}

TEST(HighScores, FileIs1300BytesAndCreatedWithTheDefaults) {
    TempDir dir;
    THighScores t;
    t.NormalModeFileName = (dir.Path / "HighScores.dat").string();
    EXPECT_EQ(t.LoadHighScores(), TLoadResult::lrMissing);
    ASSERT_TRUE(t.SaveHighScores());
    TBytes data;
    ASSERT_TRUE(ReadFileBytes(t.NormalModeFileName, data));
    // Five names of 256 bytes, a length and up to 255 characters, take 1280 bytes; five four-byte
    // scores follow and make 1300.
    ASSERT_EQ(data.size(), 1300u);
    TByteReader r(data);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(r.ShortString(256 * static_cast<std::size_t>(k), 255), "ANONYMOUS");
        EXPECT_EQ(r.I32(1280 + 4 * static_cast<std::size_t>(k)), 0);
    }
    t.SubmitScore("kim", 42);
    ASSERT_TRUE(t.SaveHighScores());
    THighScores again;
    again.NormalModeFileName = t.NormalModeFileName;
    again.LoadHighScores();
    EXPECT_EQ(again.Entry(1), (THighScoreEntry{"KIM", 42}));
    // A short file falls back to the defaults and is kept aside whole, never written over.
    WriteBytes(t.NormalModeFileName, TBytes(100, 7));
    // The table still holds KIM from the load before, so finding ANONYMOUS afterwards shows that a
    // damaged file resets the rows.
    EXPECT_EQ(again.LoadHighScores(), TLoadResult::lrDamaged);
    EXPECT_EQ(again.Entry(1), (THighScoreEntry{"ANONYMOUS", 0}));
    EXPECT_FALSE(fs::exists(t.NormalModeFileName));
    ASSERT_EQ(again.DamagedCopy, t.NormalModeFileName + ".damaged");
    ASSERT_TRUE(ReadFileBytes(again.DamagedCopy, data));
    EXPECT_EQ(data, TBytes(100, 7));
}

// What a failed save tells the player, in words rather than numbers.
TEST(SaveGuard, ReasonsAreThePlayersWords) {
    const std::pair<int, const char*> cases[] = {{ENOSPC, "the disk is full"},
                                                 {EACCES, "no permission to write"},
                                                 {EROFS, "the disk is read-only"},
                                                 {EFBIG, "the file size limit was reached"},
                                                 {EISDIR, "is a directory"}};
    for (const auto& [error, words] : cases) EXPECT_EQ(TSaveGuard::ReasonOf(error), words) << error;
    // A failure is told once, kept until the same file is saved again, and then forgotten.
    TSaveGuard g;
    // Report hands back whether the save worked. The two failures are of different kinds and are
    // kept apart, so two untold ones can be fetched before null says that none is left.
    EXPECT_FALSE(g.Report(TSaveKind::skNames, "/x/Names.dat", false, ENOSPC));
    EXPECT_FALSE(g.Report(TSaveKind::skProgress, "/x/A.sav", false, ENOSPC));
    ASSERT_NE(g.TakeUntold(), nullptr);
    ASSERT_NE(g.TakeUntold(), nullptr);
    EXPECT_EQ(g.TakeUntold(), nullptr);
    g.Report(TSaveKind::skNames, "/x/Names.dat", false, ENOSPC);
    EXPECT_EQ(g.TakeUntold(), nullptr) << "the same failure again is not told again";
    g.Report(TSaveKind::skNames, "/x/Names.dat", false, EROFS);
    EXPECT_NE(g.TakeUntold(), nullptr) << "a new reason is";
    // A successful save clears the failure of its own kind only; the one for the progress file
    // stays.
    EXPECT_TRUE(g.Report(TSaveKind::skNames, "/x/Names.dat", true, 0));
    EXPECT_FALSE(g.Failing(TSaveKind::skNames));
    EXPECT_TRUE(g.Failing(TSaveKind::skProgress));
}
