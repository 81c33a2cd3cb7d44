#pragma once
// The level bot: plays one level of the game headless, through the game's own driver, as a
// player would. It looks only at what the screen shows (locker colours and special marks, the
// opened fruits and objects, webs, frames, spiders, the boss, the bonus animals, the tools on
// the wall) and acts only by clicks at screen positions, with the reaction time of its profile.
//
//   fast    short reaction, the best move for the objective
//   casual  about 1.3 s between moves, the best move for the objective
//   naive   about 1.3 s between moves, any move that makes a group
//
// Every profile uses the tools it holds (the key on a locker, the broom on a web, the aerosol
// on a spider or the boss) and clicks the specials it sees.

#include <cstdint>
#include <string>
#include <vector>

namespace levelbot {

enum class TProfile { Fast, Casual, Naive };
const char* ProfileName(TProfile p);
bool ParseProfile(const std::string& name, TProfile& p);
const std::vector<TProfile>& AllProfiles();

struct TPlayRequest {
    std::string ContentDir;  // a content root: Images/, Sounds/, Music/, Texts/ and Levels/I-LL.fll
    int Island = 1, Level = 1;
    std::uint64_t Seed = 1;
    TProfile Profile = TProfile::Casual;
    // The play gives up after this many times the level's time limit.
    double GiveUpFactor = 3.0;
    // When set, screenshots go there: I-LL-profile-seed-play.png 10 s into the play (into the
    // shooting for a bonus stage), I-LL-profile-seed-won.png when the objective is met and
    // I-LL-profile-seed-stall-N.png when the N-th stall is counted.
    std::string ShotsDir;
};

struct TPlayResult {
    std::string Level;  // "I-LL"
    TProfile Profile = TProfile::Casual;
    std::uint64_t Seed = 1;
    std::string Objective;
    bool Won = false;           // the objective was met (at any time)
    double Seconds = 0;         // playing time: the clock, and past the limit the bot's own count
    bool RanOut = false;        // the time tube emptied before the objective was met
    int Limit = 0;              // the level's time limit in seconds
    std::string Medal = "none";  // gold silver bronze none
    int Moves = 0;              // swaps asked for
    int Clicks = 0;             // specials clicked
    int Tools = 0;              // tools used
    int Shuffles = 0;
    int Stalls = 0;             // stretches of 30 s of play without progress
    int Frames = 0;             // locker frames at the start
    double LastTenthShare = -1;  // share of the play the last tenth of the frames took (-1: none)
    std::string Note;           // what went wrong, or the bonus stage's hits
    bool WonInLimit() const { return Won && !RanOut && Seconds <= Limit; }
    double Share() const { return Limit > 0 ? Seconds / Limit : 0; }
};

TPlayResult PlayLevel(const TPlayRequest& request);

// One tab-separated line per play, with its header; and the line read back.
std::string ResultHeader();
std::string ResultLine(const TPlayResult& r);
bool ParseResultLine(const std::string& line, TPlayResult& r);
std::string ResultJson(const TPlayResult& r);

}  // namespace levelbot
