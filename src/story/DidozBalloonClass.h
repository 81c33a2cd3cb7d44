#pragma once
// Didoz's speech balloon on the garden island: a line about how far the garden has come or a
// wish for what to buy next, a comment after a purchase, a greeting for a new player and
// thanks after the story. A line appears a moment after it was asked for, stays long enough
// to be read and fades.

#include <functional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "progress/ShopItemListClass.h"
#include "story/NarrationTextClass.h"

class TOmegaImageList;

using TDidozBalloonItemsStatusQuestion =
    std::function<void(TComponent* sender, TDidozIslandItemType type, bool& unlocked, bool& anyBought, bool& allBought)>;

class TDidozBalloon : public TComponent {
public:
    explicit TDidozBalloon(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    int Left = 236;
    int Top = 431;
    static constexpr int LineSpacing = 23;  // between the baselines of the lines
    int BalloonWidthEdge = 56;
    int BalloonHeightEdge = 54;
    int TimePerChar = 180;
    int SayDelayTime = 800;
    int MinBalloonTime = 3000;
    int BalloonStartingAlpha = 0;
    int BalloonMaxAlpha = 250;  // nearly opaque: the text reads over a busy board or garden
    int BalloonAlphaInc = 8;
    int BalloonAlphaDec = 6;
    int PopperDelay = 200;
    TDidozBalloonItemsStatusQuestion OnItemStatusQuestion;

    TNarrationText Narration;

    static const std::vector<std::string>& StageLines();  // stages 0..8
    static const std::vector<std::string>& ShortReactions();

    void Say(const std::string& s);
    void GardenTalk(int stage);
    void ItemComment(TDidozIslandItemType type);
    void SayThanks();
    void SayIntro();
    void Fade();
    void Reset();
    void Update();  // each frame of the garden scene

    bool Pending() const { return FPending; }
    const std::string& PendingLine() const { return FPendingLine; }
    const std::string& LastLine() const { return FLastLine; }
    int DisplayTime() const { return FDisplayTime; }
    int DisplayTimer() const { return FDisplayTimer; }
    bool Showing() const { return FShowing; }
    TPoint BoxPos() const { return {FBoxLeft, FBoxTop}; }
    const std::vector<std::string>& Candidates() const { return FCandidates; }

private:
    void Status(TDidozIslandItemType t, bool& u, bool& any, bool& all) const;
    void ShowLine(const std::string& s);

    std::string FPendingLine;
    bool FPending = false;
    int FDelayTimer = 0;
    int FDisplayTimer = 0;
    int FDisplayTime = 0;
    int FBoxLeft = 0;
    int FBoxTop = 0;
    int FLines = 1;
    int FBoxWidth = 0;
    int FAlpha = 0;
    bool FShowing = false;
    std::string FLastLine;
    std::vector<std::string> FCandidates;
};
