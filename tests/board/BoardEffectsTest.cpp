// The effect components of a move and the level-start filler.
#include "BoardTestKit.h"
#include "core/GeneralRoutines.h"

using OK = TTileObjectKind;
using TS = TTileState;

namespace {
// Catches the names of played sounds by installing itself as the global sound sink. The sink holds
// a pointer to this object, so the destructor has to clear it, or a later sound would write into a
// dead log. Clearing sets the sink to null instead of restoring an earlier one, so two logs must
// not overlap in time.
struct SoundLog {
    std::vector<std::string> Played;
    SoundLog() { SetSoundSink([this](const std::string& n) { Played.push_back(n); }); }
    ~SoundLog() { SetSoundSink(nullptr); }
    int Count(const std::string& n) const { return static_cast<int>(std::count(Played.begin(), Played.end(), n)); }
};
}  // namespace

TEST(OpeningLockers, PlainLockersBreakAt14AndCompleteAt22) {
    SoundLog sounds;
    TOpeningLockers e;
    TBoardData board = BoardFrom(Stripes());
    int pieces = 0, pieceFrame = 0, completeFrame = 0, lastCount = 0;
    int frame = 0;
    // The callbacks read the loop counter by reference, so a stamp is the number of the Advance
    // call that raised it. A later request overwrites the stamp, so the test pins the frame of the
    // last of the three.
    e.OnPiecesEffectRequest = [&](const TBoardData&, const TSimpleObjectArray&) { ++pieces, pieceFrame = frame; };
    e.OnOpeningEffectComplete = [&](const TSimpleObjectArray&, bool last) {
        completeFrame = frame;
        lastCount += last ? 1 : 0;
    };
    e.Start(board, MaskOf({{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_TRUE(e.IsBusy());
    for (frame = 1; frame <= 30; ++frame) e.Advance();
    EXPECT_EQ(pieces, 3);
    EXPECT_EQ(pieceFrame, 14);
    EXPECT_EQ(completeFrame, 22);
    EXPECT_EQ(lastCount, 1);  // only the very last cell reports itself last
    EXPECT_EQ(sounds.Count("LockerBreak"), 1);
    EXPECT_FALSE(e.IsBusy());
}

// One marked cell delays its unmarked neighbours too: all three complete at step 33, where a plain
// batch needs 22.
TEST(OpeningLockers, AMarkedLockerShowsTheMarkOnTheWholeBatchFirst) {
    TOpeningLockers e;
    TBoardData board = BoardFrom(Stripes());
    board(2, 2).FruitCode = BroomCode;
    std::vector<int> completes;
    int frame = 0;
    e.OnOpeningEffectComplete = [&](const TSimpleObjectArray&, bool) { completes.push_back(frame); };
    e.Start(board, MaskOf({{2, 1}, {2, 2}, {2, 3}}));
    for (frame = 1; frame <= 40; ++frame) e.Advance();
    EXPECT_EQ(completes, (std::vector<int>{33, 33, 33}));
}

// Both batches start before the first step, so their breaks fall together. Six cells then give two
// sounds, which shows that the sound belongs to the batch and not to the cell or the frame.
TEST(OpeningLockers, EachBatchPlaysTheBreakOnce) {
    SoundLog sounds;
    TOpeningLockers e;
    TBoardData board = BoardFrom(Stripes());
    e.Start(board, MaskOf({{1, 1}, {1, 2}, {1, 3}}));
    e.Start(board, MaskOf({{5, 1}, {5, 2}, {5, 3}}));
    for (int i = 0; i < 30; ++i) e.Advance();
    EXPECT_EQ(sounds.Count("LockerBreak"), 2);
}

TEST(GroupedFruits, EachCellCompletesEightStepsAfterItsRequest) {
    TGroupedFruitsEffect e;
    TBoardData board = BoardFrom(AllOpened(), FruitStripes());
    // A tool among the grouped cells is reported through OnNewToolAcquired and not as a completed
    // fruit. That is why three marked cells leave only two entries in the completion list.
    board(3, 3).FruitCode = AerosolCode;
    std::vector<std::pair<int, TPoint>> done;
    std::vector<int> tools;
    int frame = 0;
    e.OnGroupingEffectComplete = [&](const TBoardData&, const TSimpleObjectArray& m) {
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                if (m(x, y)) done.push_back({frame, {x, y}});
    };
    e.OnNewToolAcquired = [&](TPoint, int code) { tools.push_back(code); };
    e.Start(board, MaskOf({{1, 1}, {3, 3}}));
    for (frame = 1; frame <= 3; ++frame) { e.Advance(); e.Draw(); }
    e.Start(board, MaskOf({{6, 6}}));
    // The counter carries on from 4, since the second request came after three steps. Its cell
    // therefore completes at 3 + 8 = 11, while the first one keeps its own count and completes at
    // 8.
    for (; frame <= 12; ++frame) { e.Advance(); e.Draw(); }
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].first, 8);
    EXPECT_EQ(done[0].second, (TPoint{1, 1}));
    EXPECT_EQ(done[1].first, 11);
    EXPECT_EQ(tools, (std::vector<int>{AerosolCode}));
}

TEST(FallingFruits, FruitsAreCountedOnTheGroundAndAbsorbedOnesFade) {
    TFallingFruits e;
    TBoardData board = BoardFrom(AllOpened(), FruitStripes());
    board(4, 2).FruitCode = HammerCode;  // a special object is never launched
    std::vector<std::pair<int, int>> hits;
    e.OnGroundHit = [&](int code, int column) { hits.push_back({code, column}); };
    int dust = 0;
    e.OnDustEffectRequest = [&](int, int) { ++dust; };
    e.Start(board, MaskOf({{2, 2}, {4, 2}}), 0);
    // The cap of 200 steps turns a fall that never ends into a failed IsBusy check instead of a
    // hanging test.
    for (int i = 0; i < 200 && e.IsBusy(); ++i) { e.Advance(); e.Draw(); }
    EXPECT_FALSE(e.IsBusy());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], (std::pair<int, int>{board(2, 2).FruitCode, 2}));
    EXPECT_GT(dust, 5);
    // A monster that absorbs the fruit on the way: it fades and is never counted.
    hits.clear();
    // The check answers through its two reference arguments. Both turn true once the fruit is
    // below y = 300, so it is absorbed in mid-air and OnGroundHit stays silent.
    e.OnMonsterHitCheck = [](TComponent*, TPoint p, bool& hitting, bool& absorbing) {
        hitting = p.Y > 300;
        absorbing = hitting;
    };
    e.Start(board, MaskOf({{2, 2}}), 1);
    for (int i = 0; i < 200 && e.IsBusy(); ++i) { e.Advance(); e.Draw(); }
    EXPECT_FALSE(e.IsBusy());
    EXPECT_TRUE(hits.empty());
}

TEST(FallingFruits, TheBounceCurvesEndWithTheMarker) {
    const auto& curves = TFallingFruits::BounceCurves();
    // Each number is both the count of real points and the index of the marker: with 22, points 0
    // to 21 are the curve and X = -999 stands at index 22.
    const int lengths[6] = {22, 21, 25, 22, 20, 21};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(curves[k][0], (TPoint{0, 0}));
        EXPECT_NE(curves[k][static_cast<std::size_t>(lengths[k] - 1)].X, -999) << k;
        EXPECT_EQ(curves[k][static_cast<std::size_t>(lengths[k])].X, -999) << k;
        // Curves 1-3 roll right, 4-6 left.
        const int lastX = curves[k][static_cast<std::size_t>(lengths[k] - 1)].X;
        EXPECT_EQ(lastX > 0, k < 3) << k;
    }
}

TEST(LockerFiller, DropsInASnakeFromTheBottomRightAndFinishes) {
    TBoardHarness h;
    auto rows = Stripes();
    for (int x = 1; x <= 10; ++x) Put(rows, x, 10, '#');  // no bottom row at all
    Put(rows, 10, 9, '#');
    const TBoardData board = BoardFrom(rows);
    TLevelRecord rec;
    rec.Board = board;
    h.Session->PrepareBoard(rec);
    // With the board's own drawing off, the recorded calls are the filler's alone. The filler
    // turns it on again when it finishes, as checked at the end.
    h.Board().CanDraw = false;
    int finished = 0;
    auto subOnFillerFinished = h.Session->OnFillerFinished.Subscribe("test", 0, [&](TComponent*) { ++finished; });
    h.AddImage("Lockers", 58, 50, 9, 1);
    h.Canvas->RecordCalls = true;
    h.Session->Filler().StartWithBoard(board);
    // The first locker starts at the right-most cell of row 9 and falls 20 px a step.
    h.Screen.Clear();
    h.Session->Frame();
    ASSERT_EQ(h.Canvas->Calls.size(), 2u);  // that locker and its left neighbour
    // The locker released second is drawn first, so call 0 is column 8 and call 1 is column 9, the
    // start of the snake because (10, 9) is a hole.
    EXPECT_DOUBLE_EQ(h.Canvas->Calls[0].DstX, CellLeft(8) - 6);
    EXPECT_DOUBLE_EQ(h.Canvas->Calls[1].DstX, CellLeft(9) - 6);
    EXPECT_DOUBLE_EQ(h.Canvas->Calls[1].DstY, BoardOriginY + 20 - 2);
    // One frame has already run and put two lockers out, so after frame n there are n + 1 of them,
    // and the 89th comes in frame 88.
    int frames = 1;
    while (!finished && frames < 400) h.Session->Frame(), ++frames;
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(h.Board().CanDraw);
    // 89 cells, one more each step after the first; the last (row 1) lands at once.
    EXPECT_EQ(frames, 88);
}

TEST(MoveChain, OneLockerMoveRunsFromTheClickToASettledBoardInOrder) {
    TBoardHarness h;
    auto rows = Checker();
    // Swapping (3, 2) with (3, 1) brings the third 2 up into row 1, which then reads 2, 2, 2 in
    // columns 1 to 3.
    Put(rows, 1, 1, '2');
    Put(rows, 2, 1, '2');
    Put(rows, 3, 2, '2');
    Put(rows, 3, 1, '3');
    TBoardData d = BoardFrom(rows);
    // The three lockers that will open hide bananas; the others hide strawberries and apples.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) d(x, y).FruitCode = static_cast<std::uint8_t>(2 + (x + y) % 2);
    // (3, 2) gets a banana because its fruit travels with the locker to (3, 1), so the opened row
    // shows three of a kind and groups.
    d(1, 1).FruitCode = d(2, 1).FruitCode = d(3, 2).FruitCode = 1;
    h.Load(d);
    std::vector<std::string> trace;
    int frame = 0;
    auto log = [&](const std::string& what) { trace.push_back(std::to_string(frame) + " " + what); };
    TGameBoard& b = h.Board();
    // Wraps a handler that is already in place: it copies the old one, logs, then forwards the
    // arguments. Without the forwarding the session would never hear of the event and the move
    // would stop there. Logging comes first because the old handler may raise the next event
    // itself; otherwise "8 open" would be traced ahead of "8 swapped".
    auto chain = [](auto& slot, auto extra) {
        auto old = slot;
        slot = [old, extra](auto&&... args) {
            extra();
            if (old) old(args...);
        };
    };
    chain(b.OnSwapEffectRequest, [&] { log("swap"); });
    chain(h.Session->Swap().OnEffectComplete, [&] { log("swapped"); });
    chain(b.OnOpeningLockersEffectRequest, [&] { log("open"); });
    chain(h.Session->Opening().OnOpeningEffectComplete, [&] { log("opened"); });
    chain(b.OnGroupedFruitsEffectRequest, [&] { log("group"); });
    chain(h.Session->Grouping().OnGroupingEffectComplete, [&] { log("grouped"); });
    h.Session->OnFruitCollected = [&](int code, int) { log("landed " + std::to_string(code)); };
    // The click happens while the counter is still 0, hence the entry "0 swap".
    h.SwapCells({3, 2}, {3, 1});
    // At least 40 frames run whatever the session reports, so a board that looks settled between
    // two stages cannot end the trace early.
    for (frame = 1; frame <= 200 && !(frame > 40 && h.Session->IsSettled() && !h.Session->Falling().IsBusy()); ++frame)
        h.Session->Frame();
    // The grouping effect draws in the frame of its request (it comes after the opening lockers).
    const std::vector<std::string> expected = {
        "0 swap",     "8 swapped",  "8 open",     "30 opened",  "30 opened",  "30 opened",
        "30 group",   "37 grouped", "37 grouped", "37 grouped",
    };
    // This has to stop the test on a short trace, because the next line takes the first ten
    // entries without a check of its own.
    ASSERT_GE(trace.size(), expected.size());
    // The opening lasts from 8 to 30, the 22 steps of a plain batch. The grouping takes its first
    // step in the request's own frame, so its eighth falls in 37 and not 38.
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 10), expected);
    int landed = 0;
    // Entries begin with their frame number, so the landing is searched for inside the text.
    for (const std::string& t : trace) landed += t.find("landed 1") != std::string::npos ? 1 : 0;
    EXPECT_EQ(landed, 3);
    // The column refills (5 steps per row) and then the settle pass runs.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "42 open"), trace.end());
}
