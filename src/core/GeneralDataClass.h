/*
 * Gives the game a shared vocabulary: byte-sized enums, integer and floating points, a rectangle
 * stored by its edges, and std::function types for events. The scoped enums do not convert to int
 * by themselves, so Ord supplies the number where an index is needed. TComponent is only declared,
 * because the event signatures need no more than a pointer to it.
 */
#pragma once
// Enumerations, sets, records and event types shared by many components.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "core/PlaySettings.h"

// Milliseconds of game time credited to every timer per frame tick (about 1000 / 33).
constexpr int FrameTime = 30;
// 33 ticks of FrameTime add up to 990 ms, not 1000, so counting ticks and adding milliseconds
// drift slightly apart.
constexpr int TicksPerSecond = 33;


enum class TGameObjective : std::uint8_t {
    goTargetFruits, goCollectFruits, goBeatMonster, goFindFlowers, goClearTiles, goBonusStage, goSpiderHunt
};
enum class TBonusKind : std::uint8_t { boScore, boMoney, boMagicKey, boBroom, boAerosol, boLetter };
enum class TBonusAnimalKind : std::uint8_t { anSpiders, anLadybugs };
enum class TTileObjectKind : std::uint8_t { okLocker, okFruit, okTempBlank, okBlocker, okUnused };
enum class TToolKind : std::uint8_t { toNone, toMagicKey, toBroom, toAerosol };
// mdNone comes last with value 3, so comparing the numbers would rank having no medal above gold.
enum class TMedalKind : std::uint8_t { mdBronze, mdSilver, mdGold, mdNone };
enum class TLevelKind : std::uint8_t { lkNormal, lkAction, lkChallenge };
enum class TMonsterKind : std::uint8_t { mkBird, mkLizard, mkKong, mkFish, mkLion };
enum class TGameBoardActiveMode : std::uint8_t { amNormal, amFindFlower };
enum class TTrophyKind : std::uint8_t {
    tkNone, tk20GoldMedals, tk50GoldMedals, tkIsland1AllGold, tkIsland2AllGold, tkIsland3AllGold,
    tkIsland4AllGold, tkIsland5AllGold, tkAllGoldMedals, tk30Flowers, tk150Tiles, tk500Fruits,
    tk10000Fruits, tk25000Score, tk75000Score, tk40Spiders, tk100Worms, tkDidozIslandHalf,
    tkDidozIslandFull, tkAllLevelsCompleted, tk500Spiders
};
// Zero is rmNotInitialized, so a value-initialized variable stays distinct from an explicit rmNo.
enum class TRelaxedMode : std::uint8_t { rmNotInitialized, rmYes, rmNo };
enum class TMoveDir : std::uint8_t { mdLeft, mdRight };
enum class TPositiveButtonKind : std::uint8_t { pbYes, pbOK };
enum class TNegativeButtonKind : std::uint8_t { nbNo, nbCancel };
enum class TGameFontKind : std::uint8_t { fkAirstripComment, fkAirstripNormal, fkComic, fkBlackadder };
enum class TSettingLoaderLanguage : std::uint8_t { laUS, laDE, laES, laFR, laIT, laNL, laBR, laSE };

// The 29 scenes of the game, in their fixed order (values 0..28).
enum class TGameSceneValues : std::uint8_t {
    gsCompanyLogos, gsSplash, gsMenu, gsPlayerSelect, gsStory, gsMap, gsMainGame, gsBonusStage,
    gsInGameMenu, gsInGameOptions, gsTrophies, gsRoundClear, gsTimeUp, gsOptions, gsHighScores,
    gsHelp, gsExtras, gsLevelSel, gsObjectiveInfo, gsStageResult, gsDidozIsland, gsShopItems,
    gsNewTrophy, gsNewIncentive, gsConfirmWindow, gsAddPlayer, gsAddInitialPlayer, gsCredits,
    gsFinalEnding
};
// Has to be kept in step with the enum by hand: GameSceneName sizes its table and checks its range
// with it.
constexpr int GameSceneCount = 29;
const char* GameSceneName(TGameSceneValues scene);

template <typename E>
constexpr int Ord(E e) { return static_cast<int>(e); }

// Indices of flowers (a set of bytes).
using TFlowerIdxSet = std::set<std::uint8_t>;

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle given by its edges; hit tests include every edge.
struct TRect {
    // As both edges count, Left 10 and Right 19 cover ten columns, not nine.
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TFloatPoint {
    double X = 0.0;
    double Y = 0.0;
};
inline TFloatPoint FloatPoint(double x, double y) { return {x, y}; }
// Compares exactly, with no tolerance. That works for a coordinate moved by ApproachFloat, which
// assigns the target itself on the last step.
inline bool SamePoint(const TFloatPoint& a, const TFloatPoint& b) { return a.X == b.X && a.Y == b.Y; }

// Mouse buttons of the form's mouse events.
enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

class TComponent;

// Shared event types (std::function; raised only when assigned).
using TNotifyEvent = std::function<void(TComponent* sender)>;
using TOnMonsterHitCheckEvent =
    std::function<void(TComponent* sender, TPoint fruitPos, bool& hitting, bool& absorbing)>;
using TCasinoFinishedEvent = std::function<void(TComponent* sender, std::uint8_t prizeIdx)>;
using TCommonPosUpdateEvent = std::function<void(TComponent* sender, int x, int y)>;
