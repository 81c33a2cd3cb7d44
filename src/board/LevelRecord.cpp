/*
 * Converts a level between TLevelRecord and its fixed-size byte form, and decides whether a record
 * is playable. Reading runs from the file's bytes through DecodeLevelRecord, which takes values as
 * they come, to CheckLevelRecord, which judges them; the caller's record changes only after both
 * have passed. Encoding and decoding share the LevelOffset constants, so a new field needs a line
 * in both functions and, if its range matters, in the check as well.
 */
#include "board/LevelRecord.h"

#include <filesystem>

TBytes EncodeLevelRecord(const TLevelRecord& rec) {
    namespace O = LevelOffset;
    // The buffer has its full size from the start, and each value goes to its own offset, so the
    // order of the writes does not matter. Some bytes belong to no field and are not written here:
    // 1..3 after the objective, three after each one-byte cap, and 2256..2271 before the level
    // kind.
    TByteWriter w(LevelRecordSize);
    w.U8(O::Objective, static_cast<std::uint8_t>(rec.Objective));
    WriteBoardData(w, O::Board, rec.Board);
    WriteSimpleObjectArray(w, O::LockerFrames, rec.LockerFrames);
    w.I32(O::FruitKindCount, rec.FruitKindCount);
    w.I32(O::TimeLimit, rec.TimeLimit);
    w.I32(O::ShuffleFill, rec.ShuffleFillCount);
    w.I32(O::Unused1, rec.Unused1);
    w.I32(O::Unused2, rec.Unused2);
    w.I32(O::UniProb, rec.OneUniFruitEveryProb);
    w.I32(O::MultiProb, rec.OneMultiBubbleEveryProb);
    w.I32(O::BombProb, rec.OneFruitBombEveryProb);
    w.I32(O::HammerProb, rec.OneHammerEveryProb);
    w.U8(O::MaxUni, rec.MaxUniFruitOnBoard);
    w.U8(O::MaxMulti, rec.MaxMultiBubbleOnBoard);
    w.U8(O::MaxBombs, rec.MaxFruitBombsOnBoard);
    w.U8(O::MaxHammers, rec.MaxHammersOnBoard);
    w.I32(O::KeyProb, rec.OneMagicKeyEveryProb);
    w.I32(O::BroomProb, rec.OneBroomEveryProb);
    w.I32(O::AerosolProb, rec.OneAerosolEveryProb);
    w.I32(O::FruitTarget, rec.FruitCountTarget);
    // Six values four bytes apart: index 5 lands at 2172 + 20 = 2192, just before the spider
    // target at 2196.
    for (std::size_t i = 0; i < 6; ++i) w.I32(O::FruitTargets + 4 * i, rec.FruitTargets[i]);
    w.I32(O::Spiders, rec.TargetSpidersToHunt);
    for (std::size_t i = 0; i < 7; ++i) w.I32(O::Boss + 4 * i, rec.BossValues[i]);
    w.I32(O::FlowerSlots, rec.FlowerSlots);
    w.I32(O::FlowerMin, rec.OneFlowerPerLockersMin);
    w.I32(O::FlowerMax, rec.OneFlowerPerLockersMax);
    w.I32(O::SpiderInterval, rec.SpiderFruitsInterval);
    w.I32(O::MaxSpiders, rec.MaxSpidersOnBoard);
    w.I32(O::MaxWebs, rec.MaxWebs);
    w.I32(O::WebProb, rec.OneWebEveryProb);
    w.U8(O::LevelKind, static_cast<std::uint8_t>(rec.LevelKind));
    return w.Data();
}

TLevelRecord DecodeLevelRecord(const TBytes& bytes) {
    namespace O = LevelOffset;
    TByteReader r(bytes);
    TLevelRecord rec;
    // The cast accepts a byte that matches no enumerator; CheckLevelRecord is what turns such a
    // value away, so decoded enums must not be used as array indexes before it has run.
    rec.Objective = static_cast<TGameObjective>(r.U8(O::Objective));
    rec.Board = ReadBoardData(r, O::Board);
    rec.LockerFrames = ReadSimpleObjectArray(r, O::LockerFrames);
    rec.FruitKindCount = r.I32(O::FruitKindCount);
    rec.TimeLimit = r.I32(O::TimeLimit);
    rec.ShuffleFillCount = r.I32(O::ShuffleFill);
    rec.Unused1 = r.I32(O::Unused1);
    rec.Unused2 = r.I32(O::Unused2);
    rec.OneUniFruitEveryProb = r.I32(O::UniProb);
    rec.OneMultiBubbleEveryProb = r.I32(O::MultiProb);
    rec.OneFruitBombEveryProb = r.I32(O::BombProb);
    rec.OneHammerEveryProb = r.I32(O::HammerProb);
    rec.MaxUniFruitOnBoard = r.U8(O::MaxUni);
    rec.MaxMultiBubbleOnBoard = r.U8(O::MaxMulti);
    rec.MaxFruitBombsOnBoard = r.U8(O::MaxBombs);
    rec.MaxHammersOnBoard = r.U8(O::MaxHammers);
    rec.OneMagicKeyEveryProb = r.I32(O::KeyProb);
    rec.OneBroomEveryProb = r.I32(O::BroomProb);
    rec.OneAerosolEveryProb = r.I32(O::AerosolProb);
    rec.FruitCountTarget = r.I32(O::FruitTarget);
    for (std::size_t i = 0; i < 6; ++i) rec.FruitTargets[i] = r.I32(O::FruitTargets + 4 * i);
    rec.TargetSpidersToHunt = r.I32(O::Spiders);
    for (std::size_t i = 0; i < 7; ++i) rec.BossValues[i] = r.I32(O::Boss + 4 * i);
    rec.FlowerSlots = r.I32(O::FlowerSlots);
    rec.OneFlowerPerLockersMin = r.I32(O::FlowerMin);
    rec.OneFlowerPerLockersMax = r.I32(O::FlowerMax);
    rec.SpiderFruitsInterval = r.I32(O::SpiderInterval);
    rec.MaxSpidersOnBoard = r.I32(O::MaxSpiders);
    rec.MaxWebs = r.I32(O::MaxWebs);
    rec.OneWebEveryProb = r.I32(O::WebProb);
    rec.LevelKind = static_cast<TLevelKind>(r.U8(O::LevelKind));
    return rec;
}

// Stops at the first problem and returns its text. The order matters to whoever reads the message:
// header values come first, then the arrays, then the tiles column by column, so a record with
// several faults names just one of them.
std::string CheckLevelRecord(const TLevelRecord& rec) {
    if (Ord(rec.Objective) > Ord(TGameObjective::goSpiderHunt))
        return "unknown objective " + std::to_string(Ord(rec.Objective));
    if (rec.FruitKindCount < 1 || rec.FruitKindCount > 6)
        return "FruitKindCount " + std::to_string(rec.FruitKindCount) + " is outside 1..6";
    if (Ord(rec.LevelKind) > Ord(TLevelKind::lkChallenge))
        return "unknown level kind " + std::to_string(Ord(rec.LevelKind));
    // Equal bounds are allowed: 6 and 6 pass, while a minimum of 10 with a maximum of 6 is
    // refused.
    if (rec.OneFlowerPerLockersMax < rec.OneFlowerPerLockersMin)
        return "the flower bounds are reversed";
    // Every number the game counts, multiplies or divides with stays far from overflow.
    struct TRange {
        const char* Name;
        // 64 bits hold the 32-bit fields and their limits alike, so one table and one loop serve
        // them without narrowing.
        std::int64_t Value, Low, High;
    };
    constexpr std::int64_t Big = 1000000;
    const TRange ranges[] = {
        {"TimeLimit", rec.TimeLimit, 1, 3600},
        {"ShuffleFillCount", rec.ShuffleFillCount, 0, Big},
        {"OneUniFruitEveryProb", rec.OneUniFruitEveryProb, 0, Big},
        {"OneMultiBubbleEveryProb", rec.OneMultiBubbleEveryProb, 0, Big},
        {"OneFruitBombEveryProb", rec.OneFruitBombEveryProb, 0, Big},
        {"OneHammerEveryProb", rec.OneHammerEveryProb, 0, Big},
        {"OneMagicKeyEveryProb", rec.OneMagicKeyEveryProb, 0, Big},
        {"OneBroomEveryProb", rec.OneBroomEveryProb, 0, Big},
        {"OneAerosolEveryProb", rec.OneAerosolEveryProb, 0, Big},
        {"OneWebEveryProb", rec.OneWebEveryProb, 0, Big},
        {"FruitCountTarget", rec.FruitCountTarget, 0, Big},
        {"TargetSpidersToHunt", rec.TargetSpidersToHunt, 0, 10000},
        {"FlowerSlots", rec.FlowerSlots, 0, 10000},
        {"OneFlowerPerLockersMin", rec.OneFlowerPerLockersMin, 0, 10000},
        {"OneFlowerPerLockersMax", rec.OneFlowerPerLockersMax, 0, 10000},
        {"SpiderFruitsInterval", rec.SpiderFruitsInterval, 0, Big},
        {"MaxSpidersOnBoard", rec.MaxSpidersOnBoard, 0, 10000},
        // The webs a wave or a hunt may spin, torn ones spun again included: more than the cells.
        {"MaxWebs", rec.MaxWebs, 0, 10000},
    };
    for (const TRange& r : ranges)
        if (r.Value < r.Low || r.Value > r.High)
            return std::string(r.Name) + " " + std::to_string(r.Value) + " is outside " + std::to_string(r.Low) +
                   ".." + std::to_string(r.High);
    // The message counts from one: a bad value in FruitTargets[0] is reported as FruitTargets[1].
    // Its upper limit is written out as text and has to be changed together with Big.
    for (std::size_t i = 0; i < rec.FruitTargets.size(); ++i)
        if (rec.FruitTargets[i] < 0 || rec.FruitTargets[i] > Big)
            return "FruitTargets[" + std::to_string(i + 1) + "] " + std::to_string(rec.FruitTargets[i]) +
                   " is outside 0..1000000";
    // The names follow the order of BossValues, as the loop below pairs them by index.
    static const char* const bossNames[7] = {"BossEnergy",        "BossRefTimeForAbsorbAttempt",
                                             "BossHitsToCancelAbsorbAttempt", "BossOneAbsorbedTime",
                                             "BossPreparingTime", "BossFinishingTime", "BossReserved"};
    for (std::size_t i = 0; i < rec.BossValues.size(); ++i)
        if (rec.BossValues[i] < 0 || rec.BossValues[i] > Big)
            return std::string(bossNames[i]) + " " + std::to_string(rec.BossValues[i]) + " is outside 0..1000000";
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const TBoardTile& t = rec.Board(x, y);
            const std::string at = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if (Ord(t.ObjectKind) > Ord(TTileObjectKind::okUnused))
                return "unknown ObjectKind " + std::to_string(Ord(t.ObjectKind)) + at;
            if (t.ObjectKind == TTileObjectKind::okUnused) {
                // A frame over a hole could never be cleared: the level could not be won.
                if (rec.LockerFrames(x, y)) return "a frame lies on a hole" + at;
                // The remaining tile rules are skipped for a hole, so its color, worm and drop
                // values may be anything.
                continue;
            }
            // This holds for blanks and blockers too, not just lockers. The locker pictures are
            // chosen by color, as in THammeredObjectsEffect, where 1..3 become frames 0..2 or
            // 3..5.
            if (t.LockerColor < 1 || t.LockerColor > 3)
                return "LockerColor " + std::to_string(t.LockerColor) + " is outside 1..3" + at;
            if (t.WormState > 2) return "unknown WormState " + std::to_string(t.WormState) + at;
            // An offset has to stay below one full tile. The 0..45 in the message is fixed text,
            // so it must follow if TilePixels changes.
            if (t.DropOffset < 0 || t.DropOffset >= TilePixels)
                return "DropOffset " + std::to_string(t.DropOffset) + " is outside 0..45" + at;
            if (t.WormTime < 0 || t.WormTime > 1000000)
                return "WormTime " + std::to_string(t.WormTime) + " is outside 0..1000000" + at;
        }
    return {};
}

bool ReadLevelFile(const std::string& path, TLevelRecord& rec, std::string& error) {
    std::error_code ec;
    // The error_code overload reports failure without throwing. A directory or another special
    // file also ends up here as not found.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "Level file not found: " + path;
        return false;
    }
    TBytes bytes;
    if (!ReadFileBytes(path, bytes)) {
        error = "Level file cannot be read: " + path;
        return false;
    }
    // This must come before decoding, which throws std::out_of_range on short data. A longer file
    // is accepted and the bytes after the first 2276 are ignored.
    if (bytes.size() < LevelRecordSize) {
        error = "Level file is too short (" + std::to_string(bytes.size()) + " of " +
                std::to_string(LevelRecordSize) + " bytes): " + path;
        return false;
    }
    // Decoded into a local, so that a record refused by the check leaves the caller's `rec`
    // untouched.
    TLevelRecord read = DecodeLevelRecord(bytes);
    const std::string why = CheckLevelRecord(read);
    if (!why.empty()) {
        error = "Level file is damaged (" + why + "): " + path;
        return false;
    }
    rec = read;
    return true;
}

// The record is written without being checked: one that breaks the rules can be saved here, but
// ReadLevelFile will then refuse it. Callers that need a playable file should run CheckLevelRecord
// first.
bool WriteLevelFile(const std::string& path, const TLevelRecord& rec) {
    return WriteFileAtomic(path, EncodeLevelRecord(rec));
}
