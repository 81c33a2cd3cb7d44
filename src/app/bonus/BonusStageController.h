#pragma once
// The bonus stage as the rest of the game meets it: a goBonusStage level played between the
// level session's objective panel and its result window. Its parts start over with every level,
// the shooting begins when the objective panel has hidden, every hit animal pays and may bring a
// tool or a letter, and the end comment books the stage. The stage's scene and the level's
// events are wired by the stage's part (BonusStageController.cpp).

#include <functional>
#include <memory>

#include "core/GeneralDataClass.h"

class IFormShell;
class TAcquiredBonusLetters;
class TBoardSession;
class TBonusAnimals;
class TBonusStageManager;
class TBonusStageTimer;
class TComponent;
class TFlowingBonusLetters;
class TFlowingMoneyIcon;
class TJson;
class TLevelSession;
class TLoadedImageList;
class TOmegaImageList;
class TShineEffect;
class TSpriteTextEffect;
struct TAudioSeam;
struct TToolStockSeam;

class TBonusStageController {
public:
    struct TServices {
        IFormShell& Shell;
        TLevelSession& Level;
        TBoardSession& Board;  // its stars and dust sparkle over the field
        TBonusStageManager& Manager;
        TBonusStageTimer& Timer;
        TBonusAnimals& Animals;
        TAcquiredBonusLetters& Letters;
        TFlowingBonusLetters& FlowingLetters;
        TFlowingMoneyIcon& MoneyIcon;
        TShineEffect* AnimalShine;  // may be null
        TOmegaImageList& Images;
        TLoadedImageList& Loaded;
        std::function<void(int group)> LoadGroupPngs;
        TAudioSeam& Audio;
        TToolStockSeam& ToolStock;
        TComponent* Owner;  // of the hit words
    };
    explicit TBonusStageController(TServices services);
    ~TBonusStageController();

    bool IsBonusLevel() const;
    // Every level start: the stage's parts go back to their start.
    void Reset();
    // The objective panel has hidden: the shooting begins.
    void Begin();
    void Hit(TPoint p, TBonusKind kind, int amount, char letter);
    // An animal may bring a tool while its stock is below 9.
    bool MayAddTool(TBonusKind kind) const;
    // The end comment has waved: the stage is booked and its result shows.
    void Finish();
    void ApplyPause(bool paused);
    // The stage's pictures (they load when a stage begins and go when the level is left).
    void LoadPictures();
    void ReleasePictures();
    void DrawBack();
    void DrawFront();
    TJson State() const;

    // The slot 0..2 (magic key, broom, aerosol) of a tool bonus, or -1.
    static int ToolSlot(TBonusKind kind);

private:
    int StockOf(int slot) const;
    TServices Svc;
    std::unique_ptr<TSpriteTextEffect> FWords;  // "Gotcha!" or "Bonk!" over a hit animal
};
