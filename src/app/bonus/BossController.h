#pragma once
// The boss of a goBeatMonster level as the rest of the game meets it: the island's boss, its
// entry when the level's record is applied (its pictures load, the record's values set its
// strength and pace), its reset at every level start, its energy bar and its state for the
// harness. The bosses' events (absorbing, beaten, the aura's peak) and the level's life are
// wired by the bosses' part (Bosses.cpp).

#include <array>
#include <functional>

class TAbsorbedEnergy;
class TJson;
class TKOStars;
class TLevelSession;
class TLoadedImageList;
class TMonsterAura;
class TMonsterBoss;
class TOmegaImageList;
struct TLevelRecord;

class TBossController {
public:
    struct TServices {
        const TLevelSession& Level;
        std::array<TMonsterBoss*, 5> Bosses;  // Bird, Lizard, Kong, Fish, Lion
        TMonsterAura& Aura;
        TAbsorbedEnergy& Energy;
        TKOStars& KOStars;
        TOmegaImageList& Images;
        TLoadedImageList& Loaded;
        std::function<void(int group)> LoadGroupPngs;
        int& CurrentIsland;  // the island whose boss it is (the level session's, once started)
        int& CurrentLevel;
    };
    explicit TBossController(TServices services);

    // The level being played is a boss level.
    bool IsBossLevel() const;
    // The boss of the island being played.
    TMonsterBoss& IslandBoss() const;
    // Every level start: every boss, the aura, the energy stream and the stars go back to rest.
    void Reset();
    // The record has been applied: the boss of a goBeatMonster level comes in, its pictures load
    // (those of another level go).
    void Start(const TLevelRecord& rec);
    void ReleasePictures();
    // The boss's energy over its head, while it can still be hurt.
    void DrawEnergyBar() const;
    TJson State() const;

private:
    TServices Svc;
};
