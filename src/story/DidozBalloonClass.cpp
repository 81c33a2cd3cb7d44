/*
 * Picks a line of speech, holds it for a short delay, then shows it in a balloon sized to fit the
 * words. GardenTalk and ItemComment gather candidate lines from the answers of
 * OnItemStatusQuestion, draw one at random and pass it to Say, which only queues it. Update,
 * called each frame, does the rest: it turns the queued line into a shown one through ShowLine,
 * moves the balloon's alpha, draws the balloon and then the narration over it, and ends the line
 * when its time is up.
 */
#include "story/DidozBalloonClass.h"

#include <algorithm>

#include "core/GameFonts.h"
#include "core/GeneralRoutines.h"
#include "core/RandomSource.h"
#include "render/OmegaImageListClass.h"

using T = TDidozIslandItemType;

TDidozBalloon::TDidozBalloon(TComponent* owner) : TComponent(owner) {
    Narration.FontKind = TGameFontKind::fkComic;
    Narration.VertSpace = LineSpacing;
    Narration.HorzSpaceAdd = 0;
    Narration.CapsAdj = 5;
    Narration.StartingAlpha = 30;
    Narration.AlphaStep = 12;
    Narration.SetMaxAlpha(BalloonMaxAlpha);
    Narration.AlphaUpdateRepeat = 1;
    Narration.RevealAtOnce = true;  // the words fade in with the balloon, never after it
    // The text fades by the same step as the balloon. The value is taken once here, so a later
    // change to BalloonAlphaDec has to be set on Narration as well.
    Narration.VanishingAlphaStep = BalloonAlphaDec;
}

const std::vector<std::string>& TDidozBalloon::StageLines() {
    // One line per stage, so the order matters: GardenTalk uses the stage number as the index. A
    // bar separates the rows, and ShowLine measures the leading spaces to centre the words.
    static const std::vector<std::string> L = {
        "   My garden is so|   plain and simple...",
        "   There is much hard|   work ahead of us!",
        "   We are making|   good progress!",
        "   My garden is becoming|   a nice place to be.",
        "   Oh, it is lovely|   here now!",
        "   It took a lot of work|   to come this far!",
        "   Once a servant, now|   practically a princess!",
        "   I never imagined|   so splendid a garden!",
        "   Now I am the princess|   of my very own garden!",
    };
    return L;
}

const std::vector<std::string>& TDidozBalloon::ShortReactions() {
    static const std::vector<std::string> L = {"   Looks better!", "   Good.", "   Yes...", "   Great choice!",
                                               "   Nice decision.", "   Not bad...", "   Wow!", "   Fantastic!",
                                               "   Perfect!", "   Beautiful!"};
    return L;
}

void TDidozBalloon::Status(TDidozIslandItemType t, bool& u, bool& any, bool& all) const {
    // Cleared first, so that without a handler, or with one that leaves them alone, an item counts
    // as locked and not bought.
    u = any = all = false;
    if (OnItemStatusQuestion) OnItemStatusQuestion(const_cast<TDidozBalloon*>(this), t, u, any, all);
}

void TDidozBalloon::Say(const std::string& s) {
    // The old line starts to fade at once while the new one waits out SayDelayTime. A second call
    // during the wait replaces the queued line and starts the wait again.
    Narration.Vanish();
    FPendingLine = s;
    FDelayTimer = 0;
    FPending = true;
}

void TDidozBalloon::GardenTalk(int stage) {
    FCandidates.clear();
    // A stage outside 0 to 8 adds no line of its own, and the choice is then among the wishes
    // alone.
    if (stage >= 0 && stage <= 8) FCandidates.push_back(StageLines()[static_cast<std::size_t>(stage)]);
    auto U = [this](T t) { bool u, a, b; Status(t, u, a, b); return u; };
    auto B = [this](T t) { bool u, a, b; Status(t, u, a, b); return a; };
    struct Hint { bool Holds; const char* Line; };
    // A wish is a candidate while its condition holds, mostly that an item is unlocked and none of
    // it has been bought. Some take another item as their cue: the pond wish waits for the blue
    // butterflies to be unlocked.
    const Hint hints[] = {
        {U(T::aiBlueButterflies) && !B(T::aiBlueButterflies), "   I wish butterflies|   would visit me..."},
        {U(T::aiCastleBase) && !B(T::aiCastleBase), "   If only I had a|   castle of my own!"},
        {U(T::aiSunFlowers) && U(T::aiSmallFairies) && !B(T::aiSmallFairies),
         "   Luna's fairy friends|   could come and stay!"},
        {U(T::aiBlueButterflies) && !B(T::aiPond), "   A pond would be|   so refreshing!"},
        {U(T::aiStandingRoot) && !B(T::aiRedFlowers), "   Some scarlet blossoms|   would look lovely."},
        {B(T::aiFacedOakTree) && U(T::aiStone) && !B(T::aiStone), "   Stones around the oak|   would be pretty."},
        {U(T::aiPinkFurballs) && !B(T::aiPinkFurballs), "   Let's plant Luna's|   pink charm seeds!"},
        {U(T::aiPinkFurballs) && !B(T::aiAppleTree), "   I would love some|   apple trees."},
        {U(T::aiYellowBush) && !B(T::aiPineTree), "   Pine cone seeds from|   the jungle, maybe?"},
        {U(T::aiBerryBush) && !B(T::aiBerryBush), "   Berries! I would|   love some berries."},
    };
    for (const Hint& h : hints)
        if (h.Holds) FCandidates.push_back(h.Line);
    if (FCandidates.empty()) return;
    std::string pick;
    // Draws again when the pick is the line shown last. The limit of ten ends the loop when that
    // line is the only candidate, and it is then simply said again.
    for (int draw = 0; draw < 10; ++draw) {
        pick = FCandidates[static_cast<std::size_t>(Random(static_cast<int>(FCandidates.size())))];
        if (pick != FLastLine) break;
    }
    Say(pick);
}

void TDidozBalloon::ItemComment(TDidozIslandItemType type) {
    FCandidates.clear();
    auto B = [this](T t) { bool u, a, b; Status(t, u, a, b); return a; };
    auto All = [this](T t) { bool u, a, b; Status(t, u, a, b); return b; };
    switch (type) {
    case T::aiBerryBush: FCandidates.push_back("   Tempting berries...|   not ripe yet!"); break;
    case T::aiFacedOakTree: FCandidates.push_back("   Maybe fairies will|   live in the oak!"); break;
    case T::aiStandingRoot: FCandidates.push_back("   Look how tall|   these stalks are!"); break;
    case T::aiRedFlowers: FCandidates.push_back("   Such beautiful|   scarlet blossoms!"); break;
    case T::aiPinkFurballs: FCandidates.push_back("   So pink and|   so beautiful!"); break;
    case T::aiBonsai: FCandidates.push_back("   A long life to|   the little bonsai!"); break;
    case T::aiBalloonCactus: FCandidates.push_back("   Strange cacti...|   but beautiful!"); break;
    case T::aiCastleRoof: FCandidates.push_back("   A roof! Now the castle|   needs some towers."); break;
    case T::aiCastleTower: FCandidates.push_back("   The castle needs|   some decorating now."); break;
    // The crest and the flags each point to the other while none of it has been bought. Once some
    // of the other is there, no hint is added.
    case T::aiCastleLogo:
        if (!B(T::aiCastleFlags)) FCandidates.push_back("   Flags would dress|   the castle up!");
        break;
    case T::aiCastleFlags:
        if (!B(T::aiCastleLogo)) FCandidates.push_back("   A crest would make|   it even grander!");
        break;
    case T::aiStone: FCandidates.push_back("   The stones are|   nicely arranged."); break;
    case T::aiPinkButterflies: FCandidates.push_back("   Pink butterflies!|   How delightful!"); break;
    case T::aiBlueButterflies: FCandidates.push_back("   Blue butterflies!|   I love them!"); break;
    case T::aiRainbow: FCandidates.push_back("   A rainbow over my|   garden! Wonderful!"); break;
    case T::aiSmallFairies: FCandidates.push_back("   With the fairies here|   I'm no longer lonely."); break;
    default: break;
    }
    // The closing line needs both kinds bought in full, whichever of the two was bought last.
    if ((type == T::aiCastleLogo || type == T::aiCastleFlags) && All(T::aiCastleLogo) && All(T::aiCastleFlags))
        FCandidates.push_back("   Hooray! My castle is|   finally complete!");
    // Reached by types without a line of their own, and by the crest or flags when the other is
    // partly bought and the castle is not yet complete.
    if (FCandidates.empty())
        FCandidates.push_back(ShortReactions()[static_cast<std::size_t>(Random(static_cast<int>(ShortReactions().size())))]);
    Say(FCandidates[static_cast<std::size_t>(Random(static_cast<int>(FCandidates.size())))]);
}

void TDidozBalloon::SayThanks() { Say("   Thank you|   for playing!"); }

void TDidozBalloon::SayIntro() {
    Say("   Hello! Will you help me|   turn my plain garden into|   something spectacular?");
}

// This fades only the line on show; a queued line still appears when its delay has run out.
void TDidozBalloon::Fade() { Narration.Vanish(); }

// Drops the queued and the shown line at once, without a fade. FLastLine is kept, so GardenTalk
// still avoids the line shown before the reset.
void TDidozBalloon::Reset() {
    FPending = false;
    FPendingLine.clear();
    FDelayTimer = FDisplayTimer = FDisplayTime = 0;
    FShowing = false;
    FAlpha = 0;
    Narration.Clear();
}

void TDidozBalloon::ShowLine(const std::string& s) {
    Narration.OmgImgList = OmgImgList;
    // The widest line's letters, without the spaces the lines start with, stand in the middle
    // of the balloon (every line starts at the same pen, its spaces included).
    int w = 0, lead = -1;
    for (std::size_t start = 0; start <= s.size();) {
        // With no further bar, find returns npos and the minimum gives the end of the text; start
        // then passes the size and the loop ends.
        const std::size_t bar = std::min(s.find('|', start), s.size());
        const std::string line = FilterText(Narration.FontKind, s.substr(start, bar - start));
        const std::size_t ink = std::min(line.find_first_not_of(' '), line.size());
        // Only the first row sets the lead, so the rows should start with the same number of
        // spaces.
        if (lead < 0) lead = TextWidth(Narration.FontKind, line.substr(0, ink), 0, 1.0);
        w = std::max(w, TextWidth(Narration.FontKind, line.substr(ink), 0, 1.0));
        start = bar + 1;
    }
    const int n = TNarrationText::LineCount(s);
    FLines = n;
    FBoxWidth = w + BalloonWidthEdge;
    // FBoxLeft + 101 is the middle on which Update centres the picture. With w = 170 and the
    // default edge, the box is 226 wide and FBoxLeft is 236 - 113 + 12 = 135, so the middle falls
    // on 236, which is Left.
    FBoxLeft = Left + Round(-((w + BalloonWidthEdge) / 2) + w / 170.0 * 12);
    FBoxTop = Top - (n * LineSpacing + BalloonHeightEdge) / 2;
    // The lines stand in the middle of the balloon's body (rows 3 to 77 of the 92-row picture,
    // stretched as Update draws it); a line's letters sit about 12 px below its top.
    const double sy = (n * LineSpacing + BalloonHeightEdge + 20) / 92.0;
    const int textTop = Round(FBoxTop + 4 + 40 * sy - (n - 1) * LineSpacing / 2.0 - 12);
    // Moving the pen left by the lead puts the first letter, not the first space, at the left edge
    // of the centred words.
    Narration.SetNarration(FBoxLeft + 101 - w / 2 - std::max(lead, 0), textTop, s);
    FLastLine = s;
    FDisplayTimer = 0;
    // Spaces and bars count too. The 28 characters of the thanks give 5040 ms, while a short "
    // Good." would get 1440 and is raised to 3000.
    FDisplayTime = std::max(static_cast<int>(s.size()) * TimePerChar, MinBalloonTime);
    FShowing = true;
    // Only ever raises the alpha, so a balloon still fading from the previous line grows again
    // from where it is and does not jump.
    if (FAlpha < BalloonStartingAlpha) FAlpha = BalloonStartingAlpha;
}

void TDidozBalloon::Update() {
    // Handled before the drawing, so a line whose delay ends in this frame already shows in it.
    if (FPending) {
        FDelayTimer += FrameTime;
        if (FDelayTimer >= SayDelayTime) {
            FDelayTimer = SayDelayTime;
            FPending = false;
            ShowLine(FPendingLine);
        }
    }
    // The balloon behind the text follows the text: it grows while a line shows and fades with it.
    const bool visible = FShowing && !Narration.Vanishing();
    // With the defaults the balloon takes 32 frames to reach 250 and 42 to fade from there.
    FAlpha = visible ? std::min(BalloonMaxAlpha, FAlpha + BalloonAlphaInc) : std::max(0, FAlpha - BalloonAlphaDec);
    // Showing() therefore stays true through the fade and turns false when the balloon is gone.
    if (FAlpha == 0 && !visible) FShowing = false;
    if (OmgImgList && FAlpha > 0) {
        // The picture is 212 x 92 with its tail at the bottom left, towards Didoz.
        const double sx = std::max(0.6, (FBoxWidth + 40) / 212.0);
        const double sy = (FLines * LineSpacing + BalloonHeightEdge + 20) / 92.0;
        OmgImgList->DrawFrameEx("DidozBalloon", FBoxLeft + 101 - 106 * sx, FBoxTop + 4, 0, 0, 255, 255, 255, FAlpha, sx, sy, 0, 0, 0);
    }
    Narration.Advance();
    Narration.Draw();
    // The time runs from the line's first frame, fade-in included, and stands still once the text
    // is vanishing.
    if (FShowing && !Narration.Vanishing()) {
        FDisplayTimer = std::min(FDisplayTimer + FrameTime, FDisplayTime);
        if (FDisplayTimer >= FDisplayTime) Narration.Vanish();
    }
}
