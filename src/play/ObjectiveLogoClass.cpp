/*
 * Swings the scale of the objective's picture between 1.0 and 1.03, about 25 ticks each way, and
 * draws it. Until both Left and Top differ from -999, nothing moves or shows.
 */
#include "play/ObjectiveLogoClass.h"

#include "core/GeneralRoutines.h"

void TObjectiveLogo::Update() {
    Advance();
    Draw();
}

void TObjectiveLogo::Advance() {
    if (!Visible || Left == -999 || Top == -999) return;
    FScale += 0.0012 * FDir;
    if (FScale >= 1.03) { FScale = 1.03; FDir = -1; }
    if (FScale <= 1.0) { FScale = 1.0; FDir = 1; }
}

void TObjectiveLogo::Draw() const {
    if (!Visible || Left == -999 || Top == -999) return;
    DrawImage(OmgImgList, "ObjectiveLogos", Left, Top, Ord(ObjectiveKind), 255, 255, 255, 255, FScale, FScale,
              0.5, 0.5, 0);
}
