#include "LevelBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include <unistd.h>

#include "app/GameDriver.h"
#include "app/bonus/BossController.h"
#include "app/level/LevelController.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "board/LevelRecord.h"
#include "board/ShuffleButtonClass.h"
#include "play/AerosolClass.h"
#include "play/BonusAnimalsClass.h"
#include "play/BonusStageManagerClass.h"
#include "play/BonusStageTimerClass.h"
#include "play/BroomClass.h"
#include "play/CrawlingSpidersClass.h"
#include "play/HammerEffectClass.h"
#include "play/LevelSessionClass.h"
#include "play/MagicKeyClass.h"
#include "play/MonsterBossClass.h"
#include "play/WallToolClass.h"
#include "story/TutorialClickHereClass.h"

namespace levelbot {

namespace fs = std::filesystem;
using S = TGameSceneValues;
using O = TGameObjective;
using OK = TTileObjectKind;

const char* ProfileName(TProfile p) {
    switch (p) {
    case TProfile::Fast: return "fast";
    case TProfile::Casual: return "casual";
    case TProfile::Naive: return "naive";
    }
    return "?";
}

bool ParseProfile(const std::string& name, TProfile& p) {
    for (TProfile q : AllProfiles())
        if (name == ProfileName(q)) {
            p = q;
            return true;
        }
    return false;
}

const std::vector<TProfile>& AllProfiles() {
    static const std::vector<TProfile> all{TProfile::Fast, TProfile::Casual, TProfile::Naive};
    return all;
}

namespace {

constexpr int TicksPerSecond = 1000 / FrameTime;  // 33
constexpr int StallSeconds = 30;

// ---- what the player sees of the board ----------------------------------------------------

struct TSeen {
    OK Kind = OK::okUnused;
    int Color = 0;     // closed locker: its colour
    int Fruit = -1;    // opened cell: what it shows (fruit 1..6 or a special code); closed: -1
    bool Mark = false;  // closed locker with the special mark
    bool Web = false, Bomb = false, Frame = false;
    int Worm = 0;
    int Blaster = 0;    // a multi bubble: the fruit drawn inside it
    bool Idle = false, Unused = false;
};
using TSeenBoard = std::array<std::array<TSeen, 11>, 11>;  // [x][y], 1..10

TSeenBoard LookAtBoard(TFormMain& f) {
    TSeenBoard b{};
    const TBoardData& d = f.BoardSession->Board().BoardData();
    const TTileStates& st = f.BoardSession->Board().CellStates();
    const TSimpleObjectArray& frames = f.LevelSession->LockerFrames();
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = d(x, y);
            TSeen& c = b[x][y];
            c.Kind = t.ObjectKind;
            c.Unused = st(x, y) == TTileState::tsUnused || t.ObjectKind == OK::okUnused;
            c.Idle = st(x, y) == TTileState::tsIdle;
            c.Web = t.HasWeb;
            c.Bomb = t.HasFruitBomb;
            c.Worm = t.WormState;
            c.Frame = frames(x, y);
            if (t.ObjectKind == OK::okLocker) {
                c.Color = t.LockerColor;
                c.Mark = HasSpecialLockerMark(t);  // the mark shows, never what it hides
            } else if (t.ObjectKind == OK::okFruit) {
                c.Fruit = t.FruitCode;
                if (t.FruitCode == MultiBubbleCode) c.Blaster = t.BlasterFruit;
            }
        }
    return b;
}

bool IsClickSpecial(const TSeen& c) {
    return c.Kind == OK::okFruit && !c.Bomb &&
           (c.Fruit == UniFruitCode || c.Fruit == HammerCode || c.Fruit == MultiBubbleCode);
}

int MatchKey(const TSeen& c) {
    if (c.Kind == OK::okTempBlank) return 0;
    if (c.Kind == OK::okLocker && c.Color > 0) return 100 + c.Color;
    if (c.Kind == OK::okFruit && c.Fruit >= 1 && c.Fruit <= 6 && c.Worm != 2) return 200 + c.Fruit;
    return 0;
}

bool Swappable(const TSeen& c) {
    return (c.Kind == OK::okLocker || c.Kind == OK::okFruit) && c.Idle && !c.Web && !IsClickSpecial(c) && c.Worm != 1;
}

// Cells of the group of three or more that holds (x, y), or none.
std::vector<TPoint> GroupAt(const TSeenBoard& b, int x, int y) {
    const int key = MatchKey(b[x][y]);
    if (key == 0) return {};
    std::vector<TPoint> group{{x, y}};
    std::array<std::array<bool, 11>, 11> seen{};
    seen[x][y] = true;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const TPoint p = group[i];
        for (TPoint n : {TPoint{p.X + 1, p.Y}, TPoint{p.X - 1, p.Y}, TPoint{p.X, p.Y + 1}, TPoint{p.X, p.Y - 1}}) {
            if (!InsideBoard(n) || seen[n.X][n.Y] || MatchKey(b[n.X][n.Y]) != key) continue;
            seen[n.X][n.Y] = true;
            group.push_back(n);
        }
    }
    if (group.size() < 3) group.clear();
    return group;
}

struct TMove {
    TPoint A, B;  // a swap; B = (0, 0) for a click on A
    double Value = 0;
};

// ---- the bot ------------------------------------------------------------------------------

struct TTiming {
    int PeriodMin, PeriodMax;  // ticks between two moves
    int SecondClick;           // ticks between the two clicks of a swap
};

TTiming TimingOf(TProfile p) {
    switch (p) {
    case TProfile::Fast: return {14, 20, 3};    // 0.4 to 0.6 s
    case TProfile::Casual: return {38, 48, 6};  // 1.15 to 1.45 s
    case TProfile::Naive: return {38, 48, 6};
    }
    return {40, 40, 4};
}

class TBot {
public:
    TBot(const TPlayRequest& rq, TGameDriver& d) : Rq(rq), D(d), F(d.Form()), Rng(rq.Seed * 7919 + 17), T(TimingOf(rq.Profile)) {}

    TPlayResult Play();

private:
    const TPlayRequest& Rq;
    TGameDriver& D;
    TFormMain& F;
    std::mt19937_64 Rng;
    TTiming T;
    TPlayResult R;
    bool Trace = std::getenv("LEVELBOT_TRACE") != nullptr;

    // Clicks waiting for their tick.
    struct TAct {
        long long Tick;
        int X, Y;
        bool Right = false, MoveOnly = false;
    };
    std::deque<TAct> Queue;
    long long Now = 0;          // ticks of this play
    long long PlayTicks = 0;    // ticks of play (the clock running, or past the limit)
    long long NextMoveAt = 0;
    // Progress and stalls.
    double LastProgress = -1;
    long long ProgressAt = 0;
    // Frames: the play time at which the frames left dropped to each count.
    std::vector<double> FrameTimes;
    int FramesLeftSeen = -1;
    bool ShuffleWas = false;
    std::array<int, 3> StockWas{-1, -1, -1};
    // The bonus stage: the last seen centre of each animal.
    std::array<TFloatPoint, 64> AnimalSeen{};
    std::array<bool, 64> AnimalKnown{};
    long long NextShotAt = 0;
    std::string ShotPrefix;  // where screenshots go, or empty
    // A carried tool and where it goes.
    TWallTool* Carried = nullptr;
    std::function<std::optional<TPoint>()> CarriedAim;
    long long CarriedSince = 0;

    int Rand(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng); }
    double Seconds() const { return double(PlayTicks) * FrameTime / 1000.0; }
    static TPoint CellCentre(TPoint c) { return {CellLeft(c.X) + 23, CellTop(c.Y) + 23}; }
    void Click(TPoint p, long long at, bool right = false) { Queue.push_back({at, p.X, p.Y, right, false}); }
    void MoveTo(TPoint p) { D.Move(p.X, p.Y); }

    void RunQueue() {
        while (!Queue.empty() && Queue.front().Tick <= Now) {
            const TAct a = Queue.front();
            Queue.pop_front();
            D.Move(a.X, a.Y);
            if (!a.MoveOnly) D.Click(a.X, a.Y, a.Right ? TMouseButton::mbRight : TMouseButton::mbLeft);
        }
    }

    double Progress();
    void TraceBoard(const char* why);
    void WatchPlay();
    void PlayBoard();
    void PlayBonus();
    bool UseTools(const TSeenBoard& b);
    void StepCarried();
    std::vector<TMove> CandidateSwaps(const TSeenBoard& b);
    static std::vector<TPoint> SwapGroup(const TSeenBoard& b, TPoint a, TPoint n, TSeenBoard& after);
    void LookAheadToFrames(const TSeenBoard& b, std::vector<TMove>& swaps);
    double Worth(const TSeenBoard& b, const std::vector<TPoint>& group);
    static double FrameSetup(const TSeenBoard& before, const TSeenBoard& after, const std::vector<TPoint>& group, bool fewLeft);
    double ClickWorth(const TSeenBoard& b, TPoint p);
    bool BossHitColumn(int column) const;
    std::optional<TPoint> SpiderAim() const;
    std::optional<TPoint> BossAim() const;
};

// Everything the objective displays show, summed: it grows with every step toward the goal.
double TBot::Progress() {
    const TLevelSession& l = *F.LevelSession;
    double p = l.Progress.Collected() - l.LockerFramesLeft();
    for (int slot : l.Gather.ActiveSlots()) p += l.Gather.Target(slot) - l.Gather.Counter(slot);
    for (int i = 1; i <= l.Flowers.FlowerSlots(); ++i) p += l.Flowers.Found(i) ? 1 : 0;
    if (l.CurrentObjective == O::goBeatMonster) p -= F.Boss->IslandBoss().CurrentEnergy();
    return p;
}

// The board as the bot sees it, on standard error: a cell is its locker colour 1-3, its fruit
// a-f, U H M for a uni fruit, hammer or multi bubble, . empty, # hole; [ marks a frame, w a web,
// b a bomb, ~ a cell still moving.
void TBot::TraceBoard(const char* why) {
    const TSeenBoard b = LookAtBoard(F);
    std::fprintf(stderr, "%s at %.1f s: frames left %d, key %d broom %d aerosol %d\n", why, Seconds(),
                 F.LevelSession->LockerFramesLeft(), F.MagicKey->Stock(), F.Broom->Stock(), F.Aerosol->Stock());
    for (int y = 1; y <= 10; ++y) {
        std::string row;
        for (int x = 1; x <= 10; ++x) {
            const TSeen& c = b[x][y];
            char ch = c.Unused ? '#' : c.Kind == OK::okLocker ? char('0' + c.Color)
                                  : c.Kind == OK::okFruit     ? (c.Fruit == UniFruitCode ? 'U' : c.Fruit == HammerCode ? 'H' : c.Fruit == MultiBubbleCode ? 'M' : c.Fruit >= 1 && c.Fruit <= 6 ? char('a' + c.Fruit - 1) : '?')
                                                              : '.';
            if (c.Frame) row += '[';
            else row += ' ';
            row += ch;
            row += c.Web ? 'w' : c.Bomb ? 'b' : c.Idle ? ' ' : '~';
        }
        std::fprintf(stderr, "  %s\n", row.c_str());
    }
}

// One tick of play: the clock, the stalls, the frames and the shuffles.
void TBot::WatchPlay() {
    ++PlayTicks;
    const double p = Progress();
    if (p != LastProgress) {
        LastProgress = p;
        ProgressAt = PlayTicks;
    } else if (PlayTicks - ProgressAt >= StallSeconds * TicksPerSecond) {
        ++R.Stalls;
        ProgressAt = PlayTicks;
        if (!ShotPrefix.empty()) D.Screenshot(ShotPrefix + "stall-" + std::to_string(R.Stalls) + ".png");
        if (Trace) TraceBoard("stall");
    }
    const int left = F.LevelSession->LockerFramesLeft();
    if (left != FramesLeftSeen) {
        if (FramesLeftSeen < 0) {
            R.Frames = left;
            FrameTimes.assign(static_cast<std::size_t>(left + 1), -1.0);
        }
        if (Trace && left > 0 && left <= std::max(1, (R.Frames + 9) / 10)) TraceBoard("frames");
        for (int k = left; k < static_cast<int>(FrameTimes.size()); ++k)
            if (FrameTimes[static_cast<std::size_t>(k)] < 0) FrameTimes[static_cast<std::size_t>(k)] = Seconds();
        FramesLeftSeen = left;
    }
    // A tool is used when its stock goes down.
    const std::array<int, 3> stock{F.MagicKey->Stock(), F.Broom->Stock(), F.Aerosol->Stock()};
    for (std::size_t k = 0; k < 3; ++k) {
        if (StockWas[k] >= 0 && stock[k] < StockWas[k]) R.Tools += StockWas[k] - stock[k];
        StockWas[k] = stock[k];
    }
    const bool shuffling = F.BoardSession->ShuffleRunning();
    if (shuffling && !ShuffleWas) ++R.Shuffles;
    ShuffleWas = shuffling;
}

// ---- what a move is worth -------------------------------------------------------------------

bool TBot::BossHitColumn(int column) const {
    const TMonsterBoss& boss = F.Boss->IslandBoss();
    if (boss.State() == TMonsterState::msDead || boss.State() == TMonsterState::msAbsorbing) return false;
    if (boss.Phase() == TAbsorbPhase::apPreparing) return false;  // it will be absorbing when they fall
    // The boss walks 1 pixel a tick; matched fruits reach its height about a second later.
    const TPoint p = boss.RoundedPos();
    const int lead = boss.State() == TMonsterState::msWalking ? (boss.Direction() == TMoveDir::mdLeft ? -30 : 30) : 0;
    static const int centre[5] = {115, 75, 90, 75, 90}, half[5] = {105, 70, 85, 70, 85};
    const int k = std::clamp(F.CurrentIsland, 1, 5) - 1;
    const int cx = p.X + centre[k] + lead;
    const int x = CellLeft(column) + 23;
    return std::abs(x - cx) <= half[k];
}

double TBot::Worth(const TSeenBoard& b, const std::vector<TPoint>& group) {
    const O goal = F.LevelSession->CurrentObjective;
    const TLevelSession& l = *F.LevelSession;
    double v = 0;
    std::array<std::array<bool, 11>, 11> spider{};
    for (int i = 0; i < TCrawlingSpiders::SpiderCount; ++i) {
        const auto& s = F.CrawlingSpiders->Spider(i);
        const bool hittable = s.State == TSpiderState::ssCrawling || s.State == TSpiderState::ssPausing ||
                              s.State == TSpiderState::ssAnchoring || s.State == TSpiderState::ssSpinning;
        if (!hittable) continue;
        if (InsideBoard(s.Cell)) spider[s.Cell.X][s.Cell.Y] = true;
        if (InsideBoard(s.TargetCell) && s.State == TSpiderState::ssCrawling) spider[s.TargetCell.X][s.TargetCell.Y] = true;
    }
    for (TPoint p : group) {
        const TSeen& c = b[p.X][p.Y];
        const bool fruit = c.Kind == OK::okFruit;
        double w = fruit ? 3 : 2;
        switch (goal) {
        case O::goTargetFruits: w = fruit ? 10 : 4; break;
        case O::goCollectFruits: {
            const bool needed = fruit && c.Fruit >= 1 && c.Fruit <= 6 && l.Gather.Counter(c.Fruit) > 0;
            w = needed ? 14 : fruit ? 2 : 4;
            break;
        }
        case O::goFindFlowers: w = fruit ? 3 : 8; break;
        case O::goClearTiles: w = c.Frame ? (fruit ? 40 : 12) : (fruit ? 3 : 2); break;
        case O::goBeatMonster: w = fruit ? (BossHitColumn(p.X) ? 14 : 1) : 4; break;
        default: break;
        }
        // Frames count on every objective: the level ends only when they are gone.
        if (goal != O::goClearTiles && c.Frame) w += fruit ? 30 : 10;
        if (spider[p.X][p.Y]) w += goal == O::goSpiderHunt ? 60 : 15;
        if (c.Bomb) {
            w += 8;
            // Its blast blows away the fruits around it, and their frames with them.
            for (const TPoint& d : TGameBoard::BlastPattern()) {
                const TPoint q{p.X + d.X, p.Y + d.Y};
                if (InsideBoard(q) && b[q.X][q.Y].Frame && b[q.X][q.Y].Kind == OK::okFruit &&
                    b[q.X][q.Y].Fruit >= 1 && b[q.X][q.Y].Fruit <= 6 && b[q.X][q.Y].Idle &&
                    std::find(group.begin(), group.end(), q) == group.end())
                    w += goal == O::goClearTiles ? 35 : 25;
            }
        }
        if (c.Web) w += 3;
        if (c.Mark) w += 3;
        v += w + 0.05 * p.Y;  // lower groups stir more of the board
    }
    // With the last tenth of the frames left, a match on a frame or beside one breaks it.
    const int left = l.LockerFramesLeft();
    if (left > 0 && left <= std::max(2, (R.Frames + 9) / 10)) {
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                if (!b[x][y].Frame) continue;
                bool touched = false;
                for (TPoint p : group) touched = touched || std::abs(p.X - x) + std::abs(p.Y - y) <= 1;
                if (touched) v += 40;
            }
    }
    return v;
}

double TBot::ClickWorth(const TSeenBoard& b, TPoint p) {
    const TSeen& c = b[p.X][p.Y];
    const O goal = F.LevelSession->CurrentObjective;
    // A special never matches, so one that stands on a frame keeps it there until it is used:
    // the player clicks it away and lets something matchable into the framed cell.
    double frames = c.Frame ? 30 : 0;
    switch (c.Fruit) {
    case MultiBubbleCode:
        // Its ring takes every fruit of the kind it shows, and the frames under them.
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                if (b[x][y].Frame && b[x][y].Kind == OK::okFruit && b[x][y].Fruit == c.Blaster && !b[x][y].Web) frames += 25;
        return frames + (goal == O::goFindFlowers ? 15 : 30);
    case UniFruitCode: return frames + 12;
    case HammerCode:
        // The hammer smashes its cell and the four beside it, and the frames on them.
        for (TPoint n : {TPoint{p.X + 1, p.Y}, TPoint{p.X - 1, p.Y}, TPoint{p.X, p.Y + 1}, TPoint{p.X, p.Y - 1}})
            if (InsideBoard(n) && b[n.X][n.Y].Frame && !b[n.X][n.Y].Unused) frames += 35;
        if (goal == O::goBeatMonster) return frames + (BossHitColumn(p.X) ? 40 : 2);
        return frames + (goal == O::goFindFlowers ? 10 : 6);
    default: return 0;
    }
}

// Frames are broken only by a group over them. A move that reaches none is still worth
// something when it pairs a framed fruit with one of its kind, or stirs framed cells that
// cannot be matched where they are (the content above an emptied cell falls into them).
double TBot::FrameSetup(const TSeenBoard& before, const TSeenBoard& after, const std::vector<TPoint>& group, bool fewLeft) {
    // With many frames left a pair over a frame is worth keeping; with the last few, waiting for
    // the third fruit of a pair can take long, and new content falling in is the better chance.
    const double StirPaired = fewLeft ? 6 : -2, StirLone = 6, Pair = 12;
    auto paired = [](const TSeenBoard& b, int x, int y) {
        const int key = MatchKey(b[x][y]);
        if (key == 0) return false;
        for (TPoint n : {TPoint{x + 1, y}, TPoint{x - 1, y}, TPoint{x, y + 1}, TPoint{x, y - 1}})
            if (InsideBoard(n) && MatchKey(b[n.X][n.Y]) == key) return true;
        return false;
    };
    std::array<int, 11> lowest{};  // the lowest emptied row of each column
    for (TPoint p : group) lowest[p.X] = std::max(lowest[p.X], p.Y);
    double v = 0;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            if (!before[x][y].Frame) continue;
            if (std::find(group.begin(), group.end(), TPoint{x, y}) != group.end()) continue;
            const bool fruit = after[x][y].Kind == OK::okFruit;
            if (y < lowest[x]) v += paired(before, x, y) ? StirPaired : StirLone;  // its content will change
            else if (fruit && paired(after, x, y) && !paired(before, x, y)) v += Pair;
        }
    return v;
}

// The cells a swap groups (none when it groups nothing), and the board right after the swap.
std::vector<TPoint> TBot::SwapGroup(const TSeenBoard& b, TPoint a, TPoint n, TSeenBoard& after) {
    after = b;
    std::swap(after[a.X][a.Y], after[n.X][n.Y]);
    std::vector<TPoint> cells = GroupAt(after, a.X, a.Y);
    for (TPoint q : GroupAt(after, n.X, n.Y))
        if (std::find(cells.begin(), cells.end(), q) == cells.end()) cells.push_back(q);
    return cells;
}

// When no move reaches a frame, a player looks one move further: a move whose group, once
// gone and the cells above it fallen, leaves a move that groups over a frame. What falls in
// from above the board is not known yet, so it counts as nothing.
void TBot::LookAheadToFrames(const TSeenBoard& b, std::vector<TMove>& swaps) {
    if (F.LevelSession->LockerFramesLeft() <= 0) return;
    auto framesIn = [&](const std::vector<TPoint>& cells) {
        int n = 0;
        for (TPoint p : cells) n += b[p.X][p.Y].Frame && b[p.X][p.Y].Kind == OK::okFruit ? 1 : 0;
        return n;
    };
    for (const TMove& m : swaps) {
        TSeenBoard t;
        if (framesIn(SwapGroup(b, m.A, m.B, t)) > 0) return;  // a frame can be reached now
    }
    for (TMove& m : swaps) {
        TSeenBoard t;
        const std::vector<TPoint> cells = SwapGroup(b, m.A, m.B, t);
        // The group goes; in each column the cells above it fall by the cells gone below them.
        TSeenBoard fallen = t;
        bool holes = false;
        for (int x = 1; x <= 10; ++x) {
            std::vector<TSeen> stay;
            int lowest = 0;
            for (int y = 1; y <= 10; ++y) {
                const bool gone = std::find(cells.begin(), cells.end(), TPoint{x, y}) != cells.end();
                if (gone) lowest = y;
            }
            if (lowest == 0) continue;
            for (int y = 1; y <= lowest; ++y) {
                if (t[x][y].Unused) holes = true;
                if (std::find(cells.begin(), cells.end(), TPoint{x, y}) == cells.end()) stay.push_back(t[x][y]);
            }
            for (int y = lowest; y >= 1; --y) {
                TSeen c = stay.empty() ? TSeen{} : stay.back();
                if (!stay.empty()) stay.pop_back();
                else c.Kind = OK::okTempBlank;
                c.Frame = b[x][y].Frame;  // frames stay where they are
                fallen[x][y] = c;
            }
        }
        if (holes) continue;  // what falls past a hole is hard to foresee
        int best = 0;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                for (TPoint n : {TPoint{x + 1, y}, TPoint{x, y + 1}}) {
                    if (!InsideBoard(n)) continue;
                    const TSeen& a = fallen[x][y];
                    const TSeen& c = fallen[n.X][n.Y];
                    if (a.Kind != c.Kind || !Swappable(a) || !Swappable(c) || MatchKey(a) == MatchKey(c)) continue;
                    TSeenBoard u;
                    int k = 0;
                    for (TPoint p : SwapGroup(fallen, {x, y}, n, u)) k += u[p.X][p.Y].Frame && u[p.X][p.Y].Kind == OK::okFruit;
                    best = std::max(best, k);
                }
        m.Value += 20.0 * best;
    }
}

std::vector<TMove> TBot::CandidateSwaps(const TSeenBoard& b) {
    std::vector<TMove> moves;
    const int framesLeft = F.LevelSession->LockerFramesLeft();
    const bool fewLeft = framesLeft > 0 && framesLeft <= std::max(2, (R.Frames + 9) / 10);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            for (TPoint n : {TPoint{x + 1, y}, TPoint{x, y + 1}}) {
                if (!InsideBoard(n)) continue;
                const TSeen& a = b[x][y];
                const TSeen& c = b[n.X][n.Y];
                if (a.Kind != c.Kind || !Swappable(a) || !Swappable(c) || MatchKey(a) == MatchKey(c)) continue;
                TSeenBoard t = b;
                std::swap(t[x][y], t[n.X][n.Y]);
                std::vector<TPoint> cells = GroupAt(t, x, y);
                for (TPoint q : GroupAt(t, n.X, n.Y))
                    if (std::find(cells.begin(), cells.end(), q) == cells.end()) cells.push_back(q);
                if (cells.empty()) continue;
                moves.push_back({{x, y}, n, Worth(t, cells) + FrameSetup(b, t, cells, fewLeft)});
            }
    return moves;
}

// ---- tools ----------------------------------------------------------------------------------

std::optional<TPoint> TBot::SpiderAim() const {
    const TCrawlingSpiders& c = *F.CrawlingSpiders;
    std::optional<TPoint> best;
    int bestY = -1;
    for (int i = 0; i < TCrawlingSpiders::SpiderCount; ++i) {
        const auto& s = c.Spider(i);
        const bool hittable = s.State == TSpiderState::ssCrawling || s.State == TSpiderState::ssPausing ||
                              s.State == TSpiderState::ssAnchoring || s.State == TSpiderState::ssSpinning;
        if (!hittable) continue;
        const TPoint centre{s.X + c.SpiderWidth / 2, s.Y + c.SpiderHeight / 2};
        if (centre.Y > bestY) {
            bestY = centre.Y;
            best = centre;
        }
    }
    return best;
}

std::optional<TPoint> TBot::BossAim() const {
    if (F.LevelSession->CurrentObjective != O::goBeatMonster) return std::nullopt;
    const TMonsterBoss& boss = F.Boss->IslandBoss();
    if (boss.State() == TMonsterState::msDead || boss.State() == TMonsterState::msAbsorbing) return std::nullopt;
    const TPoint p = boss.RoundedPos();
    static const int dx[5] = {130, 75, 95, 85, 90}, dy[5] = {67, 62, 86, 55, 80};
    const int k = std::clamp(F.CurrentIsland, 1, 5) - 1;
    return TPoint{p.X + dx[k], p.Y + dy[k]};
}

// Picks a tool up when there is something for it; true when a tool was taken.
bool TBot::UseTools(const TSeenBoard& b) {
    const O goal = F.LevelSession->CurrentObjective;
    auto wallPoint = [](const TWallTool& t, int dx, int dy) { return TPoint{t.HangingPosX + dx, t.HangingPosY + dy}; };
    auto take = [&](TWallTool& tool, TPoint wall, std::function<std::optional<TPoint>()> aim) {
        if (tool.Stock() < 1 || tool.IsHeld() || !tool.Available || !tool.Enabled || !aim()) return false;
        Click(wall, Now);
        Carried = &tool;
        CarriedAim = std::move(aim);
        CarriedSince = Now;
        return true;
    };
    // The aerosol on a spider, or on the boss.
    if (take(*F.Aerosol, wallPoint(*F.Aerosol, 30, 22), [this]() -> std::optional<TPoint> {
            if (auto s = SpiderAim()) return s;
            return BossAim();
        }))
        return true;
    // The broom on a web: framed cells and the cells that hold a group first.
    auto webAim = [this]() -> std::optional<TPoint> {
        const TSeenBoard now = LookAtBoard(F);
        std::optional<TPoint> best;
        int bestScore = -1;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                if (now[x][y].Web && now[x][y].Idle) {
                    const int score = (now[x][y].Frame ? 10 : 0) + y;
                    if (score > bestScore) bestScore = score, best = TPoint{x, y};
                }
        if (best) return CellCentre(*best);
        return std::nullopt;
    };
    if (take(*F.Broom, wallPoint(*F.Broom, 12, 23), webAim)) return true;
    // The key on a closed locker: a framed one, one with a mark, one beside a frame, else (when
    // fruits count) any.
    auto keyAim = [this, goal]() -> std::optional<TPoint> {
        const TSeenBoard now = LookAtBoard(F);
        std::optional<TPoint> best;
        int bestScore = 0;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) {
                const TSeen& c = now[x][y];
                if (c.Kind != OK::okLocker || !c.Idle) continue;
                int score = (c.Frame ? 20 : 0) + (c.Mark ? 10 : 0);
                // A locker beside a frame: the fruit it opens into may pair with the framed one.
                for (TPoint n : {TPoint{x + 1, y}, TPoint{x - 1, y}, TPoint{x, y + 1}, TPoint{x, y - 1}})
                    if (InsideBoard(n) && now[n.X][n.Y].Frame && now[n.X][n.Y].Kind == OK::okFruit) score += 4;
                if (goal == O::goTargetFruits || goal == O::goCollectFruits || goal == O::goBeatMonster) score += 1;
                if (score > bestScore) bestScore = score, best = TPoint{x, y};
            }
        if (best) return CellCentre(*best);
        return std::nullopt;
    };
    (void)b;
    return take(*F.MagicKey, wallPoint(*F.MagicKey, 28, 13), keyAim);
}

// A carried tool follows its aim; it is used once it stands over it, or sent back.
void TBot::StepCarried() {
    if (!Carried) return;
    const TToolPhase phase = Carried->Phase();
    if (phase == TToolPhase::tpOnWall) {
        if (Now - CarriedSince > 10) Carried = nullptr;  // never picked up, or back on the wall
        return;
    }
    if (phase != TToolPhase::tpCarried) return;  // in use or flying back
    const std::optional<TPoint> aim = CarriedAim();
    if (!aim || Now - CarriedSince > 10 * TicksPerSecond) {
        Click({400, 300}, Now, true);  // nothing left for it: back to the wall
        Carried = nullptr;
        return;
    }
    MoveTo(*aim);
    const TFloatPoint at = Carried->Point();
    if (std::hypot(at.X - aim->X, at.Y - aim->Y) <= 12 && Queue.empty()) Click(*aim, Now);
}

// ---- the board ------------------------------------------------------------------------------

void TBot::PlayBoard() {
    if (Carried) {
        StepCarried();
        return;
    }
    if (!Queue.empty() || Now < NextMoveAt) return;
    TSeenBoard b = LookAtBoard(F);
    if (F.BoardSession->Board().IsBlasterRingBlocking() || F.Level->AnyToolHeld() || F.HammerEffect->Running() ||
        F.BoardSession->ShuffleRunning())
        return;
    // What still moves cannot be counted on: only the settled cells make groups. A group that
    // stands on the board is about to go, so its cells are left alone.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (!b[x][y].Idle && !b[x][y].Unused) b[x][y].Kind = OK::okTempBlank;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (b[x][y].Kind != OK::okTempBlank)
                for (TPoint p : GroupAt(b, x, y)) b[p.X][p.Y].Idle = false;
    // The first level's lesson: the pointer says where to click.
    const TTutorialClickHere& pointer = *F.TutorialClickHere;
    if (pointer.IsActive()) {
        if (pointer.Visible && pointer.WaitingTimer() >= pointer.WaitingTime) {
            Click(CellCentre(pointer.SpotCell()), Now);
            NextMoveAt = Now + T.SecondClick + 3;
        }
        return;
    }

    if (UseTools(b)) {
        NextMoveAt = Now + Rand(T.PeriodMin, T.PeriodMax);
        return;
    }
    // Stuck for a while with frames left and the shuffle button full: the player shuffles.
    const TShuffleButton& shuffle = *F.ShuffleButton;
    if (F.LevelSession->LockerFramesLeft() > 0 && shuffle.Enabled && shuffle.IsFull() &&
        PlayTicks - ProgressAt >= 10 * TicksPerSecond) {
        Click({shuffle.Left + shuffle.Width / 2, shuffle.Top + shuffle.Height / 2}, Now);
        ProgressAt = PlayTicks;
        NextMoveAt = Now + Rand(T.PeriodMin, T.PeriodMax);
        return;
    }

    std::vector<TMove> swaps = CandidateSwaps(b);
    if (Rq.Profile != TProfile::Naive) LookAheadToFrames(b, swaps);
    std::vector<TMove> clicks;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (IsClickSpecial(b[x][y]) && b[x][y].Idle && !b[x][y].Web) clicks.push_back({{x, y}, {}, ClickWorth(b, {x, y})});
    std::optional<TMove> pick;
    if (Rq.Profile == TProfile::Naive) {
        // Any move that makes a group; now and then a special it sees.
        if (!clicks.empty() && (swaps.empty() || Rand(0, 3) == 0)) pick = clicks[static_cast<std::size_t>(Rand(0, int(clicks.size()) - 1))];
        else if (!swaps.empty()) pick = swaps[static_cast<std::size_t>(Rand(0, int(swaps.size()) - 1))];
    } else {
        for (const TMove& m : swaps)
            if (!pick || m.Value > pick->Value) pick = m;
        for (const TMove& m : clicks)
            if (!pick || m.Value > pick->Value) pick = m;
    }
    if (Trace) std::fprintf(stderr, "%lld pick %d swaps %d clicks\n", Now, int(swaps.size()), int(clicks.size()));
    if (!pick) return;  // no move: the board shuffles by itself
    Click(CellCentre(pick->A), Now);
    if (pick->B.X != 0) {
        Click(CellCentre(pick->B), Now + T.SecondClick);
        ++R.Moves;
    } else {
        ++R.Clicks;
    }
    NextMoveAt = Now + Rand(T.PeriodMin, T.PeriodMax);
}

// ---- the bonus stage ------------------------------------------------------------------------

void TBot::PlayBonus() {
    if (!F.BonusStageManager->Playing()) return;
    const TBonusAnimals& a = *F.BonusAnimals;
    const auto& animals = a.Animals();
    struct TTarget {
        TFloatPoint At;
        double Score;
    };
    std::vector<TTarget> targets;
    for (std::size_t i = 0; i < animals.size() && i < AnimalSeen.size(); ++i) {
        const TBonusAnimal& an = animals[i];
        if (an.State != TBonusAnimalState::Alive) {
            AnimalKnown[i] = false;
            continue;
        }
        const TRect box = a.HitBox(an);
        const TFloatPoint c{box.Left + a.AnimalWidth / 2.0, box.Top + a.AnimalHeight / 2.0};
        // Where it will be when the click lands: its motion since the last look.
        TFloatPoint v{0, 0};
        if (AnimalKnown[i]) v = {c.X - AnimalSeen[i].X, c.Y - AnimalSeen[i].Y};
        AnimalSeen[i] = c;
        AnimalKnown[i] = true;
        const TFloatPoint at{c.X + v.X, c.Y + v.Y};
        if (at.X < 190 || at.X > 780 || at.Y < 10 || at.Y > 590) continue;
        double score = an.BonusKind == TBonusKind::boScore ? 1 : 3;
        if (Rq.Profile == TProfile::Naive) score = Rand(0, 100);
        else score -= std::abs(at.X - 480) / 400.0;
        targets.push_back({at, score});
    }
    if (Now < NextShotAt || targets.empty()) return;
    const auto best = std::max_element(targets.begin(), targets.end(),
                                       [](const TTarget& x, const TTarget& y) { return x.Score < y.Score; });
    const TPoint p{static_cast<int>(std::lround(best->At.X)), static_cast<int>(std::lround(best->At.Y))};
    D.Click(p.X, p.Y);
    ++R.Clicks;
    NextShotAt = Now + (Rq.Profile == TProfile::Fast ? Rand(6, 10) : Rand(16, 26));
}

// ---- the play -------------------------------------------------------------------------------

TPlayResult TBot::Play() {
    const TLevelSession& l = *F.LevelSession;
    R.Level = std::to_string(Rq.Island) + "-" + (Rq.Level < 10 ? "0" : "") + std::to_string(Rq.Level);
    R.Profile = Rq.Profile;
    R.Seed = Rq.Seed;
    R.Limit = l.Record.TimeLimit;
    R.Objective = GameObjectiveName(l.CurrentObjective);
    const bool bonus = l.CurrentObjective == O::goBonusStage;
    const long long giveUp = static_cast<long long>((Rq.GiveUpFactor * std::max(R.Limit, 30) + 20) * TicksPerSecond);
    const std::string shot = Rq.ShotsDir.empty() ? std::string()
                                                 : (fs::path(Rq.ShotsDir) / (R.Level + "-" + ProfileName(Rq.Profile) + "-" +
                                                                             std::to_string(Rq.Seed) + "-")).string();
    ShotPrefix = shot;
    long long bonusTicks = 0;
    for (Now = 0; Now < giveUp; ++Now) {
        D.Tick();
        if (l.CompletionStarted) {
            if (!shot.empty()) D.Screenshot(shot + "won.png");
            break;
        }
        if (!shot.empty() && (PlayTicks == 10 * TicksPerSecond || bonusTicks == 10 * TicksPerSecond)) {
            D.Screenshot(shot + "play.png");
            ++bonusTicks;  // once
        }
        if (F.CurrentScene() == S::gsBonusStage && F.BonusStageManager->Playing()) ++bonusTicks;
        RunQueue();
        const S scene = F.CurrentScene();
        if (scene == S::gsMainGame && !l.Paused && !l.LevelOver) {
            if (l.Tube.ElapsedMs() > 0 || PlayTicks > 0) WatchPlay();
            PlayBoard();
        } else if (scene == S::gsBonusStage) {
            PlayBonus();
        }
    }
    R.Won = l.CompletionStarted;
    if (bonus) {
        R.Seconds = R.Won ? F.BonusStageTimer->Time : 0;
        std::ostringstream note;
        note << "hits " << F.BonusAnimals->AnimalsHit() << " shots " << F.BonusAnimals->Shots();
        R.Note = note.str();
    } else {
        // The clock stops at the limit; past it the bot's own count goes on.
        const double clock = l.Tube.ElapsedMs() / 1000.0;
        R.RanOut = clock >= R.Limit;
        R.Seconds = !R.RanOut ? clock : std::max(clock, Seconds());
        // (Whole seconds, as the result window books them; a play that ran out stays late even
        // when it is floored onto the limit.)
        if (R.Won) R.Seconds = std::floor(R.Seconds);
    }
    if (R.Won) R.Medal = R.Seconds > R.Limit || R.RanOut ? "bronze" : l.Medal() == TMedalKind::mdGold ? "gold"
                                             : l.Medal() == TMedalKind::mdSilver       ? "silver"
                                                                                       : "bronze";
    else if (R.Note.empty()) R.Note = "not won within " + std::to_string(int(Rq.GiveUpFactor * 100)) + "% of the limit";
    if (R.Frames > 0 && R.Won) {
        const int tenth = std::max(1, (R.Frames + 9) / 10);
        // From the moment a tenth of the frames was left to the last frame broken (the level may
        // go on for its other goals after that).
        const double from = FrameTimes[static_cast<std::size_t>(tenth)];
        const double last = FrameTimes[0] >= 0 ? FrameTimes[0] : Seconds();
        if (from >= 0 && Seconds() > 0) R.LastTenthShare = (last - from) / Seconds();
    }
    return R;
}

}  // namespace

TPlayResult PlayLevel(const TPlayRequest& rq) {
    TPlayResult failed;
    failed.Level = std::to_string(rq.Island) + "-" + (rq.Level < 10 ? "0" : "") + std::to_string(rq.Level);
    failed.Profile = rq.Profile;
    failed.Seed = rq.Seed;
    std::error_code ec;
    const fs::path save = fs::temp_directory_path(ec) / ("levelbot-" + std::to_string(::getpid()) + "-" +
                                                        std::to_string(rq.Seed) + "-" + failed.Level);
    fs::create_directories(save, ec);
    TPlayResult r;
    try {
        TDriverSetup setup;
        setup.ContentDir = rq.ContentDir;
        setup.SaveDir = save.string();
        setup.Seed = rq.Seed;
        setup.HasStartLevel = true;
        setup.StartIsland = rq.Island;
        setup.StartLevel = rq.Level;
        setup.Pixels = !rq.ShotsDir.empty();
        TGameDriver driver(setup);
        std::string error;
        if (!driver.Start(error)) {
            failed.Note = error;
            r = failed;
        } else {
            TBot bot(rq, driver);
            r = bot.Play();
        }
    } catch (const std::exception& e) {
        failed.Note = e.what();
        r = failed;
    }
    fs::remove_all(save, ec);
    return r;
}

// ---- the lines ------------------------------------------------------------------------------

std::string ResultHeader() {
    return "level\tprofile\tseed\tobjective\twon\tseconds\tlimit\tshare\tmedal\tmoves\tclicks\ttools\tshuffles\tstalls\t"
           "frames\tlast_tenth\tnote";
}

std::string ResultLine(const TPlayResult& r) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.1f\t%d\t%.3f", r.Seconds, r.Limit, r.Share());
    char tenth[32];
    std::snprintf(tenth, sizeof tenth, "%.3f", r.LastTenthShare);
    std::ostringstream o;
    o << r.Level << '\t' << ProfileName(r.Profile) << '\t' << r.Seed << '\t' << r.Objective << '\t'
      << (r.Won ? (r.WonInLimit() ? "yes" : "late") : "no") << '\t' << buf << '\t' << r.Medal << '\t' << r.Moves << '\t'
      << r.Clicks << '\t' << r.Tools << '\t' << r.Shuffles << '\t' << r.Stalls << '\t' << r.Frames << '\t' << tenth
      << '\t' << r.Note;
    return o.str();
}

bool ParseResultLine(const std::string& line, TPlayResult& r) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string part;
    while (std::getline(ss, part, '\t')) f.push_back(part);
    if (f.size() < 16 || f[0] == "level") return false;
    try {
        r.Level = f[0];
        if (!ParseProfile(f[1], r.Profile)) return false;
        r.Seed = std::stoull(f[2]);
        r.Objective = f[3];
        r.Won = f[4] != "no";
        r.RanOut = f[4] == "late";
        r.Seconds = std::stod(f[5]);
        r.Limit = std::stoi(f[6]);
        r.Medal = f[8];
        r.Moves = std::stoi(f[9]);
        r.Clicks = std::stoi(f[10]);
        r.Tools = std::stoi(f[11]);
        r.Shuffles = std::stoi(f[12]);
        r.Stalls = std::stoi(f[13]);
        r.Frames = std::stoi(f[14]);
        r.LastTenthShare = std::stod(f[15]);
        r.Note = f.size() > 16 ? f[16] : "";
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::string ResultJson(const TPlayResult& r) {
    TJson j = TJson::Object();
    j["level"] = r.Level;
    j["profile"] = ProfileName(r.Profile);
    j["seed"] = static_cast<double>(r.Seed);
    j["objective"] = r.Objective;
    j["won"] = r.Won;
    j["won_in_limit"] = r.WonInLimit();
    j["seconds"] = r.Seconds;
    j["limit"] = r.Limit;
    j["share"] = r.Share();
    j["medal"] = r.Medal;
    j["moves"] = r.Moves;
    j["clicks"] = r.Clicks;
    j["tools"] = r.Tools;
    j["shuffles"] = r.Shuffles;
    j["stalls"] = r.Stalls;
    j["frames"] = r.Frames;
    j["last_tenth"] = r.LastTenthShare;
    j["note"] = r.Note;
    return j.Dump(-1);
}

}  // namespace levelbot
