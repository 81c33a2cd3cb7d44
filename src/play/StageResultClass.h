#pragma once
// What the result window carries besides its picture and its OK button: the medal, the
// statistics (or the bonus stage's lines), the turning shine behind the medal, the sounds
// when the window has arrived, the medal popping in after them and Luna's flight.
//
// The window itself is a sliding menu window of the level session; the session forwards
// the window's moves (WindowMoved) and its arrival (WindowShown), and draws the window,
// the shine, the OK button, the contents and Luna in the scene's order.

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "play/LunaScoringClass.h"
#include "play/ResultMedalClass.h"
#include "play/ResultStatsClass.h"

class TOmegaImageList;
class TGlobalGameText;

class TStageResult : public TComponent {
public:
    static constexpr int MedalPopDelay = 450;  // ms after the arrival sound

    explicit TStageResult(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    // Shares the image list and the text writer with the parts.
    void SetResources(TOmegaImageList* images, TGlobalGameText* text);

    TResultMedal Medal;
    TResultStats Stats;
    TBonusResultStats BonusStats;
    TLunaScoring Luna;

    // A new result: for a bonus stage the bonus lines replace the medal and the statistics;
    // withLuna is False after the boss level of island 1.
    void Open(bool bonusStage, bool withLuna);
    // The window is at (x, y).
    void WindowMoved(int x, int y);
    // The window has finished sliding in. allLetters: every bonus letter was collected
    // (bonus stage only).
    void WindowShown(bool allLetters = false);
    void Close();

    // The turning shine behind the medal (after the window picture).
    void DrawShine();
    // One tick of the contents: the bonus lines, or the medal and the statistics.
    void DrawContents();
    // Luna, after the scoring sparkles.
    void DrawLuna() { Luna.Draw(); }

    bool BonusStage() const { return FBonusStage; }
    double ShineAngle() const { return FShineAngle; }
    TPoint WindowPos() const { return FWindow; }
    // Where the window's OK button ("WindowOKButton") goes.
    TPoint OKButtonPos() const { return {FWindow.X + 119, FWindow.Y + 309}; }

private:
    bool FBonusStage = false;
    bool FWithLuna = true;
    bool FMedalPending = false;
    int FMedalDelay = 0;
    double FShineAngle = 0;
    TPoint FWindow{235, 119};
};
