#pragma once
// Luna's lessons as the rest of the game meets them: a game event offers a lesson's step
// (1-17) to the balloon on its island-1 level while the fairy is free of magic, and the
// balloon is placed for the game scene, the garden or beside the fairy. The balloon, the
// click-here pointer and their scenes are wired by the tutorial's part.

#include "core/GeneralDataClass.h"

class TLevelSession;
class TLunaTutorial;
struct TFairySeam;

class TTutorialController {
public:
    struct TServices {
        TLunaTutorial& Balloon;
        TFairySeam& Fairy;  // filled from the fairy; a test may stand in for her
        TLevelSession& Level;
    };
    explicit TTutorialController(TServices services);

    bool FairyFreeOfMagic() const;
    bool FairyPresent() const;
    // A game event of the lessons (steps 1-17): offered to the balloon on its island-1 level
    // while the fairy is free of magic; the lesson's raised spawn chance goes back.
    void OfferStep(int step);
    void Place(TGameSceneValues scene);
    void PlaceAtFairy();

private:
    TServices Svc;
};
