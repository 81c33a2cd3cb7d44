#pragma once
// Letters caught in a bonus stage fly from the hit animal to their slot, 20 pixels a tick on
// the longer axis, and report their arrival (OnArrive).

#include <functional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

class TFlowingBonusLetters : public TComponent {
public:
    explicit TFlowingBonusLetters(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string LetterImage = "BonusLetters";
    double Speed = 20.0;
    std::function<void(TComponent* sender, char letter)> OnArrive;

    void Start(char letter, TPoint from, TPoint to);
    void Reset() { FFlights.clear(); }
    // One tick: every letter moves; arrived ones report and end; then they are drawn.
    void Update();
    int Count() const { return static_cast<int>(FFlights.size()); }

    struct TFlight {
        char Letter = 'B';
        TFloatPoint Pos, Step, Target;
        int Ticks = 0;
    };
    const std::vector<TFlight>& Flights() const { return FFlights; }

private:
    std::vector<TFlight> FFlights;
};

// The money icon (and the won tools) flying from a hit animal to the money counter or to a
// tool's place on the left panel; each flight reports its arrival with what it carries.
class TFlowingMoneyIcon : public TComponent {
public:
    explicit TFlowingMoneyIcon(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    std::string IconImage = "BonusIcons";  // frames: money, magic key, broom, aerosol
    double Speed = 18.0;
    // kind: the bonus carried; amount: the money (1 for a tool).
    std::function<void(TComponent* sender, TBonusKind kind, int amount)> OnArrive;

    void Start(TBonusKind kind, int amount, TPoint from, TPoint to);
    void Reset() { FFlights.clear(); }
    void Update();
    int Count() const { return static_cast<int>(FFlights.size()); }

private:
    struct TFlight {
        TBonusKind Kind = TBonusKind::boMoney;
        int Amount = 0;
        TFloatPoint Pos, Step, Target;
        int Ticks = 0;
    };
    std::vector<TFlight> FFlights;
};
