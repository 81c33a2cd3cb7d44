/*
 * Translates levels between an editable text form and TLevelRecord. One table, built by Fields,
 * drives the parser, the formatter and the list of field names, so a plain value added there works
 * in all three. The parser reads line by line and is either inside a ten-row grid or expecting a
 * keyword; the finished record must pass CheckLevelRecord before it reaches the caller. Grids
 * carry one character per cell, and `tile` lines carry what such a character cannot express, which
 * is why the formatter puts them after the grids.
 */
#include "board/LevelSource.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

using OK = TTileObjectKind;

namespace {

// Ties a keyword to its place in the record. An entry uses either Int or Byte: a non-null Byte
// marks a one-byte cap, and Int is then empty and must not be called.
struct TField {
    const char* Name;
    std::function<std::int32_t&(TLevelRecord&)> Int;  // for the 32-bit values
    std::uint8_t TLevelRecord::*Byte = nullptr;       // for the one-byte caps
};

// Built on the first call and kept for the life of the program. The order of the entries is the
// order in which FormatLevelSource writes them and LevelFieldNames lists them; the parser finds
// them by name and accepts them in any order.
const std::vector<TField>& Fields() {
    static const std::vector<TField> f = [] {
        std::vector<TField> v;
        auto i = [&](const char* n, std::int32_t TLevelRecord::*m) {
            // The member pointer is captured by value because the function outlives this builder.
            // The explicit reference return type lets the parser assign through the result;
            // without it the lambda would return a copy, which could not bind to the reference.
            v.push_back({n, [m](TLevelRecord& r) -> std::int32_t& { return r.*m; }, nullptr});
        };
        auto b = [&](const char* n, std::uint8_t TLevelRecord::*m) { v.push_back({n, nullptr, m}); };
        auto arr6 = [&](const char* n, std::size_t k) {
            v.push_back({n, [k](TLevelRecord& r) -> std::int32_t& { return r.FruitTargets[k]; }, nullptr});
        };
        auto arr7 = [&](const char* n, std::size_t k) {
            v.push_back({n, [k](TLevelRecord& r) -> std::int32_t& { return r.BossValues[k]; }, nullptr});
        };
        i("fruit_kinds", &TLevelRecord::FruitKindCount);
        i("time_limit", &TLevelRecord::TimeLimit);
        i("shuffle_fill", &TLevelRecord::ShuffleFillCount);
        i("unused_1", &TLevelRecord::Unused1);
        i("unused_2", &TLevelRecord::Unused2);
        i("uni_fruit_prob", &TLevelRecord::OneUniFruitEveryProb);
        i("multi_bubble_prob", &TLevelRecord::OneMultiBubbleEveryProb);
        i("fruit_bomb_prob", &TLevelRecord::OneFruitBombEveryProb);
        i("hammer_prob", &TLevelRecord::OneHammerEveryProb);
        b("max_uni_fruits", &TLevelRecord::MaxUniFruitOnBoard);
        b("max_multi_bubbles", &TLevelRecord::MaxMultiBubbleOnBoard);
        b("max_fruit_bombs", &TLevelRecord::MaxFruitBombsOnBoard);
        b("max_hammers", &TLevelRecord::MaxHammersOnBoard);
        i("magic_key_prob", &TLevelRecord::OneMagicKeyEveryProb);
        i("broom_prob", &TLevelRecord::OneBroomEveryProb);
        i("aerosol_prob", &TLevelRecord::OneAerosolEveryProb);
        i("fruit_target", &TLevelRecord::FruitCountTarget);
        // The index is the position in FruitTargets, and so also the position in the level file;
        // swapping two of these lines would only change the order of the text, but swapping
        // indexes would change its meaning.
        arr6("target_bananas", 0);
        arr6("target_strawberries", 1);
        arr6("target_apples", 2);
        arr6("target_plums", 3);
        arr6("target_grapes", 4);
        arr6("target_oranges", 5);
        i("spiders_to_hunt", &TLevelRecord::TargetSpidersToHunt);
        arr7("boss_energy", 0);
        arr7("boss_ref_time_for_absorb_attempt", 1);
        arr7("boss_hits_to_cancel_absorb_attempt", 2);
        arr7("boss_one_absorbed_time", 3);
        arr7("boss_preparing_time", 4);
        arr7("boss_finishing_time", 5);
        arr7("boss_reserved", 6);
        i("flower_slots", &TLevelRecord::FlowerSlots);
        i("flower_per_lockers_min", &TLevelRecord::OneFlowerPerLockersMin);
        i("flower_per_lockers_max", &TLevelRecord::OneFlowerPerLockersMax);
        i("spider_fruits_interval", &TLevelRecord::SpiderFruitsInterval);
        i("max_spiders", &TLevelRecord::MaxSpidersOnBoard);
        i("max_webs", &TLevelRecord::MaxWebs);
        i("web_prob", &TLevelRecord::OneWebEveryProb);
        return v;
    }();
    return f;
}

// The position is the enum value, since the parser casts the index and the formatter looks the
// name up by it. Both lists must therefore keep the order of their enums.
const char* const ObjectiveNames[7] = {"TargetFruits", "CollectFruits", "BeatMonster", "FindFlowers",
                                       "ClearTiles",   "BonusStage",    "SpiderHunt"};
const char* const KindNames[3] = {"normal", "action", "challenge"};

// Returns 0 for a code without a letter, which the formatter takes as a sign to write a `tile`
// line instead. CharFruit must stay the exact inverse: a letter added here needs its case there.
char FruitChar(std::uint8_t code) {
    if (code >= 1 && code <= 6) return static_cast<char>('0' + code);
    switch (code) {
        case UniFruitCode: return 'U';
        case HammerCode: return 'H';
        case FlowerCode: return 'F';
        case MultiBubbleCode: return 'M';
        case MagicKeyCode: return 'K';
        case BroomCode: return 'R';
        case AerosolCode: return 'A';
        default: return 0;
    }
}

int CharFruit(char c) {
    if (c >= '1' && c <= '6') return c - '0';
    switch (c) {
        case 'U': return UniFruitCode;
        case 'H': return HammerCode;
        case 'F': return FlowerCode;
        case 'M': return MultiBubbleCode;
        case 'K': return MagicKeyCode;
        case 'R': return BroomCode;
        case 'A': return AerosolCode;
        default: return -1;
    }
}

std::string Trim(const std::string& s) {
    // Dropping '\r' lets text with Windows line ends parse, since getline removes just the '\n'.
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool ParseInt(const std::string& s, long long& v) {
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtoll(s.c_str(), &end, 10);
    // The whole word has to be consumed, so "12x" fails. A number too large for long long is
    // clamped by strtoll and still returns true; the 32-bit range test for ordinary fields then
    // refuses it.
    return end && *end == 0;
}

}  // namespace

const std::vector<std::string>& LevelFieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{"objective", "level_kind"};
        for (const TField& f : Fields()) n.push_back(f.Name);
        return n;
    }();
    return names;
}

bool ParseLevelSource(const std::string& text, TLevelRecord& out, std::string& error) {
    // Fields the text leaves out keep the defaults of TLevelRecord, for example 150 for the time
    // limit.
    TLevelRecord rec;
    for (auto& t : rec.Board.Cells) t = TBoardTile{};
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Doubles as the parser's mode: empty means a keyword is expected, otherwise it names the grid
    // whose rows are being read.
    std::string grid;   // the grid being read
    int gridRow = 0;
    std::map<std::string, bool> seenGrids;
    // Returns false so that a caller can set the message and leave in one statement.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // '#' starts a comment outside the grids; inside them it is the hole character.
        std::string line = raw;
        // So "time_limit 90 # short" is cut to "time_limit 90", while a row such as "##111111##"
        // keeps its holes. A comment cannot be placed between the rows of a grid, as it would be
        // read as cells.
        if (grid.empty() && line.find('#') != std::string::npos) line = line.substr(0, line.find('#'));
        line = Trim(line);
        // Blank lines are skipped inside a grid as well and do not count as rows.
        if (line.empty()) continue;
        if (!grid.empty()) {
            std::string cells;
            // Spaces between cells are optional: "1 1 2 ..." and "112..." mean the same.
            for (char c : line)
                if (c != ' ' && c != '\t') cells += c;
            if (cells.size() != 10) return fail("a row of the " + grid + " grid needs 10 cells");
            ++gridRow;
            for (int x = 1; x <= 10; ++x) {
                const char c = cells[static_cast<std::size_t>(x - 1)];
                // Lines run down y and characters run along x: the third character of the second
                // row is cell (3, 2).
                TBoardTile& t = rec.Board(x, gridRow);
                if (grid == "board") {
                    // Digits and letters both carry the color: '2' is a locker of color 2, and 'b'
                    // a fruit tile of color 2. The other characters set just the kind and leave
                    // the color alone.
                    if (c >= '1' && c <= '3') { t.ObjectKind = OK::okLocker; t.LockerColor = static_cast<std::uint8_t>(c - '0'); }
                    else if (c >= 'a' && c <= 'c') { t.ObjectKind = OK::okFruit; t.LockerColor = static_cast<std::uint8_t>(c - 'a' + 1); }
                    else if (c == '#') t.ObjectKind = OK::okUnused;
                    else if (c == '_') t.ObjectKind = OK::okTempBlank;
                    else if (c == 'x') t.ObjectKind = OK::okBlocker;
                    else return fail(std::string("unknown board cell '") + c + "'");
                } else if (grid == "fruits") {
                    const int code = CharFruit(c);
                    if (code < 0) return fail(std::string("unknown fruit '") + c + "'");
                    t.FruitCode = static_cast<std::uint8_t>(code);
                } else if (grid == "webs" || grid == "bombs" || grid == "frames") {
                    const char mark = grid == "webs" ? 'w' : grid == "bombs" ? 'b' : 'f';
                    if (c != '.' && c != mark) return fail(std::string("use '.' or '") + mark + "' in the " + grid + " grid");
                    if (grid == "webs") t.HasWeb = c == mark;
                    else if (grid == "bombs") t.HasFruitBomb = c == mark;
                    else rec.LockerFrames(x, gridRow) = c == mark;
                } else if (grid == "worms") {
                    if (c != '.' && c != '1' && c != '2') return fail("use '.', '1' or '2' in the worms grid");
                    t.WormState = static_cast<std::uint8_t>(c == '.' ? 0 : c - '0');
                }
            }
            // The tenth row closes the grid, so the next line is read as a keyword again and '#'
            // starts a comment once more.
            if (gridRow == 10) grid.clear();
            continue;
        }
        std::istringstream words(line);
        std::string key, value;
        words >> key;
        if (key == "board" || key == "fruits" || key == "webs" || key == "bombs" || key == "worms" || key == "frames") {
            // Looking up a new key inserts it as false, so the first use of a grid passes and the
            // second is refused.
            if (seenGrids[key]) return fail("the " + key + " grid is given twice");
            seenGrids[key] = true;
            grid = key;
            gridRow = 0;
            continue;
        }
        if (key == "tile") {
            long long x = 0, y = 0, v = 0;
            std::string xs, ys, field, vs;
            words >> xs >> ys >> field >> vs;
            // Words that are absent stay empty and fail in ParseInt, so a short line gets the same
            // message as a bad number. The bounds must hold before the tile is looked up below.
            if (!ParseInt(xs, x) || !ParseInt(ys, y) || !ParseInt(vs, v) || x < 1 || x > 10 || y < 1 || y > 10)
                return fail("tile needs X Y FIELD VALUE with X and Y in 1..10");
            TBoardTile& t = rec.Board(static_cast<int>(x), static_cast<int>(y));
            // Tile lines take effect where they stand: placed after the board grid this color
            // replaces the one from the grid, placed before it a digit or a letter a..c in the
            // grid wins.
            if (field == "color") t.LockerColor = static_cast<std::uint8_t>(v);
            else if (field == "fruit") t.FruitCode = static_cast<std::uint8_t>(v);
            else if (field == "wormtime") t.WormTime = static_cast<std::int32_t>(v);
            else if (field == "blaster") t.BlasterFruit = static_cast<std::int32_t>(v);
            else if (field == "drop") t.DropOffset = static_cast<std::int32_t>(v);
            else return fail("unknown tile field " + field);
            continue;
        }
        words >> value;
        std::string rest;
        // Exactly one value is allowed; a third word makes the second read succeed and the line is
        // refused.
        if (value.empty() || (words >> rest)) return fail("expected: " + key + " VALUE");
        if (key == "objective") {
            bool found = false;
            for (int k = 0; k < 7; ++k)
                if (value == ObjectiveNames[k]) { rec.Objective = static_cast<TGameObjective>(k); found = true; }
            if (!found) return fail("unknown objective " + value);
            continue;
        }
        if (key == "level_kind") {
            bool found = false;
            for (int k = 0; k < 3; ++k)
                if (value == KindNames[k]) { rec.LevelKind = static_cast<TLevelKind>(k); found = true; }
            if (!found) return fail("unknown level kind " + value);
            continue;
        }
        const TField* field = nullptr;
        for (const TField& f : Fields())
            if (key == f.Name) field = &f;
        // A misspelled keyword is an error; otherwise the field would quietly keep its default.
        if (!field) return fail("unknown field " + key);
        long long v = 0;
        if (!ParseInt(value, v)) return fail(key + " needs a whole number");
        if (field->Byte) {
            // Tested before the cast, which would turn 256 into 0.
            if (v < 0 || v > 255) return fail(key + " must be 0..255");
            rec.*(field->Byte) = static_cast<std::uint8_t>(v);
        } else {
            if (v < INT32_MIN || v > INT32_MAX) return fail(key + " is out of range");
            field->Int(rec) = static_cast<std::int32_t>(v);
        }
    }
    // The text ended inside a grid, for example after seven of its ten rows.
    if (!grid.empty()) return fail("the " + grid + " grid has only " + std::to_string(gridRow) + " rows");
    // The other grids are optional and leave their tile defaults in place, but a level needs its
    // board.
    if (!seenGrids["board"]) {
        error = "the board grid is missing";
        return false;
    }
    const std::string why = CheckLevelRecord(rec);
    if (!why.empty()) {
        // No line number here: these rules concern the finished record, and a breach may come from
        // several lines or from a default.
        error = why;
        return false;
    }
    // The one place where `out` is written, so a failed parse leaves the caller's record as it
    // was.
    out = rec;
    return true;
}

std::string FormatLevelSource(const TLevelRecord& r, const std::string& title) {
    // The accessors in Fields take a non-const record, hence the copy.
    TLevelRecord rec = r;
    std::ostringstream o;
    o << "# Level " << title << "\n";
    const int obj = Ord(rec.Objective), kind = Ord(rec.LevelKind);
    // A value beyond the names is written as '?', which avoids reading past the array and which
    // the parser refuses.
    o << "objective " << (obj < 7 ? ObjectiveNames[obj] : "?") << "\n";
    o << "level_kind " << (kind < 3 ? KindNames[kind] : "?") << "\n";
    for (const TField& f : Fields()) {
        o << f.Name << " ";
        // Without the cast the stream would print the byte as a character.
        if (f.Byte) o << static_cast<int>(rec.*(f.Byte));
        else o << f.Int(rec);
        o << "\n";
    }
    std::ostringstream extra;
    // Visits the cells row by row, as the parser reads them. A grid consisting of dots alone is
    // dropped unless `always` is set, because leaving it out reads back the same.
    auto gridOut = [&](const char* name, const std::function<char(int, int)>& cell, bool always) {
        std::string body;
        bool any = false;
        for (int y = 1; y <= 10; ++y) {
            for (int x = 1; x <= 10; ++x) {
                const char c = cell(x, y);
                body += c;
                if (c != '.') any = true;
            }
            body += "\n";
        }
        if (any || always) o << "\n" << name << "\n" << body;
    };
    gridOut("board", [&](int x, int y) {
        const TBoardTile& t = rec.Board(x, y);
        const bool colorOk = t.LockerColor >= 1 && t.LockerColor <= 3;
        switch (t.ObjectKind) {
            case OK::okLocker:
                if (colorOk) return static_cast<char>('0' + t.LockerColor);
                // A color that has no digit is kept in two parts: color 5 at (3, 2) puts '1' in
                // the grid and adds "tile 3 2 color 5".
                extra << "tile " << x << " " << y << " color " << int(t.LockerColor) << "\n";
                return '1';
            case OK::okFruit:
                if (colorOk) return static_cast<char>('a' + t.LockerColor - 1);
                extra << "tile " << x << " " << y << " color " << int(t.LockerColor) << "\n";
                return 'a';
            case OK::okUnused:
                // The hole character has no room for a color, so a color other than 1 gets its own
                // line. Leaving out 1 relies on it being the default of TBoardTile.
                if (t.LockerColor != 1) extra << "tile " << x << " " << y << " color " << int(t.LockerColor) << "\n";
                return '#';
            case OK::okTempBlank:
            case OK::okBlocker:
                if (t.LockerColor != 1) extra << "tile " << x << " " << y << " color " << int(t.LockerColor) << "\n";
                return t.ObjectKind == OK::okBlocker ? 'x' : '_';
        }
        return '?';
    }, true);
    // The grid can be left out when all cells hold code 1, again on the condition that this is the
    // tile's default.
    bool fruitsDefault = true;
    for (const auto& t : rec.Board.Cells) fruitsDefault = fruitsDefault && t.FruitCode == 1;
    if (!fruitsDefault)
        gridOut("fruits", [&](int x, int y) {
            const char c = FruitChar(rec.Board(x, y).FruitCode);
            if (c) return c;
            extra << "tile " << x << " " << y << " fruit " << int(rec.Board(x, y).FruitCode) << "\n";
            return '1';
        }, true);
    gridOut("webs", [&](int x, int y) { return rec.Board(x, y).HasWeb ? 'w' : '.'; }, false);
    gridOut("bombs", [&](int x, int y) { return rec.Board(x, y).HasFruitBomb ? 'b' : '.'; }, false);
    gridOut("worms", [&](int x, int y) {
        const int w = rec.Board(x, y).WormState;
        if (w == 0) return '.';
        if (w <= 2) return static_cast<char>('0' + w);
        return '?';
    }, false);
    gridOut("frames", [&](int x, int y) { return rec.LockerFrames(x, y) ? 'f' : '.'; }, false);
    // These values have no grid, so they are listed when they differ from 0, 1 and 0. The three
    // constants must match the defaults of TBoardTile, or an omitted value would read back
    // changed.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = rec.Board(x, y);
            if (t.WormTime != 0) extra << "tile " << x << " " << y << " wormtime " << t.WormTime << "\n";
            if (t.BlasterFruit != 1) extra << "tile " << x << " " << y << " blaster " << t.BlasterFruit << "\n";
            if (t.DropOffset != 0) extra << "tile " << x << " " << y << " drop " << t.DropOffset << "\n";
        }
    const std::string ex = extra.str();
    if (!ex.empty()) o << "\n" << ex;
    return o.str();
}
