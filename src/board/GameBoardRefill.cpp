// TGameBoard: gravity, refill, spawning and the special objects.
#include "board/GameBoardClass.h"

#include <cstdlib>

#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"

using OK = TTileObjectKind;
using TS = TTileState;

// Offsets from a centre cell, ordered from the inside out, and callers rely on that order by
// cutting the table at fixed indexes: 0 to 8 is the 3x3 block with the centre first, 9 to 20 the
// next ring, 21 to 36 the third, 37 to 56 the outermost. Moving an entry across one of these
// borders changes both the shake strengths and the blast area.
const std::array<TPoint, 57>& TGameBoard::RingTable() {
    static const std::array<TPoint, 57> table = {{
        {0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1},
        {0, -2}, {1, -2}, {2, -1}, {2, 0}, {2, 1}, {1, 2}, {0, 2}, {-1, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-1, -2},
        {0, -3}, {1, -3}, {2, -2}, {3, -1}, {3, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 3}, {-2, 2}, {-3, 1},
        {-3, 0}, {-3, -1}, {-2, -2}, {-1, -3},
        {0, -4}, {1, -4}, {2, -3}, {3, -2}, {4, -1}, {4, 0}, {4, 1}, {3, 2}, {2, 3}, {1, 4}, {0, 4}, {-1, 4},
        {-2, 3}, {-3, 2}, {-4, 1}, {-4, 0}, {-4, -1}, {-3, -2}, {-2, -3}, {-1, -4},
    }};
    return table;
}

const std::array<TPoint, 20>& TGameBoard::BlastPattern() {
    static const std::array<TPoint, 20> pattern = [] {
        std::array<TPoint, 20> p{};
        // The i + 1 skips the centre {0, 0}, so the pattern is a 5x5 square without its corners
        // and its middle: 8 + 12 = 20 cells.
        for (std::size_t i = 0; i < 20; ++i) p[i] = RingTable()[i + 1];
        return p;
    }();
    return pattern;
}

// A chance of one in n. Zero or a negative n switches the event off, and the test on n comes first
// so that Random is not called with such a value.
bool TGameBoard::ChanceSucceeds(int n) const { return n > 0 && Random(n) == 0; }

// Compares the code alone and not the kind of cell, so a tool still hidden in a closed locker is
// counted as well.
int TGameBoard::CountCode(std::uint8_t code) const {
    int n = 0;
    for (const TBoardTile& t : FBoard.Cells) n += t.FruitCode == code ? 1 : 0;
    return n;
}

int TGameBoard::CountFruitBombs() const {
    int n = 0;
    for (const TBoardTile& t : FBoard.Cells) n += (t.ObjectKind == OK::okFruit && t.HasFruitBomb) ? 1 : 0;
    return n;
}

// ---- falling ---------------------------------------------------------------------------------

void TGameBoard::MarkFalling() {
    // Each blank sets the column above it moving, up to the first hole, because tiles do not fall
    // through holes. Only idle cells change: one that is already falling keeps its offset, and one
    // busy with something else keeps its state.
    for (int x = 1; x <= 10; ++x)
        for (int y = 10; y >= 1; --y) {
            if (FBoard(x, y).ObjectKind != OK::okTempBlank) continue;
            for (int w = y; w >= 1; --w) {
                const TS s = FStates(x, w);
                if (s == TS::tsUnused) break;
                if (s == TS::tsIdle) {
                    FBoard(x, w).DropOffset = 0;
                    FStates(x, w) = TS::tsFalling;
                }
            }
        }
}

namespace {
// True when an okTempBlank lies below (x, y) before the next hole or the bottom.
bool BlankBelow(const TBoardData& b, int x, int y) {
    for (int w = y + 1; w <= 10; ++w) {
        if (b(x, w).ObjectKind == OK::okUnused) return false;
        if (b(x, w).ObjectKind == OK::okTempBlank) return true;
    }
    return false;
}
}  // namespace

// Moves each falling cell by one step. Blanks carry the falling state too, and a blank at the top
// of a column segment becomes a new tile once its own offset has run through a whole cell.
void TGameBoard::DropStep() {
    bool wasFalling = false;
    for (TS s : FStates.Cells)
        if (s == TS::tsFalling) wasFalling = true;
    // Without this exit, a board at rest would reach the block at the end on each call, opening
    // lockers again and setting the settle timer back to zero.
    if (!wasFalling) return;
    for (int x = 1; x <= 10; ++x)
        for (int y = 10; y >= 1; --y) {
            // Rows run from the bottom up, so a lower cell is vacated before the tile above looks
            // at it, and a tile copied to y + 1 is not moved a second time in the same pass.
            if (FStates(x, y) != TS::tsFalling) continue;
            TBoardTile& t = FBoard(x, y);
            t.DropOffset += DroppingStep;
            if (t.DropOffset < TilePixels) continue;
            const bool content = t.ObjectKind == OK::okLocker || t.ObjectKind == OK::okFruit;
            if (content) {
                const bool belowOpen = y < 10 && FBoard(x, y + 1).ObjectKind == OK::okTempBlank;
                if (!belowOpen) {
                    if (y < 10 && BlankBelow(FBoard, x, y)) {
                        // The cell below is still busy or lagging behind: wait on it rather
                        // than crushing what it holds.
                        t.DropOffset = TilePixels - 1;
                    } else {
                        t.DropOffset = 0;
                        FStates(x, y) = TS::tsIdle;
                    }
                    continue;
                }
                // Reset before the copy, so the tile starts its next cell at offset 0.
                t.DropOffset = 0;
                FBoard(x, y + 1) = t;
                // With no blank further down the tile has landed. Otherwise the cell below keeps
                // the state it had and the fall goes on.
                if (!BlankBelow(FBoard, x, y + 1)) {
                    StartColumnBounce(x);
                    FStates(x, y + 1) = TS::tsIdle;
                }
            }
            t.DropOffset = 0;
            t.ObjectKind = OK::okTempBlank;
            // A hole above counts as the top of a segment, so new tiles also appear beneath holes.
            // The test y == 1 comes first and keeps the look at y - 1 on the board.
            if (y == 1 || FBoard(x, y - 1).ObjectKind == OK::okUnused) {
                const TPoint p{x, y};
                if (FTutorialRefill) TutorialSpawn(p);
                else SpawnTile(p);
                FStates(x, y) = BlankBelow(FBoard, x, y) ? TS::tsFalling : TS::tsIdle;
            }
        }
    bool falling = false;
    for (TS s : FStates.Cells)
        if (s == TS::tsFalling) falling = true;
    // The last tile came to rest in this very step, so matching can start and the settle wait
    // begins from zero.
    if (!falling) {
        OpenMatchedLockers();
        FSettlePending = true;
        FSettleTimer = 0;
    }
}

// A tool appears only when the chance hits, none of its kind is on the board and fewer than 9 are
// held: with 8 held 0 + 8 < 9 passes, with 9 it fails. Without a handler the held count stays 0.
bool TGameBoard::ToolMaySpawn(int prob, std::uint8_t code, const TIntQuestionEvent& question) const {
    if (!ChanceSucceeds(prob)) return false;
    const int onBoard = CountCode(code);
    if (onBoard > 0) return false;
    int held = 0;
    if (question) question(held);
    return onBoard + held < 9;
}

// Starts from a closed locker with an ordinary fruit, then tries the extras in turn.
// IsSpecialObject guards each draw, so their order is also their priority, and a later extra gets
// its chance after the earlier ones were missed. The ordinary code is written first so that this
// cell's old code does not count towards the limits.
void TGameBoard::SpawnTile(TPoint pos) {
    TBoardTile& t = FBoard[pos];
    t.ObjectKind = OK::okLocker;
    t.LockerColor = static_cast<std::uint8_t>(Random(3) + 1);
    t.FruitCode = static_cast<std::uint8_t>(Random(FruitKindCount) + 1);
    t.HasWeb = false;
    t.HasFruitBomb = false;
    // A new tile is a fresh fruit: no worm left over from what fell out of the cell.
    t.WormState = 0;
    t.WormTime = 0;
    if (!IsSpecialObject(t) && ChanceSucceeds(OneUniFruitEveryProb) && CountCode(UniFruitCode) < MaxUniFruitOnBoard) {
        t.FruitCode = UniFruitCode;
        t.ObjectKind = OK::okFruit;
        RaiseNotify(OnFruitBubbleAdded);
    }
    if (!IsSpecialObject(t) && ChanceSucceeds(OneMultiBubbleEveryProb) &&
        CountCode(MultiBubbleCode) < MaxMultiBubbleOnBoard) {
        t.FruitCode = MultiBubbleCode;
        // The fruit is chosen now but used later: ActivateSpecial turns the tile into it and makes
        // it the kind the ring collects.
        t.BlasterFruit = Random(FruitKindCount) + 1;
        t.ObjectKind = OK::okFruit;
        RaiseNotify(OnFruitBlasterAdded);
    }
    if (!IsSpecialObject(t) && ChanceSucceeds(OneHammerEveryProb) && CountCode(HammerCode) < MaxHammersOnBoard) {
        t.ObjectKind = OK::okFruit;
        t.FruitCode = HammerCode;
        RaiseNotify(OnHammerAdded);
    }
    if (!IsSpecialObject(t) && ChanceSucceeds(OneFruitBombEveryProb) && CountFruitBombs() < MaxFruitBombsOnBoard) {
        t.ObjectKind = OK::okFruit;
        t.HasFruitBomb = true;
        RaiseNotify(OnFruitBombAdded);
    }
    // Unlike the objects above, tools leave the kind at okLocker, so they stay hidden until the
    // locker opens. The tool kinds build on each other: toAerosol also admits brooms, and anything
    // but toNone admits keys.
    if (!IsSpecialObject(t) && MaxToolKind != TToolKind::toNone &&
        ToolMaySpawn(OneMagicKeyEveryProb, MagicKeyCode, OnAcquiredMagicKeysQuestion))
        t.FruitCode = MagicKeyCode;
    if (!IsSpecialObject(t) && (MaxToolKind == TToolKind::toBroom || MaxToolKind == TToolKind::toAerosol) &&
        ToolMaySpawn(OneBroomEveryProb, BroomCode, OnAcquiredBroomsQuestion))
        t.FruitCode = BroomCode;
    if (!IsSpecialObject(t) && MaxToolKind == TToolKind::toAerosol &&
        ToolMaySpawn(OneAerosolEveryProb, AerosolCode, OnAcquiredAerosolsQuestion))
        t.FruitCode = AerosolCode;
}

void TGameBoard::TutorialSpawn(TPoint pos) {
    TBoardTile& t = FBoard[pos];
    int below = 1;
    // The bottom row and a cell above a hole have no neighbour to read, so the default 1 stands
    // and the new locker gets colour 2.
    if (pos.Y < 10 && FBoard(pos.X, pos.Y + 1).ObjectKind != OK::okUnused) below = FBoard(pos.X, pos.Y + 1).LockerColor;
    t.ObjectKind = OK::okLocker;
    // Steps to the next of the three colours, 1 to 2, 2 to 3 and 3 to 1, so the new locker differs
    // from the colour stored below it.
    t.LockerColor = static_cast<std::uint8_t>(below % 3 + 1);
    t.FruitCode = static_cast<std::uint8_t>(Random(FruitKindCount) + 1);
    t.HasWeb = false;
    t.HasFruitBomb = false;
    t.WormState = 0;
    t.WormTime = 0;
}

void TGameBoard::StartTutorialBoard() {
    // From here on DropStep fills the board through TutorialSpawn, which adds no special objects.
    FTutorialRefill = true;
    static const struct { int X, Y, Code; } cells[] = {
        {5, 2, 1}, {5, 3, 1}, {5, 4, 1}, {4, 3, 4}, {4, 4, 3}, {4, 5, 2},
        {3, 4, 2}, {5, 5, 2}, {5, 6, 3}, {6, 4, 2}, {6, 5, 4},
    };
    for (const auto& c : cells) FBoard(c.X, c.Y).FruitCode = static_cast<std::uint8_t>(c.Code);
}

// ---- emptying cells --------------------------------------------------------------------------

void TGameBoard::GroupedToBlank(const TSimpleObjectArray& grouped) {
    for (std::size_t i = 0; i < 100; ++i)
        if (grouped.Cells[i]) {
            // The state is set here and not left to MarkFalling, which passes over cells that are
            // not idle. MarkFalling must come after the loop, as it looks for the blanks made
            // here.
            FBoard.Cells[i].ObjectKind = OK::okTempBlank;
            FStates.Cells[i] = TS::tsFalling;
        }
    MarkFalling();
}

void TGameBoard::CellToBlank(TPoint pos) {
    if (!InsideBoard(pos)) return;
    GroupedToBlank(SingleCellMask(pos));
}

// Completes a hammer blow: ActivateSpecial and HammerHit only mark cells as struck, and they keep
// their contents until this call.
void TGameBoard::StruckToBlank() {
    for (std::size_t i = 0; i < 100; ++i)
        if (FStates.Cells[i] == TS::tsStruck) {
            FBoard.Cells[i].ObjectKind = OK::okTempBlank;
            FStates.Cells[i] = TS::tsFalling;
        }
    MarkFalling();
}

// ---- special objects -------------------------------------------------------------------------

void TGameBoard::ActivateSpecial(TPoint pos) {
    ResetNoMatchTimer();
    TBoardTile& t = FBoard[pos];
    if (t.FruitCode == UniFruitCode) {
        PlaySound("BubblePop");
        if (OnUniBubbleEffectRequest) OnUniBubbleEffectRequest(pos);
        // The tile becomes an ordinary fruit of the current bubble colour.
        t.FruitCode = static_cast<std::uint8_t>(FBubbleColor);
        FPop[pos] = TPop{true, 0};
    } else if (t.FruitCode == HammerCode) {
        PlaySound("ItemActivate");
        // Leaving the idle state keeps the hammer's cell from being struck again in HammerHit, and
        // StruckToBlank later empties it.
        FStates[pos] = TS::tsStruck;
        if (OnHammerEffectRequest) OnHammerEffectRequest(pos);
    } else if (t.FruitCode == MultiBubbleCode) {
        PlaySound("ItemActivate");
        t.FruitCode = static_cast<std::uint8_t>(t.BlasterFruit);
        // StartBlasterRing does not set the kind, so this must happen before the ring runs.
        FRing.Kind = t.BlasterFruit;
        if (OnMultiBubbleClicked) OnMultiBubbleClicked(pos, t.FruitCode);
    }
    FSelected = false;
}

void TGameBoard::StartBlasterRing(TPoint pos) {
    FRing.Step = 0;
    FRing.Timer = 0;
    FRing.Centre = pos;
    FRing.Active = true;
    FRing.Taken = false;
    MarkRing(0);
}

// Blocks during steps 0 to 7. At step 8 AdvanceRing collects the fruits and the block ends.
bool TGameBoard::IsBlasterRingBlocking() const { return FRing.Active && FRing.Step < 8 && !FRing.Taken; }

void TGameBoard::MarkRing(int step) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (std::abs(x - FRing.Centre.X) + std::abs(y - FRing.Centre.Y) == step) ShakeAmplitude(x, y) = 7;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = FBoard(x, y);
            if (ShakeAmplitude(x, y) == 7 && t.ObjectKind == OK::okFruit && t.FruitCode == FRing.Kind && !t.HasWeb &&
                OnStarsEffectRequest)
                OnStarsEffectRequest(TPoint{x, y});
        }
}

void TGameBoard::AdvanceRing() {
    if (!FRing.Active) return;
    FRing.Timer += FrameTime;
    if (FRing.Timer < 60) return;
    // The excess over 60 is dropped, so a call advances the ring by one step at most.
    FRing.Timer = 0;
    ++FRing.Step;
    MarkRing(FRing.Step);
    // Taken makes the collection happen once, although the ring keeps spreading after step 8.
    if (FRing.Step > 7 && !FRing.Taken) {
        FRing.Taken = true;
        GroupAllOfKind(FRing.Kind);
    }
    // The farthest two cells, (1, 1) and (10, 10), are 18 apart, so by step 20 the ring has left
    // the board from any centre.
    if (FRing.Step >= 20) FRing.Active = false;
}

void TGameBoard::GroupAllOfKind(int kind) {
    // A fruit a worm has eaten is not grouped again.
    TSimpleObjectArray candidates{};
    for (std::size_t i = 0; i < 100; ++i) {
        const TBoardTile& t = FBoard.Cells[i];
        candidates.Cells[i] = t.ObjectKind == OK::okFruit && t.FruitCode == kind && t.WormState != 2;
    }
    GroupCells(candidates);
}

void TGameBoard::HammerShake(TPoint pos) {
    ShakeAmplitude.Fill(1);
    const auto& ring = RingTable();
    for (std::size_t i = 0; i < 37; ++i) {
        const TPoint c{pos.X + ring[i].X, pos.Y + ring[i].Y};
        if (InsideBoard(c)) ShakeAmplitude[c] = i < 9 ? 3 : 2;
    }
    FShakeTimer = 0;
}

// Strikes a plus shape of up to five cells. Holes and cells that are not idle are passed over, and
// the hammer's own cell stays out of the mask given to the effect.
void TGameBoard::HammerHit(TPoint pos) {
    TSimpleObjectArray mask{};
    static const TPoint order[5] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const TPoint& d : order) {
        const TPoint c{pos.X + d.X, pos.Y + d.Y};
        if (!InsideBoard(c) || FBoard[c].ObjectKind == OK::okUnused || FStates[c] != TS::tsIdle) continue;
        FStates[c] = TS::tsStruck;
        if (!(d.X == 0 && d.Y == 0)) mask[c] = true;
    }
    // The blow breaks the frames of the cells it smashes, the hammer's own cell included.
    TSimpleObjectArray smashed = mask;
    if (InsideBoard(pos)) smashed[pos] = true;
    if (OnRemoveLockerFrames) OnRemoveLockerFrames(smashed);
    if (OnHammeredObjectsEffectRequest) OnHammeredObjectsEffectRequest(FBoard, mask);
}

// Strength falls with distance by the borders of RingTable: 7 up to index 8, 6 up to 20, 5 up to
// 36, 3 beyond, and 2 on the rest of the board. The fill wipes earlier strengths, so after several
// bombs the last one decides.
void TGameBoard::BombShake(TPoint pos) {
    ShakeAmplitude.Fill(2);
    const auto& ring = RingTable();
    for (std::size_t i = 0; i < 57; ++i) {
        const TPoint c{pos.X + ring[i].X, pos.Y + ring[i].Y};
        if (!InsideBoard(c)) continue;
        ShakeAmplitude[c] = i < 9 ? 7 : i < 21 ? 6 : i < 37 ? 5 : 3;
    }
    FShakeTimer = 0;
}

void TGameBoard::ExplodeBombs(const TSimpleObjectArray& grouped) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            if (!grouped(x, y) || !FBoard(x, y).HasFruitBomb) continue;
            const TPoint p{x, y};
            // The bomb is spent: the emptied cell no longer carries it.
            FBoard[p].HasFruitBomb = false;
            if (OnExplossionEffectRequest) OnExplossionEffectRequest(p);
            TSimpleObjectArray banned{};
            // Enemies are banned from the whole pattern and the centre, whatever the cells hold,
            // while only the fruits that pass the test below are blown away.
            banned[p] = true;
            for (const TPoint& d : BlastPattern()) {
                const TPoint c{x + d.X, y + d.Y};
                if (InsideBoard(c)) banned[c] = true;
            }
            if (OnEnemiesBanned) OnEnemiesBanned(banned);
            TSimpleObjectArray blown{};
            bool any = false;
            for (const TPoint& d : BlastPattern()) {
                const TPoint c{x + d.X, y + d.Y};
                if (!InsideBoard(c)) continue;
                TBoardTile& t = FBoard[c];
                // Closed lockers, special codes and busy cells survive. A grouped bomb that is not
                // idle therefore keeps its flag and explodes in its own turn.
                if (t.ObjectKind != OK::okFruit || !IsOrdinaryFruitCode(t.FruitCode) || FStates[c] != TS::tsIdle)
                    continue;
                blown[c] = true;
                any = true;
                t.WormState = 0;
                // A bomb caught in the blast is blown away with its fruit, without exploding.
                t.HasFruitBomb = false;
                t.ObjectKind = OK::okTempBlank;
                t.DropOffset = 0;
                FStates[c] = TS::tsFalling;
                if (t.HasWeb) {
                    t.HasWeb = false;
                    if (OnWebEffectRequest) OnWebEffectRequest(c);
                }
            }
            // The bomb's own cell is emptied whatever its state. The tiles above are not set
            // falling here; that takes a MarkFalling call, such as the one in GroupedToBlank.
            FBoard[p].ObjectKind = OK::okTempBlank;
            FBoard[p].DropOffset = 0;
            FStates[p] = TS::tsFalling;
            // The blown fruits count like grouped ones: their frames break with them.
            if (any && OnRemoveLockerFrames) OnRemoveLockerFrames(blown);
            if (any && OnFallingFruitsEffectRequest) OnFallingFruitsEffectRequest(FBoard, blown);
            BombShake(p);
        }
}

void TGameBoard::PlaceRandomHammer() {
    // The limit ends the search on a board without lockers or fruits, which then gets no hammer.
    for (int i = 0; i < 1000; ++i) {
        const int x = Random(10) + 1, y = Random(10) + 1;
        TBoardTile& t = FBoard(x, y);
        if (t.ObjectKind == OK::okLocker || t.ObjectKind == OK::okFruit) {
            t.ObjectKind = OK::okFruit;
            t.FruitCode = HammerCode;
            t.HasFruitBomb = false;
            return;
        }
    }
}

void TGameBoard::DrawFlowerThreshold() {
    // The + 1 makes the maximum reachable: with 3 and 5, Random(3) adds 0 to 2 and gives 3 to 5.
    FFlowerThreshold = OneFlowerPerLockersMin + Random(OneFlowerPerLockersMax - OneFlowerPerLockersMin + 1);
    FFlowerCounter = 0;
}

int TGameBoard::ChooseFlowerIndex() {
    TFlowerIdxSet set;
    if (OnUnobtainedFlowerIdxSetRequest) OnUnobtainedFlowerIdxSetRequest(set);
    // Random draws keep the choice even among the wanted flowers. If all 100 miss, the lowest
    // wanted index is taken, and an empty set gives 1.
    for (int i = 0; i < 100; ++i) {
        const int k = Random(6) + 1;
        if (set.count(static_cast<std::uint8_t>(k))) return k;
    }
    for (int k = 1; k <= 6; ++k)
        if (set.count(static_cast<std::uint8_t>(k))) return k;
    return 1;
}
