#pragma once
// A bot for the scenario tests: reads the board from the driver's state and finds a swap of
// two neighbours that makes a group.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "app/GameDriver.h"

namespace board_bot {

// One cell of the board as the state tells it.
struct TCell {
    int Kind = 0, Color = 0, Fruit = 0, Worm = 0, State = 0;
    bool Web = false;
};
using TCells = std::array<std::array<TCell, 11>, 11>;  // [x][y], 1..10

constexpr int KindLocker = 0, KindFruit = 1;
constexpr int StateUnused = 6;  // a cell outside the play area: never moves

inline TCells ReadBoard(const TJson& state) {
    TCells cells{};
    const TJson* board = state.Find("board");
    if (!board || board->Size() != 10) return cells;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TJson& t = board->At(x - 1).At(y - 1);
            TCell& c = cells[x][y];
            c.Kind = static_cast<int>(t.Find("kind")->AsNumber());
            c.Color = static_cast<int>(t.Find("color")->AsNumber());
            c.Fruit = static_cast<int>(t.Find("fruit")->AsNumber());
            c.Worm = static_cast<int>(t.Find("worm")->AsNumber());
            c.State = static_cast<int>(t.Find("state")->AsNumber());
            c.Web = t.Find("web")->AsBool();
        }
    return cells;
}

// What a cell matches with: lockers by colour, fruits by kind; 0 matches nothing.
inline int MatchKey(const TCell& c) {
    if (c.Kind == KindLocker && c.Color > 0) return 100 + c.Color;
    if (c.Kind == KindFruit && c.Fruit > 0 && c.Worm != 2) return 200 + c.Fruit;
    return 0;
}

using TMarks = std::array<std::array<bool, 11>, 11>;  // [x][y], 1..10

// True when some 4-connected group of three or more cells shares a match key (and, with
// `wanted`, holds one of the wanted cells).
inline bool HasGroup(const TCells& cells, const TMarks* wanted = nullptr) {
    TMarks seen{};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const int key = MatchKey(cells[x][y]);
            if (key == 0 || seen[x][y]) continue;
            int size = 0;
            bool touches = wanted == nullptr;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[x][y] = true;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                ++size;
                touches = touches || (*wanted)[cx][cy];
                const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& d : dirs) {
                    const int nx = cx + d[0], ny = cy + d[1];
                    if (nx < 1 || nx > 10 || ny < 1 || ny > 10 || seen[nx][ny]) continue;
                    if (MatchKey(cells[nx][ny]) != key) continue;
                    seen[nx][ny] = true;
                    stack.push_back({nx, ny});
                }
            }
            if (size >= 3 && touches) return true;
        }
    return false;
}

// An opened uni fruit, hammer, flower or multi bubble works by a click and is never swapped.
inline bool IsClickObject(const TCell& c) {
    return c.Kind == KindFruit && (c.Fruit == 0 || (c.Fruit >= 101 && c.Fruit <= 103));
}

struct TSwap {
    TPoint A, B;
};

// A swap of two neighbours of one kind that makes a group; fruit swaps first (they fill the
// objective), then lockers. None while anything on the board still moves.
inline std::optional<TSwap> FindSwap(const TCells& cells, const TMarks* wanted = nullptr) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (cells[x][y].State != 0 && cells[x][y].State != StateUnused) return std::nullopt;
    if (wanted) {
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                for (TPoint n : {TPoint{x + 1, y}, TPoint{x, y + 1}}) {
                    if (n.X > 10 || n.Y > 10) continue;
                    const TCell& a = cells[x][y];
                    const TCell& b = cells[n.X][n.Y];
                    if (a.Kind != b.Kind || a.Web || b.Web || IsClickObject(a) || IsClickObject(b)) continue;
                    if (MatchKey(a) == MatchKey(b)) continue;
                    TCells copy = cells;
                    std::swap(copy[x][y], copy[n.X][n.Y]);
                    if (HasGroup(copy, wanted)) return TSwap{{x, y}, n};
                }
    }
    for (int kind : {KindFruit, KindLocker})
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                for (TPoint n : {TPoint{x + 1, y}, TPoint{x, y + 1}}) {
                    if (n.X > 10 || n.Y > 10) continue;
                    const TCell& a = cells[x][y];
                    const TCell& b = cells[n.X][n.Y];
                    if (a.Kind != kind || b.Kind != kind || a.Web || b.Web) continue;
                    if (IsClickObject(a) || IsClickObject(b)) continue;
                    if (MatchKey(a) == MatchKey(b)) continue;
                    TCells copy = cells;
                    std::swap(copy[x][y], copy[n.X][n.Y]);
                    if (HasGroup(copy)) return TSwap{{x, y}, n};
                }
    return std::nullopt;
}

// An opened object that works by a click (uni fruit, hammer, flower, multi bubble); none while
// anything on the board still moves.
// With `wanted`, only one that stands on a wanted cell.
inline std::optional<TPoint> FindClickObject(const TCells& cells, const TMarks* wanted = nullptr) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            if (cells[x][y].State != 0 && cells[x][y].State != StateUnused) return std::nullopt;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TCell& c = cells[x][y];
            if (IsClickObject(c) && !c.Web && (!wanted || (*wanted)[x][y])) return TPoint{x, y};
        }
    return std::nullopt;
}

}  // namespace board_bot
