#pragma once
// The animals of a bonus stage. Spiders walk across the playing area from either side at
// their own speed, now and then stopping for a moment; some carry a bonus (money or a tool
// hanging under them, or a letter of BONUS on their back). A click hits every animal under
// the pointer: it tumbles, falls off the screen and raises a little dust as it starts to
// fall. The component keeps the shot statistics of the stage. When the stage is over the
// walkers that are left scurry off the field (a picture only: their own walk, and what it
// draws from the game's random source, goes on unseen).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

using TBonusHitEvent =
    std::function<void(TComponent* sender, TPoint hitPos, TBonusKind bonusKind, int bonusAmount, char bonusLetter)>;
using TMayAddToolEvent = std::function<void(TComponent* sender, TBonusKind toolKind, bool& mayAdd)>;
using TFallingPosEvent = std::function<void(TComponent* sender, TPoint pos)>;

enum class TBonusAnimalState : std::uint8_t { Free = 0, Alive = 1, Hit = 2 };

struct TBonusAnimal {
    double X = 0, Y = 0;
    TBonusAnimalState State = TBonusAnimalState::Free;
    TMoveDir Dir = TMoveDir::mdLeft;
    bool Special = false;
    double Speed = 1.0;
    TBonusKind BonusKind = TBonusKind::boScore;
    int BonusAmount = 0;
    char BonusLetter = '\0';
    TPoint HitPoint;
    int PauseLeft = 0;       // ms of standing still
    int SinceDirChange = 0;  // ms
    double FallSpeed = 0;
    double Fallen = 0;       // pixels fallen since the hit
    double Roll = 0;         // degrees of the tumble while falling
    int Ticks = 0;
    int WalkPos = 0;  // position in the walking sequence
    int HitPos = 0;   // position in the hit sequence
    // Money or a tool hangs under the animal and widens its hit box downwards.
    bool CarriesIcon() const {
        return BonusKind == TBonusKind::boMoney || BonusKind == TBonusKind::boMagicKey ||
               BonusKind == TBonusKind::boBroom || BonusKind == TBonusKind::boAerosol;
    }
};

class TBonusAnimals : public TComponent {
public:
    static constexpr int RecordCount = 30;
    explicit TBonusAnimals(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    TBonusAnimalKind AnimalKind = TBonusAnimalKind::anSpiders;
    int AnimalWidth = 50;
    int AnimalHeight = 30;
    int BonusIconAddHeight = 30;
    int MoneyPerAnimal = 2;
    int MoneyBonusPerAnimal = 25;
    int BONUSLettersMoney = 250;
    TToolKind MaxToolKind = TToolKind::toAerosol;
    int OneMagicKeyPerAnimalsProb = 35;
    int OneBroomPerAnimalsProb = 40;
    int OneAerosolPerAnimalsProb = 40;
    int OneMoneyPerAnimalsProb = 10;
    // One animal in this many carries one of the letters still to be caught.
    int OneLetterPerAnimalsProb = 14;
    int MaxAcqMagicKeys = 2;
    int MaxAcqBrooms = 2;
    int MaxAcqAerosols = 1;
    int MaxActiveAnimals = 20;
    int MaxActiveSpecialAnimals = 2;
    int TriggerInterval = 250;
    int SpecialTriggerInterval = 3000;
    double Probability = 0.5;
    bool SpecialKindEnabled = false;
    double MoveStepSpeedLimit = 7.0;
    double MoveSpeedRatio = 1.0;
    double SpecialMoveStepSpeedLimit = 11.0;
    double SpecialMoveSpeedRatio = 3.0;
    bool CanPauseAnimation = true;
    bool CanChangeDir = false;
    int DirChangeMinInterval = 500;
    int RightDirFrameIdxAdd = 3;
    double FallingMoveStep = 13;
    int DisappearVertPosY = 600;
    int AnimalRollAdjX = 15;
    int AnimalRollAdjY = 0;
    int BonusShineAdjustX = -13;
    int BonusShineAdjustY = -4;
    int DustEffectAfterHitRange = 130;
    std::string AnimalImage, AnimalHitImage, SpecialAnimalImage, SpecialAnimalHitImage, BonusImage;
    std::string LetterImage = "BonusLetters";
    std::string ShineImage = "ShineEffect";
    std::string AnimSeqStr = "1122334455";
    std::string HitAnimSeqStr = "ABCDEF";
    bool UseSpecialLongSeqStr = false;
    int MaxLongSeqStrIdx = 0;
    bool Visible = true;
    TBonusHitEvent OnHit;
    TMayAddToolEvent OnMayAddToolQuestion;
    TFallingPosEvent OnFallingPosUpdate;

    void Start() {
        FRunning = true;
        ClearAway();
    }
    void Stop() { FRunning = false; }
    // The stage is over: every walker runs off to its nearer side and is seen no more.
    void SendAway() { FSentAway = true; }
    bool SentAway() const { return FSentAway; }
    void Reset();
    void Click(int x, int y, TMouseButton button);
    int Accuracy() const;
    // One tick: new animals, walking, falling; then everything is drawn.
    void Update();
    void Draw();

    // The hit box of an animal (edges included).
    TRect HitBox(const TBonusAnimal& a) const;
    // Puts an animal on the screen (the stage's own entries, and tests).
    TBonusAnimal& Place(double x, double y, TMoveDir dir, TBonusKind kind = TBonusKind::boScore, int amount = 0,
                        char letter = '\0', bool special = false);

    bool Running() const { return FRunning; }
    int Shots() const { return FShots; }
    int HittingShots() const { return FHittingShots; }
    int AnimalsHit() const { return FAnimalsHit; }
    int MoneyTotal() const { return FMoneyTotal; }
    int ToolsHandedOut(TBonusKind kind) const;
    const std::string& LetterPool() const { return FLetterPool; }
    const std::array<TBonusAnimal, RecordCount>& Animals() const { return FAnimals; }
    int CountAlive(bool special) const;

    // The playing area: animals enter and leave at its sides.
    static constexpr int AreaLeft = 40, AreaTop = -80, AreaRight = 880, AreaBottom = 680;

private:
    void Trigger(bool special);
    void ChooseBonus(TBonusAnimal& a);
    bool MayOfferTool(TBonusKind kind, int prob);
    int CarriedCount(TBonusKind kind) const;
    bool LetterCarried(char c) const;
    void Advance(TBonusAnimal& a);
    void DrawAnimal(const TBonusAnimal& a);
    void AdvanceAway();
    void ClearAway();

    // Where a walker is seen while it runs off (only while the stage is sent away).
    struct TAway {
        bool On = false;
        double X = 0, Speed = 0;
        TMoveDir Dir = TMoveDir::mdLeft;
        int Ticks = 0;
    };

    std::array<TBonusAnimal, RecordCount> FAnimals;
    bool FRunning = false;
    int FShots = 0;
    int FHittingShots = 0;
    int FAnimalsHit = 0;
    int FMoneyTotal = 0;
    std::array<int, 3> FTools{};  // magic keys, brooms, aerosols handed out
    std::string FLetterPool;
    int FTriggerTimer = 0;
    int FSpecialTimer = 0;
    bool FSentAway = false;
    std::array<TAway, RecordCount> FAway{};
};
