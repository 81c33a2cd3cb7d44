#pragma once
// The big waving words over the game screen ("GO!", the round clear, shuffling, no more
// moves...). The letters fly in from the edges of the screen, wave for a while and fade out;
// the moment the fade begins the comment reports its kind (OnWavingFinished), which is what
// moves the level on.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Component.h"
#include "core/Event.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;
class TTextStrings;

enum class TGameCommentType : std::uint8_t {
    coNone, coCustomText, coGo, coTimeUp, coGameRoundClear, coBossVictory, coBonusRoundClear, coShuffling,
    coNoMoreMoves, coTimeRunningOut
};
enum class TShiftAdjListKind : std::uint8_t { slNormal, slShorter };
enum class TGameCommentAlignment : std::uint8_t { alCenter, alDefined };
enum class TGameCommentPhase : std::uint8_t { Idle, FlyingIn, Waving, Fading };

using TGameCommentFinishedEvent = std::function<void(TComponent* sender, TGameCommentType commentType)>;

class TGameComment : public TComponent {
public:
    static constexpr int MaxLetters = 30;
    static constexpr int EdgePointCount = 29;

    explicit TGameComment(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    const TTextStrings* TextStringsComp = nullptr;
    bool Visible = true;
    std::string LettersImg;
    TGameFontKind FontKind = TGameFontKind::fkAirstripComment;
    double LetterSizeRatio = 1.0;
    // The level's start call is written this much larger, so that it reads over a busy board.
    double GoSizeRatio = 2.4;
    TShiftAdjListKind ShiftAdjListKind = TShiftAdjListKind::slNormal;
    int WavingTime = 1500;
    int SpreadingTime = 0;
    int LetterWidth = 35;
    int LetterHeight = 35;
    int CenterAdjustX = 35;
    int CenterAdjustY = -50;
    int AdditionalHorzSpace = 8;
    int LetterAlphaInc = 10;
    int LetterAlphaDec = 20;
    bool WaveOnly = false;
    TGameCommentAlignment Alignment = TGameCommentAlignment::alCenter;
    int DefinedLeft = 0;
    int DefinedTop = 0;
    TEvent<TComponent*, TGameCommentType> OnWavingFinished{"Comment.OnWavingFinished"};

    // The comment of a kind: its line of the comment texts (1 go, 2 round clear, 3 shuffling,
    // 4 no more moves, 5 boss victory, 6 bonus round clear). Kinds without a line start
    // nothing. The kind is what OnWavingFinished reports.
    void ShowComment(TGameCommentType kind);
    void StartText(const std::string& s);
    void CutShort();
    void Stop();
    void TakeLetterSize();
    // One tick: moves, waves and fades the letters and draws them.
    void Draw();

    TGameCommentPhase Phase() const { return FPhase; }
    TGameCommentType Kind() const { return FKind; }
    const std::string& Text() const { return FText; }
    TFloatPoint LetterPos(int i) const { return FLetters[static_cast<std::size_t>(i - 1)].Pos; }
    TFloatPoint LetterTarget(int i) const { return FLetters[static_cast<std::size_t>(i - 1)].Target; }
    int LetterAlpha(int i) const { return FLetters[static_cast<std::size_t>(i - 1)].Alpha; }
    static TPoint EdgePoint(int i);  // 1..29, already moved into place

private:
    double FRatio = 1.0;         // the size of the letters on screen
    double FPendingRatio = -1;   // set by ShowComment for the next text
    struct TLetter {
        int Alpha = 0;
        TFloatPoint Pos, Target, Step;
        int WavePhase = 1;
    };
    int WaveShift(int phase) const;

    TGameCommentPhase FPhase = TGameCommentPhase::Idle;
    TGameCommentType FKind = TGameCommentType::coNone;
    std::string FText;
    std::array<TLetter, MaxLetters> FLetters;
    int FWavingTimer = 0;
};
