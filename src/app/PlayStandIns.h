#pragma once
// What the bonus stage and the boss levels lean on from the level session: the score and
// money counters, the floating money, the game comment, the time tube, the result window and
// the flashes of a hit. Until the level session of the form provides them, these stand in;
// the bonus stage and the bosses reach them only through this holder, so that switching to
// the session's own components is a change of pointers.

#include <functional>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "play/JackpotScoreClass.h"
#include "play/MoneyEffectClass.h"
#include "play/StageResultClass.h"
#include "play/TubeTimerClass.h"
#include "story/GameCommentClass.h"
#include "ui/GameButtonClass.h"

class TFormMain;

class TPlayStandIns : public TComponent {
public:
    explicit TPlayStandIns(TFormMain& form);

    TJackpotScore* Score = nullptr;
    TJackpotScore* Money = nullptr;
    TMoneyEffect* MoneyEffect = nullptr;
    TGameComment* Comment = nullptr;
    TTubeTimer* Tube = nullptr;
    TStageResult* Result = nullptr;
    // Tools in stock (magic key, broom, aerosol), up to 9 each.
    std::array<int, 3> ToolStock{1, 1, 1};
    int LevelScore = 0;

    // Flashes where something was hit: a shine that swells and fades.
    void Flash(int x, int y, double size = 0.5);
    void DrawFlashes();
    void ClearFlashes() { FFlashes.clear(); }

    // The result window: it drops in, shows its contents and leaves with its OK button.
    void OpenResult(bool bonusStage, bool allLetters);
    void ResultFrame();
    bool ResultOpen() const { return FResultState != 0; }
    std::function<void()> OnResultClosed;
    TGameButton& OKButton() { return *FOK; }

    // Who waits for the end of a comment's waving (the bonus stage, the bosses).
    std::vector<std::function<void(TGameCommentType)>> CommentFinished;

private:
    TFormMain& FForm;
    std::unique_ptr<TJackpotScore> FScore, FMoney;
    std::unique_ptr<TMoneyEffect> FMoneyEffect;
    std::unique_ptr<TGameComment> FComment;
    std::unique_ptr<TTubeTimer> FTube;
    std::unique_ptr<TStageResult> FResult;
    std::unique_ptr<TGameButton> FOK;
    struct TFlash {
        double X, Y, Size;
        int Ticks;
    };
    std::vector<TFlash> FFlashes;
    int FResultState = 0;  // 0 closed, 1 dropping in, 2 shown, 3 leaving
    double FResultY = -400;
    bool FAllLetters = false;
};
