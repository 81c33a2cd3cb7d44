#pragma once
// The combo detector and its flying items: match-X (4 to 7 fruits of one kind in one move),
// double match (a move that groups two kinds or more) and fruit rain (14 fruits reaching
// the ground without a break). An item flies to its slot, pops, pays when it arrives
// (OnAComboArrive), stays a while and flies out again.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Component.h"
#include "board/BoardTypes.h"
#include "core/GeneralDataClass.h"
#include "story/SpritePopperClass.h"

class TOmegaImageList;

enum class TComboItemKind : std::uint8_t { ciMatchX, ciDoubleMatch, ciFruitRain };

using TCombosAComboArriveEvent =
    std::function<void(TComponent* sender, TComboItemKind kind, std::uint8_t matchXCount, TPoint pos)>;

class TCombos : public TComponent {
public:
    static constexpr int ItemCount = 7;  // 1..6 match-X and double match, 7 the fruit rain
    static constexpr int MaxFruitKinds = 6;

    explicit TCombos(TComponent* owner = nullptr);

    TOmegaImageList* OmgImgList = nullptr;
    int FruitRainFruitCount = 14;
    int BetweenDropMaxTime = 300;
    int HidePosDistance = 120;
    int MinShowingTime = 1200;
    int MinMoveStep = 10;
    int TotalMoneyBonus = 0;
    int MoneyPerFruitCombo = 10;
    int DoubleMatchFruitWorth = 6;
    int FruitRainFruitWorth = 20;
    int MinMatchXCount = 4;
    int MaxMatchXCount = 7;
    bool Visible = true;
    TCombosAComboArriveEvent OnAComboArrive;

    // One grouped move: the fruit kind of every grouped tile (0 or anything outside
    // 1..fruitKindCount for a tile without a fruit) and the swapped cell (column, row 1..10).
    void CheckCombo(const std::vector<int>& groupedFruitKinds, TPoint swappedTilePos, int fruitKindCount);
    // The board's grouped-fruits request (when its combo flag is set): the grouped cells of
    // the board image, with the fruit kinds in play (FruitKindCount).
    void CheckCombo(const TBoardData& boardTiles, const TSimpleObjectArray& groupedTiles, TPoint swappedTilePos);
    // One matched fruit of kind 1..6 reached the ground.
    void FruitLanded(int fruitKind);
    void Reset();
    // One tick: the rain's timer, the shine's swing and the items' moves.
    void Advance();
    void Draw() const;

    // The reward of an arrived item: score points and money (money goes to TotalMoneyBonus
    // through PayCombo).
    int ComboScore(TComboItemKind kind, int matchXCount) const;
    int ComboMoney(TComboItemKind kind, int matchXCount) const;
    // Adds the item's money to TotalMoneyBonus and returns the score it earns.
    int PayCombo(TComboItemKind kind, int matchXCount);
    // Where the floating money amount of an arrived item appears.
    static TPoint MoneyEffectPos(TComboItemKind kind, TPoint itemPos);
    // Money per fruit of worth for islands 1..5 (7..11); other islands keep the value.
    void SetComboMoneyForIsland(int island);

    // State for tests and the state dump.
    struct TItemView {
        int State;  // 0 idle, 1 flying in, 2 shown, 3 flying out
        TComboItemKind Kind;
        int Count, Fruit1, Fruit2, Side, Row;
        TPoint Pos, Slot;
        int Alpha;
    };
    TItemView Item(int i) const;  // 1..7
    int ActiveItems() const;
    int RainTotal() const { return FRainTotal; }

private:
    struct TItem {
        int State = 0;
        TComboItemKind Kind = TComboItemKind::ciMatchX;
        int Count = 0, Fruit1 = 1, Fruit2 = 1;
        double X = 0, Y = 0;
        TPoint Slot, Hidden;
        int Step = 10;
        int Side = 0, Row = 1;
        int Alpha = 0, AlphaRise = 25, AlphaFall = 50;
        int ShownTime = 0;
        TSpritePopper Pop;
    };
    void StartSideItem(TComboItemKind kind, int count, int fruit1, int fruit2, int side, int preferredRow);
    void StartRain(int fruit1, int fruit2);
    void PrepareItem(TItem& item);
    void ClearRain();
    void UpdateItem(TItem& item);
    void DrawItem(const TItem& item) const;

    std::array<TItem, ItemCount> FItems;
    int FRainTotal = 0;
    std::array<int, MaxFruitKinds + 1> FRainCount{};
    int FSinceLastLanding = 0;
    double FShineAngle = 0;
    int FShineDir = 1;
    double FShineScale = 1.0;
    int FShineScaleDir = 1;
};
