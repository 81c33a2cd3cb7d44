/*
 * Rolls a fixed set of line slots that LoadLines fills and Draw moves. A moving line switches on
 * the slot after it, so activating the first slot sets the whole roll going. Draw calls Start when
 * no slot is active, which covers the first frame as well as a restart, and the texts are read
 * again each time.
 */
#include "story/CreditLinesClass.h"

#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"

void TCreditLines::LoadLines() {
    for (TLine& l : FLines) l = TLine{false, "", false, static_cast<float>(MaxVertPos), 0};
    FCount = 0;
    for (int n = 1; n <= TTextStrings::CreditCount; ++n) {
        std::string text = TextStringsComp ? TextStringsComp->CreditLine(n) : std::string();
        const bool heading = !text.empty() && text[0] == '#';
        if (heading) text.erase(0, 1);
        if (FCount >= LineCount) break;
        // An empty text takes a slot too and leaves a gap in the roll.
        TLine& l = FLines[static_cast<std::size_t>(FCount++)];
        l.Text = text.substr(0, MaxLineLength);
        l.Heading = heading;
    }
}

void TCreditLines::Start() {
    LoadLines();
    FLines[0].Active = true;
    FLines[0].Alpha = StartingAlpha;
}

int TCreditLines::ActiveCount() const {
    int n = 0;
    for (const TLine& l : FLines) n += l.Active ? 1 : 0;
    return n;
}

void TCreditLines::Draw() {
    // A line that starts in this frame waits at the bottom until the next one, so lines
    // follow each other LineGap frames (and pixels) apart.
    int started = 0;
    for (int i = 1; i <= LineCount; ++i) {
        TLine& l = FLines[static_cast<std::size_t>(i - 1)];
        if (!l.Active || i == started) continue;
        l.Y -= 1;
        // With the defaults, alpha 240 falls by 20 in each of the 12 frames from Y 11 to Y 0, so
        // the line is fully faded just as it is switched off.
        if (l.Y < LineGap) ApproachInt(l.Alpha, 20, 0);
        else ApproachInt(l.Alpha, 15, MaxAlpha);
        if (l.Y <= MaxVertPos - LineGap && i < LineCount && !FLines[static_cast<std::size_t>(i)].Active) {
            FLines[static_cast<std::size_t>(i)].Active = true;
            FLines[static_cast<std::size_t>(i)].Alpha = StartingAlpha;
            started = i + 1;
        }
        if (l.Y <= 0) l.Active = false;
        if (!GlobGameText) continue;
        // Centred in the area ((x, y) of DrawText is the middle of the first letter).
        if (l.Heading) {
            const int w = GlobGameText->GetTextWidth(l.Text, -1, HeadingScale);
            const int half = Round(HeadingScale / 2 * GlobGameText->OrigLetterWidth);
            GlobGameText->DrawText((HorzAreaWidth - w) / 2 + half + Left, Round(static_cast<double>(Top + l.Y - 1)), 1,
                                   0, l.Alpha, -1, HeadingScale, l.Text);
        } else {
            const int w = GlobGameText->GetTextWidth(l.Text, 0, LineScale);
            const int half = Round(LineScale / 2 * GlobGameText->OrigLetterWidth);
            GlobGameText->DrawText((HorzAreaWidth - w) / 2 + half + Left, Round(static_cast<double>(Top + l.Y)), 0, 0,
                                   l.Alpha, 0, LineScale, l.Text);
        }
    }
    if (ActiveCount() == 0) Start();
}
