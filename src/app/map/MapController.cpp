// The main form's part for the island map and the level selection: the map and level dots,
// entering the map and an island, the road after a cleared level, the two scenes with their
// drawing, panels and buttons, and the map in the harness state.
#include "app/map/MapController.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/UMain.h"
#include "app/map/MapScreen.h"
#include "app/story/StoryScreen.h"
#include "board/LevelRecord.h"
#include "core/GeneralRoutines.h"
#include "core/GlobalGameTextClass.h"
#include "effects/ScreenDustEffectClass.h"
#include "progress/LevelDotsClass.h"
#include "progress/LevelInfoPanelClass.h"
#include "progress/MapIslandsClass.h"
#include "render/OmegaImageListClass.h"
#include "ui/GameButtonClass.h"
#include "ui/PanelMoverClass.h"

namespace {
using S = TGameSceneValues;

// One marker position per island, indexed by island number minus 1, before the islands' shared
// vertical shift is added. Island 4 reads entry 3, (303, 465).
const TPoint IslandPlops[5] = {{208, 267}, {401, 267}, {592, 267}, {303, 465}, {495, 465}};
// Same order as the table above. MapFrame indexes it with the selected island minus 1, so the
// selection has to lie in 1 to 5 whenever the map is drawn.
const TPoint IslandArrows[5] = {{229, 166}, {419, 166}, {608, 166}, {324, 367}, {515, 367}};
// The buttons sit on their corner panels at this offset.
constexpr TPoint LeftButtonOffset{19, 17};
constexpr TPoint RightButtonOffset{21, 17};

// Called from the corner panels' OnPosUpdate handlers, so a button keeps its offset while its
// panel slides. A panel at (0, 500) with the left offset puts the button at (19, 517).
void PlaceButton(TGameButton& b, TPoint panel, TPoint offset) {
    b.Left = panel.X + offset.X;
    b.Top = panel.Y + offset.Y;
}

// Shared by the map and the level selection. The swing advances by one step inside the draw, so
// call this once per frame: a second call would double the speed. As both scenes use the same
// TitleSwing, the angle carries on from one to the other.
void DrawMapTitle(TFormMain& f) {
    TMapScreen& m = *f.MapScreen;
    DrawImage(f.OmegaImageList1.get(), "MapTitle", 10, 8, 0, 255, 255, 255, 255, 1, 1, 0.5, -30,
              m.TitleSwing.Step());
}

// The corner pictures are placed from the positions the movers hold after their Draw, and the
// buttons come last so that they lie on top of the pictures.
void DrawCorners(TFormMain& f, TPanelMover& left, TPanelMover& right, TGameButton& leftButton,
                 TGameButton& rightButton) {
    left.Draw();
    right.Draw();
    TOmegaImageList* images = f.OmegaImageList1.get();
    images->DrawFrame("CornerLeftPanel", left.GetPos().X, left.GetPos().Y, 0);
    images->DrawFrame("CornerRightPanel", right.GetPos().X, right.GetPos().Y, 0);
    leftButton.Draw();
    rightButton.Draw();
}

// ---- the map ------------------------------------------------------------------------------------

void MapFrame(TFormMain& f) {
    // Drawn from back to front: background, islands, marker, title, arrow, panels and finally the
    // dust. The marker and the arrow advance here too, so their speed follows the frame rate.
    TMapScreen& m = *f.MapScreen;
    f.DrawLateImage("MapLevelBG", 0, 0, true);
    f.MapIslands->Draw();
    m.Plop.Advance();
    m.Plop.Draw();
    DrawMapTitle(f);
    m.Arrow.Step();
    // The arrow has to share the islands' vertical shift or it would drift away from them. With
    // island 2 selected and a shift of 3 it is drawn at (419, 169).
    const TPoint arrow = IslandArrows[f.MapIslands->SelectedIsland() - 1];
    f.OmegaImageList1->DrawFrame("MapArrow", arrow.X, arrow.Y + f.MapIslands->GlobalShiftY(), m.Arrow.CurrentFrame());
    m.MapTop.Draw();
    DrawCorners(f, m.MapLeft, m.MapRight, m.MapMenuButton, m.MapEnterButton);
    // The dust is optional, hence the pointer test. Advancing it in the frame of the scene on show
    // keeps it moving across both scenes.
    if (f.ScreenDust) { f.ScreenDust->Advance(); f.ScreenDust->Draw(); }
}

// The islands and both buttons get the event; none of them can stop it from reaching the others.
void MapMouseMove(TFormMain& f, int x, int y) {
    f.MapIslands->MouseMove(x, y);
    f.MapScreen->MapMenuButton.MouseMove(x, y);
    f.MapScreen->MapEnterButton.MouseMove(x, y);
}

void MapMouseDown(TFormMain& f, int x, int y, TMouseButton b) {
    f.MapIslands->MouseDown(x, y, b);
    f.MapScreen->MapMenuButton.MouseDown(x, y, b);
    f.MapScreen->MapEnterButton.MouseDown(x, y, b);
}

// The islands take part in moves and presses but get no release event, so choosing an island
// cannot depend on one.
void MapMouseUp(TFormMain& f, int x, int y) {
    f.MapScreen->MapMenuButton.MouseUp(x, y);
    f.MapScreen->MapEnterButton.MouseUp(x, y);
}

// Runs on each entry to the map scene, whether from the menu, the story or the level selection. It
// slides the panels in and refreshes what may have changed since the last visit.
void EnterMapScene(TFormMain& f) {
    TMapScreen& m = *f.MapScreen;
    m.MapTop.Show();
    m.MapLeft.Show();
    m.MapRight.Show();
    const int i = f.MapIslands->SelectedIsland();
    // The marker draws attention to an island that has not been entered yet. EnterIsland sets the
    // flag through MarkEntered, so on the next visit the same island takes the other branch.
    if (!f.MapIslands->Entered(i)) {
        const TPoint p = IslandPlops[i - 1];
        m.Plop.Start(p.X, p.Y + f.MapIslands->GlobalShiftY());
    } else {
        // The level selection starts this same Plop object over a dot. Without the clearing, that
        // marker could still be running when the map appears.
        m.Plop.Clear();
    }
    // The islands keep their own copy of the percentages, while the times live in the dots. They
    // are handed over on entry so that a level cleared in the meantime counts.
    f.MapIslands->SetIslandPercentages(f.LevelDots->IslandPercentages());
    f.MapIslands->NextMissionToAnnounce();
}

// ---- the level selection -------------------------------------------------------------------------

void LevelSelFrame(TFormMain& f) {
    // The island number comes from the dots, not from the map's selection, and picks both the
    // background and the island picture. Island 3 uses OpenBG3 and MapIsland3.
    TMapScreen& m = *f.MapScreen;
    const int island = f.LevelDots->IslandIdx();
    f.DrawLateImage("OpenBG" + std::to_string(island), 0, 0, true);
    DrawMapTitle(f);
    // The board that holds the dots, in the middle under the title and the island.
    f.OmegaImageList1->DrawFrame("LevelSelDotsFrame", 72, 183, 0);
    f.LevelDots->Draw();
    m.Plop.Advance();
    m.Plop.Draw();
    // Update is the info panel's one call per frame here. Its place in the order, after the dots
    // and before the sliding panels, matters for anything it draws.
    f.LevelInfoPanel->Update();
    m.SelTop.Draw();
    // The island picture rides on the top panel: its position is read after the panel's Draw, so
    // the two stay together while sliding.
    f.OmegaImageList1->DrawFrame("MapIsland" + std::to_string(island), m.SelTop.GetPos().X, m.SelTop.GetPos().Y, 0);
    m.SelMiddle.Draw();
    DrawCorners(f, m.SelLeft, m.SelRight, m.LevelSelMapButton, m.LevelSelPlayButton);
    if (f.ScreenDust) { f.ScreenDust->Advance(); f.ScreenDust->Draw(); }
}

void LevelSelMouseMove(TFormMain& f, int x, int y) {
    f.LevelDots->MouseMove(x, y);
    f.MapScreen->LevelSelMapButton.MouseMove(x, y);
    f.MapScreen->LevelSelPlayButton.MouseMove(x, y);
}

void LevelSelMouseDown(TFormMain& f, int x, int y, TMouseButton b) {
    // A press on a dot can reach the OnDotClick handler set up in the part, which refills the info
    // panel for the newly selected level.
    f.LevelDots->MouseDown(x, y, b);
    f.MapScreen->LevelSelMapButton.MouseDown(x, y, b);
    f.MapScreen->LevelSelPlayButton.MouseDown(x, y, b);
}

void LevelSelMouseUp(TFormMain& f, int x, int y) {
    f.MapScreen->LevelSelMapButton.MouseUp(x, y);
    f.MapScreen->LevelSelPlayButton.MouseUp(x, y);
}

// The panel holds copies of the selected level's values and does not follow the dots by itself. It
// must be filled again after a change of selection, as scene entry and a dot click both do.
void FillInfoPanel(TFormMain& f) {
    const TLevelDots& d = *f.LevelDots;
    f.LevelInfoPanel->SetInfo(d.IslandIdx(), d.SelIslandLevelIdx(), d.SelObjective(), d.SelPlayed(), d.SelBestTime(),
                              d.SelMedal(), d.SelLevelKind());
}

void EnterLevelSelScene(TFormMain& f) {
    TMapScreen& m = *f.MapScreen;
    // Filled before it is shown, so the panel does not slide in with the data of the previously
    // selected level.
    FillInfoPanel(f);
    f.LevelInfoPanel->Show();
    m.SelTop.Show();
    m.SelLeft.Show();
    m.SelRight.Show();
    m.SelMiddle.Show();
    const TPoint dot = TLevelDots::DotPosition(f.LevelDots->SelIslandLevelIdx());
    // The marker's point is offset from the dot's position by (35, 36): a dot at (100, 200) gives
    // (135, 236). It is set on entry; a later click on another dot does not move it from here.
    m.Plop.Start(dot.X + 35, dot.Y + 36);
}

// Starts the selected level. The level session's objective panel (gsObjectiveInfo) takes
// this over; until then the board's level start runs at once.
void PlaySelectedLevel(TFormMain& f) {
    // An event without handlers tests false, and the play button then does nothing. Island and
    // level are read at the moment of the click.
    if (f.StartLevel) f.StartLevel(f.LevelDots->IslandIdx(), f.LevelDots->SelIslandLevelIdx());
}

// ---- the harness state ---------------------------------------------------------------------------

const char* MedalName(TMedalKind m) {
    // The switch has no default, so a compiler can warn when a new medal kind is not handled. The
    // return after it covers a value outside the enumeration.
    switch (m) {
        case TMedalKind::mdBronze: return "bronze";
        case TMedalKind::mdSilver: return "silver";
        case TMedalKind::mdGold: return "gold";
        case TMedalKind::mdNone: return "none";
    }
    return "none";
}

// A snapshot of the map, the dots and the info panel, written under "map" in the harness state.
// The island arrays hold five entries in island order, so index 0 stands for island 1.
TJson MapJson(TFormMain& f) {
    const TMapIslands& mi = *f.MapIslands;
    const TLevelDots& d = *f.LevelDots;
    TJson j = TJson::Object();
    j["selected_island"] = mi.SelectedIsland();
    j["hovered_island"] = mi.HoveredIsland();
    j["last_island"] = mi.LastIsland;
    TJson unlocked = TJson::Array(), entered = TJson::Array(), announced = TJson::Array(), percent = TJson::Array();
    for (int i = 1; i <= 5; ++i) {
        unlocked.Push(mi.Unlocked(i));
        entered.Push(mi.Entered(i));
        announced.Push(mi.Announced(i));
        // The flag queries take the island number from 1, but the percentages sit in a container
        // counted from 0, hence the minus 1.
        percent.Push(d.IslandPercentages()[static_cast<std::size_t>(i - 1)]);
    }
    j["islands_unlocked"] = unlocked;
    j["islands_entered"] = entered;
    j["missions_announced"] = announced;
    j["island_percentages"] = percent;
    j["story_shown"] = f.Progress.StoryIntroShown;
    j["dots_island"] = d.IslandIdx();
    j["selected_level"] = d.SelIslandLevelIdx();
    j["hovered_level"] = d.HoveredDot();
    TJson dots = TJson::Array();
    for (int l = 1; l <= TLevelDots::LevelsPerIsland; ++l) {
        const TLevelDot& dot = d.Dot(d.IslandIdx(), l);
        // Levels the island does not have are left out. A position in the "dots" array is
        // therefore not a level number, and a reader must use the "level" field.
        if (!dot.Present) continue;
        TJson o = TJson::Object();
        o["level"] = l;
        o["unlocked"] = dot.Unlocked;
        o["best_time"] = dot.BestTime;
        o["medal"] = MedalName(dot.Medal);
        dots.Push(o);
    }
    j["dots"] = dots;
    TJson info = TJson::Object();
    // Read from the panel itself rather than from the dots, so the state shows what the panel was
    // last filled with, even where the selection has moved on.
    const TLevelInfoPanel& p = *f.LevelInfoPanel;
    info["island"] = p.Island;
    info["level"] = p.Level;
    info["objective"] = Ord(p.Objective);
    info["played"] = p.Played;
    info["best_time"] = p.BestTime;
    info["medal"] = MedalName(p.Medal);
    j["info_panel"] = info;
    return j;
}

}  // namespace

// Gives the panels their layouts and the buttons their picture names. The image list and the
// button sizes are not known yet: the Map part sets the list, and the sizes follow after loading.
TMapScreen::TMapScreen(TComponent* owner)
    : MapTop(owner), MapLeft(owner), MapRight(owner), MapMenuButton(owner), MapEnterButton(owner), SelTop(owner),
      SelLeft(owner), SelRight(owner), SelMiddle(owner), LevelSelMapButton(owner), LevelSelPlayButton(owner),
      Arrow(owner), Plop(owner) {
    MapTop.Setup(Panels::MoneyAndScore);
    MapLeft.Setup(Panels::MapBottomLeft);
    MapRight.Setup(Panels::MapBottomRight);
    SelTop.Setup(Panels::LevelSelAndGardenTop);
    SelLeft.Setup(Panels::LevelSelBottomLeft);
    SelRight.Setup(Panels::LevelSelBottomRight);
    SelMiddle.Setup(Panels::LevelSelBottomMiddle);
    // Each panel is set up first and then put away at once, without sliding. The scenes' OnEnter
    // handlers bring them in with Show.
    for (TPanelMover* p : {&MapTop, &MapLeft, &MapRight, &SelTop, &SelLeft, &SelRight, &SelMiddle}) p->HideNow();
    MapMenuButton.ImageName = "MapMenuButton";
    MapEnterButton.ImageName = "MapEnterButton";
    LevelSelMapButton.ImageName = "LevelSelMapButton";
    LevelSelPlayButton.ImageName = "LevelSelPlayButton";
    // In order: value, minimum, maximum, step up, step down, rising. From 0 the value reaches
    // 0.0105 after 7 frames and is clamped to 0.011 on the 8th. It then takes 15 frames down to
    // -0.011 and 15 back up, a cycle of 30.
    TitleSwing = {0, -0.011, 0.011, 0.0015, 0.0015, true};
    // The letters A to R, each given twice, make 36 entries, and the looping starts them over.
    Arrow.SetSeq("AABBCCDDEEFFGGHHIIJJKKLLMMNNOOPPQQRR");
    Arrow.Looped = true;
}

// ---- the map flow ---------------------------------------------------------------------------------

static void EnterMap(TFormMain& f) {
    // The menu's way into the map, reached through Form.EnterMap. It picks the island to continue
    // on, opens it, then starts the transition to the story or the map. With everything cleared,
    // the last island is kept rather than searched for.
    TLevelDots& d = *f.LevelDots;
    TMapIslands& mi = *f.MapIslands;
    f.MenuPlayStarted = true;
    // 1-2.
    mi.SelectIslandUpTo(d.AllLevelsCleared() ? mi.LastIsland : d.FirstUnfinishedIsland());
    // Opens the island that ended up selected, read back after the selection, so the order of
    // these two calls matters.
    mi.UnlockIsland(mi.SelectedIsland());
    // 3.
    if (!f.Progress.StoryIntroShown) {
        // The flag is set before the story plays, so a story that is skipped still counts as
        // shown. The comic is started ahead of the transition; TStoryController::EnterStory sees
        // it running and does not start it over.
        f.Progress.StoryIntroShown = true;
        f.StoryScreen->StartOpening();
        f.StartTransition(S::gsStory);
    } else {
        f.StartTransition(S::gsMap);
    }
    // 4.
    if (f.AllClearedTestMode) {
        // RecordTime writes to the selected level, so island and level are set before it. The loop
        // does not restore the dots' earlier selection; EnterIsland sets island and level again
        // before the level selection opens.
        for (int i = 1; i <= TLevelDots::IslandCount; ++i)
            for (int l = 1; l <= TLevelDots::LevelsPerIsland; ++l) {
                d.SetIslandIdx(i);
                d.SetSelIslandLevelIdx(l);
                d.SelectFirstOpenDot();
                d.RecordTime(1);
            }
        for (int i = 1; i <= TMapIslands::IslandCount; ++i) mi.UnlockIsland(i);
        if (f.MarkAllClearedTrophies) f.MarkAllClearedTrophies();
    }
}

// The services hold references, so the form, dots, islands and event behind them must outlive the
// controller.
TMapController::TMapController(TServices services) : Svc(std::move(services)) {}

void TMapController::EnterIsland() {
    TMapIslands& mi = Svc.Islands;
    const int i = mi.SelectedIsland();
    // 1.
    mi.MarkEntered();
    // This is a reference to the form's own field, so the change is seen wherever the form's
    // CurrentIsland is read.
    Svc.CurrentIsland = i;
    for (int other = 1; other <= 5; ++other)
        if (other != i) {
            // Drops the large backgrounds of the four islands not entered. Entering island 2
            // removes GameBG and OpenBG for 1, 3, 4 and 5, so these pictures do not pile up as the
            // player moves between islands.
            Svc.Shell.RemoveImage("GameBG" + std::to_string(other));
            Svc.Shell.RemoveImage("OpenBG" + std::to_string(other));
        }
    // Must come before SelectIslandDot, which looks at the dots' current island.
    Svc.Dots.SetIslandIdx(i);
    // 2.
    SelectIslandDot();
    // 3-4.
    if (i == 1 && Svc.Dots.ClearedCount(1) == 0) {
        // A new player goes straight from the map into the first island's selected level. Once a
        // level there is cleared, entering leads to the level selection like on the other islands.
        if (Svc.StartLevel) Svc.StartLevel(i, Svc.Dots.SelIslandLevelIdx());
    } else {
        Svc.Shell.StartTransition(S::gsLevelSel);
    }
}

// On a cleared island it returns to the level remembered for that island; otherwise it moves to
// the first open dot. It works on the dots' current island, and ContinueAfterClear uses it too.
void TMapController::SelectIslandDot() {
    TLevelDots& d = Svc.Dots;
    if (d.IslandCleared()) d.SetSelIslandLevelIdx(d.LastLevel(d.IslandIdx()));
    else d.SelectFirstOpenDot();
}

bool TMapController::IsSelected(int island, int level) const {
    return Svc.Dots.IslandIdx() == island && Svc.Dots.SelIslandLevelIdx() == level;
}

// Call it before ContinueAfterClear, which decides from the recorded times and may move the
// selection. Afterwards the time could go to another level.
void TMapController::RecordClearedTime(int seconds) { Svc.Dots.RecordTime(seconds); }

// Three ways on: the level selection while the island has uncleared levels, the final ending after
// the last level, or else the map. The cleared level's time must already be recorded.
void TMapController::ContinueAfterClear() {
    TLevelDots& d = Svc.Dots;
    TMapIslands& mi = Svc.Islands;
    // 1.
    if (!d.IslandCleared()) {
        // Moves on to the next open dot. The info panel needs no refill here, because entering the
        // level selection does it.
        SelectIslandDot();
        Svc.Shell.StartTransition(S::gsLevelSel);
        return;
    }
    // 2.
    const int island = d.IslandIdx();
    if (d.CanUnlockNextIsland()) {
        mi.UnlockIsland(island + 1);
        // Clearing island 2 opens island 3. If the mission after the selected island has not been
        // announced, the map's selection jumps to the highest open island; once it has been,
        // replaying a level leaves the selection alone.
        if (!mi.Announced(mi.SelectedIsland() + 1)) mi.SelectHighestUnlocked();
    }
    // 3.
    if (island == 5 && d.SelIslandLevelIdx() == 21) {
        // Reached with island 5 fully cleared and level 21 just played, so replaying that level
        // shows the ending again. The corner starts to slide in before the transition, and
        // EnterFinalEnding leaves it alone if it is no longer hidden.
        Svc.ShowFinalEnding();
        Svc.Shell.StartTransition(S::gsFinalEnding);
    } else {
        Svc.Shell.StartTransition(S::gsMap);
    }
}

bool TMapController::ContinueAfterResult(int island, int level) {
    // The test has to come first, since ContinueAfterClear can change the very selection it
    // compares. On a mismatch nothing is changed and the caller must continue in its own way.
    if (!IsSelected(island, level)) return false;
    ContinueAfterClear();
    return true;
}

// ---- the part -------------------------------------------------------------------------------------

FORM_PART(Map, PartOrder::Progress + 300) {
    // The handlers below capture this pointer and look the components up when they run. They can
    // therefore name objects created further down, or by another part, as long as these exist by
    // the time of the call.
    TFormMain* f = &Form;
    Form.LevelDots = std::make_unique<TLevelDots>(&Form);
    TLevelDots& dots = *Form.LevelDots;
    dots.OmgImgList = Form.OmegaImageList1.get();
    dots.GlobGameText = Form.GlobGameText.get();
    dots.FindLevelFiles();
    dots.LoadLevelInfo();
    dots.OnDotClick = [f](TComponent*) {
        // Keeps the form's level in step with the dots. The info panel is refilled just while the
        // level selection is the current scene.
        f->CurrentLevel = f->LevelDots->SelIslandLevelIdx();
        if (f->CurrentScene() == S::gsLevelSel) FillInfoPanel(*f);
    };
    Form.MapIslands = std::make_unique<TMapIslands>(&Form);
    Form.MapIslands->OmgImgList = Form.OmegaImageList1.get();
    // The controller binds references to the dots and islands, so both must be created before it
    // and not be replaced while it lives.
    Form.Map = std::make_unique<TMapController>(TMapController::TServices{
        Form, dots, *Form.MapIslands, Form.CurrentIsland, Form.StartLevel, [f] { f->StoryScreen->FinalCorner.Show(); }});
    Form.LevelInfoPanel = std::make_unique<TLevelInfoPanel>(&Form);
    Form.LevelInfoPanel->OmgImgList = Form.OmegaImageList1.get();
    Form.LevelInfoPanel->GlobGameText = Form.GlobGameText.get();
    Form.LevelInfoPanel->HideNow();
    Form.MapScreen = std::make_unique<TMapScreen>(&Form);
    TMapScreen& m = *Form.MapScreen;
    m.Plop.OmgImgList = Form.OmegaImageList1.get();
    for (TGameButton* b : {&m.MapMenuButton, &m.MapEnterButton, &m.LevelSelMapButton, &m.LevelSelPlayButton})
        b->OmgImgList = Form.OmegaImageList1.get();
    // Sizes are taken once loading is over; at this point the buttons have just a picture name and
    // an image list.
    Form.Wiring.Connect(Form.AfterLoading, "Map", 80, [f] {
        TMapScreen& s = *f->MapScreen;
        for (TGameButton* b : {&s.MapMenuButton, &s.MapEnterButton, &s.LevelSelMapButton, &s.LevelSelPlayButton})
            b->TakeSize();
    });

    // The buttons ride on their corner panels.
    m.MapLeft.OnPosUpdate = [f](TComponent*, TPoint p) { PlaceButton(f->MapScreen->MapMenuButton, p, LeftButtonOffset); };
    m.MapRight.OnPosUpdate = [f](TComponent*, TPoint p) { PlaceButton(f->MapScreen->MapEnterButton, p, RightButtonOffset); };
    m.SelLeft.OnPosUpdate = [f](TComponent*, TPoint p) {
        PlaceButton(f->MapScreen->LevelSelMapButton, p, LeftButtonOffset);
    };
    m.SelRight.OnPosUpdate = [f](TComponent*, TPoint p) {
        PlaceButton(f->MapScreen->LevelSelPlayButton, p, RightButtonOffset);
    };
    m.MapMenuButton.OnClick = [f](TComponent*) { f->StartTransition(S::gsMenu); };
    m.MapEnterButton.OnClick = [f](TComponent*) { f->Map->EnterIsland(); };
    m.LevelSelMapButton.OnClick = [f](TComponent*) { f->StartTransition(S::gsMap); };
    m.LevelSelPlayButton.OnClick = [f](TComponent*) { PlaySelectedLevel(*f); };

    TSceneHandlers& map = Form.Scene(S::gsMap);
    Form.Wiring.Connect(map.Frame, "Map", 0, [f] { MapFrame(*f); });
    Form.Wiring.Connect(map.MouseMove, "Map", 0, [f](int x, int y) { MapMouseMove(*f, x, y); });
    Form.Wiring.Connect(map.MouseDown, "Map", 0, [f](int x, int y, TMouseButton b) { MapMouseDown(*f, x, y, b); });
    Form.Wiring.Connect(map.MouseUp, "Map", 0, [f](int x, int y, TMouseButton) { MapMouseUp(*f, x, y); });
    map.OnEnter.push_back([f](TGameSceneValues) { EnterMapScene(*f); });
    // Hide lets the panels slide out as the transition begins, matching the Show calls on entry.
    map.OnStartToLeave.push_back([f](TGameSceneValues) {
        f->MapScreen->MapTop.Hide();
        f->MapScreen->MapLeft.Hide();
        f->MapScreen->MapRight.Hide();
    });

    TSceneHandlers& sel = Form.Scene(S::gsLevelSel);
    Form.Wiring.Connect(sel.Frame, "Map", 0, [f] { LevelSelFrame(*f); });
    Form.Wiring.Connect(sel.MouseMove, "Map", 0, [f](int x, int y) { LevelSelMouseMove(*f, x, y); });
    Form.Wiring.Connect(sel.MouseDown, "Map", 0, [f](int x, int y, TMouseButton b) { LevelSelMouseDown(*f, x, y, b); });
    Form.Wiring.Connect(sel.MouseUp, "Map", 0, [f](int x, int y, TMouseButton) { LevelSelMouseUp(*f, x, y); });
    sel.OnEnter.push_back([f](TGameSceneValues) { EnterLevelSelScene(*f); });
    sel.OnStartToLeave.push_back([f](TGameSceneValues) {
        TMapScreen& s = *f->MapScreen;
        for (TPanelMover* p : {&s.SelTop, &s.SelLeft, &s.SelRight, &s.SelMiddle}) p->Hide();
        f->LevelInfoPanel->Hide();
    });
    // A level started straight from the level selection leaves without a transition.
    sel.OnLeave.push_back([f](TGameSceneValues) { f->LevelInfoPanel->HideNow(); });

    Form.EnterMap = [f] { EnterMap(*f); };
    // Until the trophies have a manager of their own, the all-cleared test mode marks its
    // trophies straight in the record.
    Form.Wiring.Connect(Form.MarkAllClearedTrophies, "Map", 0, [f] {
        using T = TTrophyKind;
        // TrophiesEarned counts from 0 and the trophy kinds from 1, hence the minus 1 on the
        // index. Flags are set here and not cleared, so trophies already earned stay.
        for (T t : {T::tk20GoldMedals, T::tk50GoldMedals, T::tkIsland1AllGold, T::tkIsland2AllGold, T::tkIsland3AllGold,
                    T::tkIsland4AllGold, T::tkIsland5AllGold, T::tkAllGoldMedals, T::tkAllLevelsCompleted})
            f->Progress.TrophiesEarned[static_cast<std::size_t>(Ord(t) - 1)] = true;
    });
    // The map's fields of the progress record: best times first (the dots recompute their
    // medals and unlocked dots), then the islands' flags and the last island and levels.
    Form.Wiring.Connect(Form.ProgressRead, "Map", 30, [f](const TSavedProgress& r) {
        f->LevelDots->LoadBestTimes(r.BestTimes);
        f->MapIslands->IslandsEntered = r.IslandsEntered;
        f->MapIslands->IslandsUnlocked = r.IslandsUnlocked;
        f->MapIslands->MissionAnnounced = r.MissionAnnounced;
        f->MapIslands->LastIsland = r.LastIsland;
        f->LevelDots->LoadLastLevels(r.LastLevel);
    });
    // The mirror of the reading above, with the same six fields. A field added to one of the two
    // must be added to the other, or it would not survive saving and loading.
    Form.Wiring.Connect(Form.ProgressCapture, "Map", 30, [f](TSavedProgress& r) {
        r.BestTimes = f->LevelDots->BestTimes();
        r.IslandsEntered = f->MapIslands->IslandsEntered;
        r.IslandsUnlocked = f->MapIslands->IslandsUnlocked;
        r.MissionAnnounced = f->MapIslands->MissionAnnounced;
        r.LastIsland = f->MapIslands->LastIsland;
        r.LastLevel = f->LevelDots->LastLevels();
    });
    // --start-scene map: the first player's progress and map as the menu's Play opens them, the
    // opening story counted as seen; --start-scene story: the same with the story not yet seen.
    // Both open at once, without the transition.
    auto openAtOnce = [f](bool storySeen) {
        // EnterMap chooses its target from this flag, so it is set first. EnterMap then starts a
        // transition, which is cancelled, and its target is set as the scene directly: the story
        // when the flag is false, otherwise the map.
        f->Progress.StoryIntroShown = storySeen;
        EnterMap(*f);
        f->SceneTransition->Cancel();
        f->SetScene(f->SceneTransition->Target());
    };
    Form.StartScenes["map"] = [openAtOnce] { openAtOnce(true); };
    Form.StartScenes["story"] = [openAtOnce] { openAtOnce(false); };
    Form.Wiring.Connect(Form.WriteState, "Map", 80, [f](TJson& state) { state["map"] = MapJson(*f); });
}
