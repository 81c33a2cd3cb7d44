#pragma once
// The values the composition routine gives the scoring and objective components of the game
// screen, and the score each event of a level earns.

class TJackpotScore;
class TTubeTimer;
class TGameComment;
class TFlowerCollection;
class TMoneyEffect;

namespace Score {
constexpr int PerFruit = 3;         // a matched fruit reaches the ground (also the level score)
constexpr int PerLockerFrame = 25;  // a locker frame is cleared
constexpr int PerFlower = 60;       // a found flower finishes its stretch
constexpr int PerAnimal = 12;       // a bonus animal is hit
}  // namespace Score

// Score counter of the left panel: "Score"/"ScoreBlur", six places, 9 a roll, centred.
void SetUpScoreCounter(TJackpotScore& score);
// Money counter: "Money"/"MoneyBlur", six places, 3 a roll, centred.
void SetUpMoneyCounter(TJackpotScore& money);
// Time tube at the right edge: shown at x 741, hidden at 800, top 111, paused.
void SetUpTimeTube(TTubeTimer& tube);
// Game comment: the comment font, centred a little right and up.
void SetUpGameComment(TGameComment& comment);
// Flower collection: four slots until a level says otherwise.
void SetUpFlowerCollection(TFlowerCollection& flowers);
// Floating money: drawn at 0.7 during levels.
void SetUpMoneyEffect(TMoneyEffect& money);
