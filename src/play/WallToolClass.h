#pragma once
// TWallTool: what the three tools of the tools wall share. A tool hangs on the wall with its
// stock beside it; a click picks it up, it follows the mouse over the board, a second click
// uses it, and it flies back to the wall when it is spent, refused or sent back.

#include <functional>
#include <string>
#include <vector>

#include "core/AnimDataClass.h"
#include "core/Component.h"
#include "core/GeneralDataClass.h"

class TOmegaImageList;

enum class TToolPhase : std::uint8_t { tpOnWall, tpCarried, tpUsing, tpReturning };
const char* ToolPhaseName(TToolPhase p);

class TWallTool : public TComponent {
public:
    static constexpr int MaxStock = 9;
    explicit TWallTool(TComponent* owner = nullptr) : TComponent(owner) {}

    TOmegaImageList* OmgImgList = nullptr;
    bool Available = true;
    bool Enabled = true;
    int HangingPosX = 0, HangingPosY = 0;
    int PointerAdjustX = 0, PointerAdjustY = 0;
    int CountPosX = 0, CountPosY = 0, CountWidth = 12;
    int IdleReturnTime = 250;
    std::uint8_t ShadowAlpha = 50;
    int ShadowAdjustX = 5, ShadowAdjustY = 7;

    void TakeImageSizes();  // CountWidth from "ToolCount"
    void MouseDown(int x, int y, TMouseButton button);
    void MouseMove(int x, int y);
    void Update();   // one tick: Advance, then Draw
    void Advance();  // carried, used or flying back to the wall
    void Draw() const;  // the tool off the wall, with its shadow
    void DrawWall() const;
    void DrawCount() const;
    void Reset();
    void SetStock(int n);
    int Stock() const { return FStock; }
    // A won tool: +1 while below 9.
    void AddOne() {
        if (FStock < MaxStock) ++FStock;
    }
    bool IsHeld() const { return FPhase != TToolPhase::tpOnWall; }
    TToolPhase Phase() const { return FPhase; }
    // Sends a carried tool back to the wall (right button, the level's end).
    void SendBack();
    // The mouse is over the tool on its wall and it could be picked up (hand cursor).
    bool CanPickUpHere() const;
    bool Hovered() const { return FHover; }
    // Where a click picks the tool up from its wall (the middle of its first hover area).
    TPoint PickUpPoint() const;
    TFloatPoint Point() const { return {FX, FY}; }
    // Moves the wall place (the left panel slides); a tool on the wall moves with it.
    void MoveWall(int dx, int dy);

protected:
    // What the kind says.
    std::vector<TRect> HoverAreas;  // relative to the wall place
    int WallFrame = 0;              // frame for stock > 0; +3 hovered; +6 empty
    std::string Picture;
    bool Glides = true;
    // Left click while carried: the kind decides (use, fly back, refuse).
    virtual void CarriedClick(int x, int y) = 0;
    // One tick of the use animation.
    virtual void StepUse() = 0;
    virtual int UseFrame() { return 0; }
    virtual void DrawUseExtras() const {}
    virtual void CellChanged(TPoint) {}
    void StartReturn(bool afterUse);
    void BeginUse() {
        --FStock;
        FPhase = TToolPhase::tpUsing;
    }
    void BackToHand() { FPhase = TToolPhase::tpCarried; }
    TPoint MouseCell() const;
    int FMouseX = 0, FMouseY = 0;
    int FStock = 3;
    TToolPhase FPhase = TToolPhase::tpOnWall;
    double FX = 0, FY = 0;
    TPoint FLastCell{-1, -1};

private:
    bool OverWall(int x, int y) const;
    void Follow();
    bool FHover = false;
    bool FWaiting = false;
    int FWaitTimer = 0;
    double FStepX = 0, FStepY = 0;
    int FFrame = 0;  // the frame drawn this tick
};

// Sets the hand cursor (over a tool that can be picked up), no cursor (a tool carried) or the
// default one; the form reads it every frame.
enum class TToolCursor : std::uint8_t { Default, Hand, None };
