// Play without a mouse. Every screen's widgets report themselves while they draw; the focus
// walks over the last frame's reports, and choosing is a click in the middle of the focused
// place, made through the form's own mouse handlers, so a key or a pad button does exactly
// what the mouse does (the rules, the sounds, the tutorial's gate and the random source alike).
// On the board a cell cursor stands in for the pointer. Escape (pad B) goes back one step on
// every screen. F12 writes a screenshot.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/UMain.h"
#include "app/KeyboardPlay.h"
#include "board/BoardSessionClass.h"
#include "board/BoardTypes.h"
#include "board/GameBoardClass.h"
#include "board/ShuffleButtonClass.h"
#include "core/GlobalGameTextClass.h"
#include "core/NavKeys.h"
#include "play/AerosolClass.h"
#include "play/BroomClass.h"
#include "play/FairyClass.h"
#include "play/LevelSessionClass.h"
#include "play/MagicKeyClass.h"
#include "play/WallToolClass.h"
#include "progress/NameInputClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"
#include "render/PictureFile.h"
#include "render/SpriteTileCountClass.h"
#include "ui/GameButtonClass.h"
#include "ui/KeyFocusClass.h"

namespace {
using S = TGameSceneValues;

// ---- pointer events made by the keys ------------------------------------------------------------

void PointerTo(TFormMain& f, int x, int y) {
    f.SyntheticPointer = true;
    f.FormMouseMove(x, y);
    f.SyntheticPointer = false;
}

void ClickAt(TFormMain& f, int x, int y, TMouseButton b = TMouseButton::mbLeft) {
    f.SyntheticPointer = true;
    f.FormMouseMove(x, y);
    f.FormMouseDown(x, y, b);
    f.FormMouseUp(x, y, b);
    f.SyntheticPointer = false;
}

TPoint CellMiddle(TPoint c) { return {CellLeft(c.X) + TilePixels / 2, CellTop(c.Y) + TilePixels / 2}; }

// ---- scenes -------------------------------------------------------------------------------------

bool BoardScene(S s) { return s == S::gsMainGame || s == S::gsObjectiveInfo; }
bool NameEntryScene(S s) { return s == S::gsAddPlayer || s == S::gsAddInitialPlayer; }
// Scenes whose own key handler answers Escape.
bool OwnEscape(S s) { return s == S::gsMainGame || s == S::gsBonusStage || NameEntryScene(s); }

// What Escape clicks, the first one on screen: the answer "no" of a question, then the way out
// of a window, then the way back of a screen.
const char* const BackButtons[] = {
    "WindowNoButton",   "WindowCancelButton", "ShopCloseButton",   "InGameResumeButton", "WindowDoneButton",
    "StoryDoneButton",  "StorySkipButton",    "GardenBackButton",  "TrophyCabinetButton",  "LevelSelMapButton",  "MapMenuButton",
    "CasinoSkipButton", "WindowOKButton",     "ExitButton",
};

// The place a screen's focus starts on when it has none yet; a question starts on its safe
// answer.
const char* const StartButtons[] = {
    "PlayButton",     "LevelSelPlayButton", "ExtrasReadButton", "MapEnterButton", "WindowNoButton", "WindowCancelButton",
    "WindowOKButton", "WindowYesButton",
    "InGameResumeButton", "RouletteSpinButton", "HammerGameHitButton", "BasketballThrowButton", "JackpotHandle",
    "StorySkipButton", "StoryDoneButton", "HelpNextButton", "WindowDoneButton",
};

const TFocusTarget* FindTarget(const std::vector<TFocusTarget>& t, const std::string& id) {
    for (const TFocusTarget& x : t)
        if (x.Id == id) return &x;
    return nullptr;
}

std::string BaseName(const std::string& id) {
    const auto hash = id.find('#');
    return hash == std::string::npos ? id : id.substr(0, hash);
}

// Each screen remembers its own focus: a question over it, answered, gives it back.
void FollowScene(TFormMain& f) {
    TKeyboardPlay& k = *f.Keyboard;
    const S now = f.CurrentScene();
    if (now == k.LastScene) return;
    k.Remembered[static_cast<int>(k.LastScene)] = k.Focus.Focused();
    const auto it = k.Remembered.find(static_cast<int>(now));
    if (it != k.Remembered.end()) k.Focus.Focus(it->second);
    else k.Focus.Reset();
    k.OnWidgets = false;
    k.LastScene = now;
}

// ---- the generic screen: focus over the widgets ------------------------------------------------

void HoverFocused(TFormMain& f, const std::vector<TFocusTarget>& t) {
    const int i = f.Keyboard->Focus.Resolve(t);
    if (i >= 0) PointerTo(f, t[static_cast<std::size_t>(i)].X(), t[static_cast<std::size_t>(i)].Y());
}

void GoBack(TFormMain& f) {
    const S scene = f.CurrentScene();
    if (OwnEscape(scene)) {
        const TSceneHandlers& h = f.Scene(scene);
        if (h.KeyPress) h.KeyPress(KeyEscape);
        return;
    }
    const std::vector<TFocusTarget> t = TKeyFocus::Gather(f.LastVisibleControls);
    for (const char* name : BackButtons)
        if (const TFocusTarget* b = FindTarget(t, name)) {
            ClickAt(f, b->X(), b->Y());
            return;
        }
}

// A focused slider (a volume bar) takes Left and Right as its minus and plus buttons: the
// nearest such buttons on its row.
bool SliderStep(TFormMain& f, const std::vector<TFocusTarget>& t, const TFocusTarget& bar, int dir) {
    if (BaseName(bar.Id) != "VolumeBar") return false;
    const std::string want = dir < 0 ? "VolumeMinusButton" : "VolumePlusButton";
    const TFocusTarget* best = nullptr;
    for (const TFocusTarget& x : t)
        if (BaseName(x.Id) == want && std::abs(x.Y() - bar.Y()) < 30 &&
            (!best || std::abs(x.X() - bar.X()) < std::abs(best->X() - bar.X())))
            best = &x;
    if (best) ClickAt(f, best->X(), best->Y());
    return true;
}

void Activate(TFormMain& f) {
    TKeyFocus& focus = f.Keyboard->Focus;
    const std::vector<TFocusTarget> t = TKeyFocus::Gather(f.LastVisibleControls);
    const int i = focus.Resolve(t);
    if (i < 0) {
        // Nothing to choose: the screen's own key (a casino game played again, ...), or on a
        // picture that gives way to any click (an announcement), a click.
        const S scene = f.CurrentScene();
        const TSceneHandlers& h = f.Scene(scene);
        if (h.KeyPress) h.KeyPress(' ');
        else if (scene == S::gsNewTrophy || scene == S::gsNewIncentive || scene == S::gsFinalEnding)
            ClickAt(f, 400, 300);
        return;
    }
    const TFocusTarget& x = t[static_cast<std::size_t>(i)];
    focus.Focus(x.Id);
    ClickAt(f, x.X(), x.Y());
}

void ScreenKey(TFormMain& f, TNavKey key) {
    TKeyFocus& focus = f.Keyboard->Focus;
    const std::vector<TFocusTarget> t = TKeyFocus::Gather(f.LastVisibleControls);
    switch (key) {
    case TNavKey::Left:
    case TNavKey::Right: {
        const int i = focus.Resolve(t);
        if (i >= 0 && t[static_cast<std::size_t>(i)].Id == focus.Focused() &&
            SliderStep(f, t, t[static_cast<std::size_t>(i)], key == TNavKey::Left ? -1 : 1))
            return;
        [[fallthrough]];
    }
    case TNavKey::Up:
    case TNavKey::Down:
    case TNavKey::Next:
    case TNavKey::Prev:
        focus.Move(t, key);
        HoverFocused(f, t);
        break;
    case TNavKey::Activate: Activate(f); break;
    case TNavKey::Back: GoBack(f); break;
    default: break;
    }
}

// ---- the board ------------------------------------------------------------------------------------

TWallTool* ToolOf(TFormMain& f, TNavKey key) {
    switch (key) {
    case TNavKey::Tool1: return f.MagicKey.get();
    case TNavKey::Tool2: return f.Broom.get();
    case TNavKey::Tool3: return f.Aerosol.get();
    default: return nullptr;
    }
}

TWallTool* HeldTool(TFormMain& f) {
    for (TNavKey k : {TNavKey::Tool1, TNavKey::Tool2, TNavKey::Tool3})
        if (TWallTool* t = ToolOf(f, k); t && t->Phase() == TToolPhase::tpCarried) return t;
    return nullptr;
}

void BoardKey(TFormMain& f, TNavKey key) {
    TKeyboardPlay& k = *f.Keyboard;
    const bool wasShown = k.CursorShown;
    k.CursorShown = true;
    TPoint& c = k.Cursor;
    int dx = 0, dy = 0;
    switch (key) {
    case TNavKey::Up: dy = -1; break;
    case TNavKey::Down: dy = 1; break;
    case TNavKey::Left: dx = -1; break;
    case TNavKey::Right: dx = 1; break;
    default: break;
    }
    if (dx != 0 || dy != 0) {
        k.OnWidgets = false;
        if (!wasShown) {  // the first key shows where the cursor stands
            PointerTo(f, CellMiddle(c).X, CellMiddle(c).Y);
            return;
        }
        const TPoint to{std::clamp(c.X + dx, 1, 10), std::clamp(c.Y + dy, 1, 10)};
        const TGameBoard& board = f.BoardSession->Board();
        const bool picked = board.Selected() && board.SelectedPos() == c && !HeldTool(f);
        c = to;
        if (picked) {
            const TPoint m = CellMiddle(c);  // an arrow while a cell is picked swaps it that way
            ClickAt(f, m.X, m.Y);
        } else {
            PointerTo(f, CellMiddle(c).X, CellMiddle(c).Y);
        }
        return;
    }
    switch (key) {
    case TNavKey::Next:
    case TNavKey::Prev: {
        // Tab leaves the board for the buttons of the screen (menu, shuffle) and comes back.
        const std::vector<TFocusTarget> t = TKeyFocus::Gather(f.LastVisibleControls);
        if (!k.OnWidgets) {
            k.OnWidgets = !t.empty();
            if (k.OnWidgets) k.Focus.Move(t, TNavKey::None);
        } else {
            const std::vector<TFocusTarget> order = TKeyFocus::ReadingOrder(t);
            const int i = k.Focus.Resolve(t);
            const bool atEnd = i < 0 || order.empty() ||
                               (key == TNavKey::Next ? order.back().Id : order.front().Id) == t[static_cast<std::size_t>(i)].Id;
            if (atEnd) k.OnWidgets = false;
            else k.Focus.Move(t, key);
        }
        if (k.OnWidgets) HoverFocused(f, t);
        else PointerTo(f, CellMiddle(c).X, CellMiddle(c).Y);
        return;
    }
    case TNavKey::Activate: {
        if (k.OnWidgets) {
            Activate(f);
            return;
        }
        const TPoint m = CellMiddle(c);
        ClickAt(f, m.X, m.Y);
        return;
    }
    case TNavKey::Back: {
        if (HeldTool(f) || f.BoardSession->Board().Selected()) {
            // A carried tool goes back to its wall; a picked cell is let go (the right button).
            const TPoint m = CellMiddle(c);
            ClickAt(f, m.X, m.Y, TMouseButton::mbRight);
            return;
        }
        GoBack(f);
        return;
    }
    case TNavKey::Pause: {
        if (f.CurrentScene() == S::gsMainGame) f.LevelSession->TogglePause();
        return;
    }
    case TNavKey::Tool1:
    case TNavKey::Tool2:
    case TNavKey::Tool3: {
        TWallTool* tool = ToolOf(f, key);
        if (!tool) return;
        TWallTool* held = HeldTool(f);
        const TPoint m = CellMiddle(c);
        if (held == tool) {  // the same key again: back to the wall
            ClickAt(f, m.X, m.Y, TMouseButton::mbRight);
            return;
        }
        if (held) return;
        const TPoint p = tool->PickUpPoint();
        ClickAt(f, p.X, p.Y);
        PointerTo(f, m.X, m.Y);  // the tool comes to the cursor
        return;
    }
    case TNavKey::Shuffle: {
        const std::vector<TFocusTarget> t = TKeyFocus::Gather(f.LastVisibleControls);
        if (const TFocusTarget* b = FindTarget(t, "ShuffleButton")) {
            ClickAt(f, b->X(), b->Y());
            PointerTo(f, CellMiddle(c).X, CellMiddle(c).Y);
        }
        return;
    }
    case TNavKey::Fairy: {
        TFloatPoint pos;
        bool sitting = false;
        if (f.FairySeam.Position && f.FairySeam.Position(pos, sitting))
            ClickAt(f, static_cast<int>(pos.X), static_cast<int>(pos.Y));
        PointerTo(f, CellMiddle(c).X, CellMiddle(c).Y);
        return;
    }
    default: return;
    }
}

// ---- the bonus stage: a cross-hair ----------------------------------------------------------------

void AimKey(TFormMain& f, TNavKey key) {
    TKeyboardPlay& k = *f.Keyboard;
    const std::vector<TFocusTarget> all = TKeyFocus::Gather(f.LastVisibleControls);
    std::vector<TFocusTarget> animals;
    for (const TFocusTarget& t : all)
        if (BaseName(t.Id) == "BonusAnimal") animals.push_back(t);
    constexpr int Step = 23;
    switch (key) {
    case TNavKey::Up: k.Aim.Y -= Step; break;
    case TNavKey::Down: k.Aim.Y += Step; break;
    case TNavKey::Left: k.Aim.X -= Step; break;
    case TNavKey::Right: k.Aim.X += Step; break;
    case TNavKey::Next:
    case TNavKey::Prev: {
        // To the animal nearest the cross-hair (Tab) or the one after it in reading order.
        if (animals.empty()) return;
        const TFocusTarget* best = nullptr;
        long bd = 0;
        for (const TFocusTarget& a : animals) {
            const long d = static_cast<long>(a.X() - k.Aim.X) * (a.X() - k.Aim.X) +
                           static_cast<long>(a.Y() - k.Aim.Y) * (a.Y() - k.Aim.Y);
            if (d < 16 * 16) continue;  // already there: the next one
            if (!best || d < bd) best = &a, bd = d;
        }
        if (!best) best = &animals.front();
        k.Aim = {best->X(), best->Y()};
        break;
    }
    case TNavKey::Activate: ClickAt(f, k.Aim.X, k.Aim.Y); return;
    case TNavKey::Back: GoBack(f); return;
    default: return;
    }
    k.Aim.X = std::clamp(k.Aim.X, 0, 799);
    k.Aim.Y = std::clamp(k.Aim.Y, 0, 599);
    PointerTo(f, k.Aim.X, k.Aim.Y);
}

// ---- the screenshot -------------------------------------------------------------------------------

std::string PicturesFolder() {
    namespace fs = std::filesystem;
    if (const char* p = std::getenv("XDG_PICTURES_DIR"); p && *p) return p;
    // The user's folder list names it as XDG_PICTURES_DIR="$HOME/Pictures".
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string dirs;
    if (config && *config) dirs = std::string(config) + "/user-dirs.dirs";
    else if (home && *home) dirs = std::string(home) + "/.config/user-dirs.dirs";
    std::ifstream in(dirs);
    std::string line;
    while (in && std::getline(in, line)) {
        if (line.rfind("XDG_PICTURES_DIR=", 0) != 0) continue;
        std::string v = line.substr(17);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.rfind("$HOME", 0) == 0) v = (home ? std::string(home) : std::string()) + v.substr(5);
        if (!v.empty() && v.front() == '/') return v;
    }
    return "";
}

void Note(TFormMain& f, const std::string& text) {
    f.Keyboard->Note = text;
    f.Keyboard->NoteTicks = 90;
}

void TakeScreenshot(TFormMain& f) {
    namespace fs = std::filesystem;
    TPicture pic;
    if (!f.OmegaScreen1->ReadCanvas(pic)) {
        Note(f, "SCREENSHOT FAILED: NO PICTURE");
        return;
    }
    std::vector<std::string> folders;
    if (const std::string p = PicturesFolder(); !p.empty()) folders.push_back((fs::path(p) / "Quintavo").string());
    folders.push_back(f.Folders.SaveFolder);
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    for (const std::string& folder : folders) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        std::string file;
        for (int n = 1; n < 100; ++n) {
            const std::string name =
                std::string("Quintavo-") + stamp + (n == 1 ? "" : "-" + std::to_string(n)) + ".png";
            file = (fs::path(folder) / name).string();
            if (!fs::exists(file, ec)) break;
        }
        if (!SavePicturePng(pic, file)) continue;
        // The write is checked: the file must be there with something in it.
        if (fs::file_size(file, ec) == 0 || ec) continue;
        f.Keyboard->LastScreenshot = file;
        Note(f, "SCREENSHOT SAVED: " + fs::path(file).filename().string());
        return;
    }
    f.Keyboard->LastScreenshot.clear();
    Note(f, "SCREENSHOT FAILED: CANNOT WRITE THE FILE");
}

// ---- the game pads ---------------------------------------------------------------------------------

TNavKey PadKey(const std::string& name, S scene) {
    if (name == "dpup") return TNavKey::Up;
    if (name == "dpdown") return TNavKey::Down;
    if (name == "dpleft") return TNavKey::Left;
    if (name == "dpright") return TNavKey::Right;
    if (name == "a") return TNavKey::Activate;
    if (name == "b") return TNavKey::Back;
    if (name == "x") return TNavKey::Tool1;
    if (name == "y") return TNavKey::Tool2;
    if (name == "rightshoulder") return TNavKey::Tool3;
    if (name == "leftshoulder") return TNavKey::Shuffle;
    if (name == "back") return TNavKey::Fairy;
    if (name == "start") {
        // Start opens the in-game menu during a level and closes it again; elsewhere it chooses.
        if (scene == S::gsMainGame || scene == S::gsBonusStage || scene == S::gsInGameMenu) return TNavKey::Back;
        return TNavKey::Activate;
    }
    return TNavKey::None;
}

bool IsDirection(TNavKey k) {
    return k == TNavKey::Up || k == TNavKey::Down || k == TNavKey::Left || k == TNavKey::Right;
}

constexpr int PadFirstRepeat = 12;  // frames before a held direction repeats
constexpr int PadNextRepeat = 4;

// ---- what the keys see of the screen ------------------------------------------------------------------

void DrawOverlay(TFormMain& f) {
    TKeyboardPlay& k = *f.Keyboard;
    TOmegaImageList* img = f.OmegaImageList1.get();
    const S scene = f.CurrentScene();
    if (k.Focus.Shown && !f.SceneTransition->Active()) {
        if (BoardScene(scene) && !k.OnWidgets) {
            // (Paused, the board hides its lockers: the cursor goes with them.)
            if (k.CursorShown && !f.LevelSession->Paused) {
                const TPoint c = k.Cursor;
                const TGameBoard& board = f.BoardSession->Board();
                const bool picked = board.Selected() && board.SelectedPos() == c;
                TKeyFocus::DrawFrame(img, TRect{CellLeft(c.X) + 1, CellTop(c.Y) + 1, CellLeft(c.X) + 45, CellTop(c.Y) + 45},
                                     k.Phase, 255, picked ? 150 : 255, picked ? 150 : 255, true);
            }
        } else if (scene == S::gsBonusStage) {
            TKeyFocus::DrawFrame(img, TRect{k.Aim.X - 14, k.Aim.Y - 14, k.Aim.X + 14, k.Aim.Y + 14}, k.Phase, 255, 255,
                                 255, true);
        } else {
            const std::vector<TFocusTarget> t = TKeyFocus::Gather(f.VisibleControls);
            const int i = k.Focus.Resolve(t);
            if (i >= 0) TKeyFocus::DrawFrame(img, t[static_cast<std::size_t>(i)].Rect, k.Phase);
        }
    }
    if (scene == S::gsHelp && f.GlobGameText) {
        // The keys (and the pad's buttons once one is connected) at the foot of the help.
        const bool pad = k.PadUsed();
        const std::string l1 = pad ? "PAD: D-PAD/STICK MOVE  A CHOOSE/PICK  B BACK  START MENU"
                                   : "KEYS: ARROWS/WASD MOVE  SPACE/RETURN PICK  ESC BACK  P PAUSE";
        const std::string l2 = pad ? "X KEY  Y BROOM  RB SPRAY  LB SHUFFLE  BACK FAIRY"
                                   : "1 KEY  2 BROOM  3 SPRAY  H SHUFFLE  F FAIRY  F12 PICTURE";
        // One line at a time on a dark strip below the buttons, the two taking turns every
        // four seconds with a short fade, so both read at full size and cover nothing.
        // The screenshot note takes the strip while it shows.
        if (k.NoteTicks <= 0) {
            constexpr long long Turn = 132, Fade = 12;
            const long long t = k.Phase % (2 * Turn);
            const std::string& s = t < Turn ? l1 : l2;
            const long long in = t % Turn;
            const int alpha = static_cast<int>(std::min({255LL, in * 255 / Fade, (Turn - in) * 255 / Fade}));
            img->DrawFrameEx("BlackRect", 0, 576, 0, 0, 255, 255, 255, 150, 2, 24.0 / 300.0, 0, 0, 0);
            constexpr double Scale = 0.85;
            const int w = f.GlobGameText->GetTextWidth(s, 0, Scale);
            const int x = 400 - w / 2 + 10, y = 588;
            f.GlobGameText->DrawText(x + 1, y + 1, 2, 0, alpha * 2 / 3, 0, Scale, s);
            f.GlobGameText->DrawText(x, y, t < Turn ? 1 : 0, 0, alpha, 0, Scale, s);
        }
    }
    if (k.NoteTicks > 0 && f.GlobGameText) {
        constexpr double NoteScale = 0.85;  // as large as the buttons' captions
        const int alpha = std::min(255, k.NoteTicks * 12);
        const int w = f.GlobGameText->GetTextWidth(k.Note, 0, NoteScale);
        f.GlobGameText->DrawText(400 - w / 2 + 1, 581, 2, 0, alpha * 2 / 3, 0, NoteScale, k.Note);
        f.GlobGameText->DrawText(400 - w / 2, 580, 1, 0, alpha, 0, NoteScale, k.Note);
    }
}

TJson FocusJson(TFormMain& f) {
    TKeyboardPlay& k = *f.Keyboard;
    TJson j = TJson::Object();
    const std::vector<TFocusTarget> t = TKeyFocus::Gather(f.LastVisibleControls);
    const int i = k.Focus.Resolve(t);
    j["shown"] = k.Focus.Shown;
    j["on_widgets"] = k.OnWidgets;
    if (i >= 0) {
        const TFocusTarget& x = t[static_cast<std::size_t>(i)];
        j["id"] = x.Id;
        TJson r = TJson::Array();
        for (int v : {x.Rect.Left, x.Rect.Top, x.Rect.Right, x.Rect.Bottom}) r.Push(v);
        j["rect"] = r;
    } else {
        j["id"] = std::string();
    }
    TJson order = TJson::Array();
    for (const TFocusTarget& x : TKeyFocus::ReadingOrder(t)) order.Push(x.Id);
    j["order"] = order;
    return j;
}

}  // namespace

// ---- the form's entries -----------------------------------------------------------------------------

void TFormMain::FormNavKey(TNavKey key) {
    if (!Keyboard || key == TNavKey::None) return;
    if (key == TNavKey::Screenshot) {
        TakeScreenshot(*this);
        return;
    }
    if (key == TNavKey::FullScreen) {
        ScreenModeKey();
        return;
    }
    Keyboard->Focus.Shown = true;
    FollowScene(*this);
    ResetRequestedCursor();
    if (SceneTransition->IsBlockingInput()) return;
    const S scene = CurrentScene();
    if (scene == S::gsCompanyLogos || scene == S::gsSplash) {
        // The logos and the splash give way to any choosing key, as to a click.
        if (key == TNavKey::Activate || key == TNavKey::Back) ClickAt(*this, 400, 300);
        return;
    }
    if (BoardScene(scene)) {
        BoardKey(*this, key);
    } else if (scene == S::gsBonusStage) {
        if (key == TNavKey::Pause) {
            if (Scene(scene).KeyPress) Scene(scene).KeyPress(' ');
        } else {
            AimKey(*this, key);
        }
    } else {
        ScreenKey(*this, key);
    }
    ApplyCursor();
}

std::vector<std::string> TFormMain::PadMappingFiles() const {
    // A mapping list in the user's data folder, then one in the game's save folder.
    return {Folders.SystemDataFolder + "/gamecontrollerdb.txt", Folders.SaveFolder + "gamecontrollerdb.txt"};
}

void TFormMain::PointerMovedByHand() {
    if (!Keyboard) return;
    Keyboard->Focus.Shown = false;
    Keyboard->CursorShown = false;
    Keyboard->OnWidgets = false;
}

namespace {
// A pad has no letters: in the name entry its d-pad spells the name, letter by letter, through
// the same keys as typing (Up and Down turn the last letter, Right adds one, Left takes one
// back).
bool PadSpells(TFormMain& f, TNavKey key) {
    if (!NameEntryScene(f.CurrentScene()) || !f.NameInput) return false;
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
    const std::string& entry = f.NameInput->Entry();
    auto turn = [&](int step) {
        if (entry.empty()) {
            f.FormKeyPress('A');
            return;
        }
        const std::size_t at = letters.find(entry.back());
        const std::size_t n = letters.size();
        const char next = letters[(at == std::string::npos ? 0 : (at + n + step) % n)];
        f.FormKeyPress(KeyBackspace);
        f.FormKeyPress(next);
    };
    switch (key) {
    case TNavKey::Up: turn(-1); return true;
    case TNavKey::Down: turn(1); return true;
    case TNavKey::Right: f.FormKeyPress('A'); return true;
    case TNavKey::Left: f.FormKeyPress(KeyBackspace); return true;
    default: return false;
    }
}
}  // namespace

void TFormMain::FormPadButton(const std::string& name, bool down) {
    if (!Keyboard) return;
    TKeyboardPlay& k = *Keyboard;
    const TNavKey key = PadKey(name, CurrentScene());
    if (down && PadSpells(*this, key)) {
        Keyboard->Focus.Shown = true;
        return;
    }
    if (!down) {
        k.PadHeld.erase(name);
        if (IsDirection(key) && k.PadDir == key) k.PadDir = TNavKey::None;
        return;
    }
    k.PadHeld.insert(name);
    if (IsDirection(key)) {
        k.PadDir = key;
        k.PadRepeat = PadFirstRepeat;
    }
    FormNavKey(key);
}

void TFormMain::FormPadAxis(double x, double y) {
    if (!Keyboard) return;
    TKeyboardPlay& k = *Keyboard;
    constexpr double Dead = 0.5;
    TNavKey dir = TNavKey::None;
    if (std::abs(x) >= std::abs(y)) {
        if (x <= -Dead) dir = TNavKey::Left;
        else if (x >= Dead) dir = TNavKey::Right;
    } else {
        if (y <= -Dead) dir = TNavKey::Up;
        else if (y >= Dead) dir = TNavKey::Down;
    }
    if (dir == k.StickDir) return;
    k.StickDir = dir;
    if (dir == TNavKey::None) return;
    k.PadRepeat = PadFirstRepeat;
    FormNavKey(dir);
}

void TFormMain::FormPadConnected(const std::string& name, bool connected) {
    if (!Keyboard) return;
    TKeyboardPlay& k = *Keyboard;
    if (connected) {
        k.Pads.insert(name);
        k.PadName = name;
        Note(*this, "GAME PAD CONNECTED");
    } else {
        k.Pads.erase(name);
        k.PadHeld.clear();
        k.PadDir = k.StickDir = TNavKey::None;
        Note(*this, "GAME PAD DISCONNECTED");
    }
}

FORM_PART(Keyboard, PartOrder::Late + 500) {
    TFormMain* f = &Form;
    Form.Keyboard = std::make_unique<TKeyboardPlay>();
    Form.SpriteTileCount->Add("FocusFrame", 3, 3);
    for (const char* name : StartButtons) Form.Keyboard->Focus.Preferred.push_back(name);

    // Return, Space, Escape and the letter keys arrive as characters.
    Form.KeyFilter = [f](char key) {
        TKeyboardPlay& k = *f->Keyboard;
        const S scene = f->CurrentScene();
        const bool ownKeys = static_cast<bool>(f->Scene(scene).KeyPress);
        if (scene == S::gsCompanyLogos || scene == S::gsSplash) {
            if (key != KeyReturn && key != ' ' && key != KeyEscape) return false;
            f->FormNavKey(TNavKey::Activate);
            return true;
        }
        if (NameEntryScene(scene)) {
            // Letters are the name; Return chooses the focused answer once the keys moved it.
            if (key != KeyReturn || !k.Focus.Shown) return false;
            f->FormNavKey(TNavKey::Activate);
            return true;
        }
        if (BoardScene(scene)) {
            const char c = static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key);
            TNavKey nav = TNavKey::None;
            switch (c) {
            case 'w': nav = TNavKey::Up; break;
            case 'a': nav = TNavKey::Left; break;
            case 's': nav = TNavKey::Down; break;
            case 'd': nav = TNavKey::Right; break;
            case '1': nav = TNavKey::Tool1; break;
            case '2': nav = TNavKey::Tool2; break;
            case '3': nav = TNavKey::Tool3; break;
            case 'h': nav = TNavKey::Shuffle; break;
            case 'f': nav = TNavKey::Fairy; break;
            case 'p': nav = TNavKey::Pause; break;
            case KeyReturn: nav = TNavKey::Activate; break;
            // Space picks once the cursor is out; before that it pauses, as it always did.
            case ' ': nav = k.CursorShown && k.Focus.Shown ? TNavKey::Activate : TNavKey::None; break;
            case KeyEscape: nav = HeldTool(*f) || f->BoardSession->Board().Selected() ? TNavKey::Back : TNavKey::None; break;
            default: break;
            }
            if (nav == TNavKey::None) return false;
            f->FormNavKey(nav);
            return true;
        }
        if (scene == S::gsBonusStage) {
            if (key == KeyReturn || (key == ' ' && k.Focus.Shown)) {
                f->FormNavKey(TNavKey::Activate);
                return true;
            }
            if (key == 'p' || key == 'P') {
                f->FormNavKey(TNavKey::Pause);
                return true;
            }
            return false;
        }
        if (key == KeyEscape) {
            if (OwnEscape(scene)) return false;
            f->FormNavKey(TNavKey::Back);
            return true;
        }
        if (key == KeyReturn || key == ' ') {
            // A screen with keys of its own keeps them until the focus has been moved.
            if (ownKeys && !k.Focus.Shown) return false;
            f->FormNavKey(TNavKey::Activate);
            return true;
        }
        return false;
    };

    // The pad's held direction repeats; the frame's animation counts on.
    Form.Wiring.Connect(Form.FrameStart, "Keyboard", 50, [f] {
        TKeyboardPlay& k = *f->Keyboard;
        FollowScene(*f);
        ++k.Phase;
        if (k.NoteTicks > 0) --k.NoteTicks;
        const TNavKey held = k.PadDir != TNavKey::None ? k.PadDir : k.StickDir;
        if (held == TNavKey::None) return;
        if (--k.PadRepeat > 0) return;
        k.PadRepeat = PadNextRepeat;
        f->FormNavKey(held);
    });
    Form.Wiring.Connect(Form.DrawFrameOverlay, "Keyboard", 10, [f] { DrawOverlay(*f); });

    Form.Wiring.Connect(Form.WriteState, "Keyboard", 200, [f](TJson& s) {
        TKeyboardPlay& k = *f->Keyboard;
        s["focus"] = FocusJson(*f);
        TJson c = TJson::Object();
        c["x"] = k.Cursor.X;
        c["y"] = k.Cursor.Y;
        c["shown"] = k.CursorShown;
        const TGameBoard& board = f->BoardSession->Board();
        c["picked"] = board.Selected();
        TJson sel = TJson::Array();
        sel.Push(board.SelectedPos().X);
        sel.Push(board.SelectedPos().Y);
        c["picked_cell"] = sel;
        TJson aim = TJson::Array();
        aim.Push(k.Aim.X);
        aim.Push(k.Aim.Y);
        c["aim"] = aim;
        s["board_cursor"] = c;
        TJson pads = TJson::Array();
        for (const std::string& p : k.Pads) pads.Push(p);
        TJson kb = TJson::Object();
        kb["pads"] = pads;
        kb["note"] = k.NoteTicks > 0 ? k.Note : std::string();
        kb["last_screenshot"] = k.LastScreenshot;
        s["keyboard"] = kb;
        TJson spots = TJson::Array();
        for (const TVisibleControl& sp : f->LastVisibleControls.Spots) {
            TJson o = TJson::Object();
            o["name"] = sp.Name;
            TJson r = TJson::Array();
            for (int v : {sp.Rect.Left, sp.Rect.Top, sp.Rect.Right, sp.Rect.Bottom}) r.Push(v);
            o["rect"] = r;
            spots.Push(o);
        }
        s["spots"] = spots;
    });
}
