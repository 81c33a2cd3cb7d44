#pragma once
// The readable source form of a level: named fields for every value of the level record and
// 10 x 10 character grids for the cells. The level compiler turns it into the record; the
// decoder writes a record back in this form, so that compile(decode(file)) gives the file.
//
//   # comment (outside the grids)
//   objective TargetFruits          (TargetFruits CollectFruits BeatMonster FindFlowers
//                                    ClearTiles BonusStage SpiderHunt)
//   level_kind normal               (normal action challenge)
//   fruit_kinds 5 ... (every field of the record, see LevelFieldNames)
//   board                           ten rows, row 1 first, one character per column:
//     1 2 3  closed locker of that colour     a b c  opened locker of colour 1 2 3
//     #      hole (never drawn, stops falls)  _      empty cell waiting for refill
//     x      blocker
//   fruits   stored contents (replaced at level start): 1-6 fruit, U uni fruit, H hammer,
//            F flower, M multi bubble, K magic key, R broom, A aerosol   (default all 1)
//   webs     . or w       bombs  . or b       worms  . 1 2       frames  . or f
//   tile X Y FIELD VALUE   one value of one cell that the grids cannot say
//                          (FIELD: color fruit wormtime blaster drop)

#include <string>
#include <vector>

#include "board/LevelRecord.h"

// Parses a source. False with a message (naming the line) when it cannot be compiled.
bool ParseLevelSource(const std::string& text, TLevelRecord& rec, std::string& error);
std::string FormatLevelSource(const TLevelRecord& rec, const std::string& title);
const std::vector<std::string>& LevelFieldNames();
