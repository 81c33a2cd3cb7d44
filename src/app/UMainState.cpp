// The game's state as JSON, for the harness and the scenario tests. Subsystems add their own
// fields through WriteState; a field once written keeps its name.
#include "app/UMain.h"
#include "core/RandomSource.h"
#include "play/LevelSessionClass.h"
#include "render/CompanyLogosClass.h"
#include "render/LoadingBarClass.h"
#include "render/OmegaImageListClass.h"
#include "render/OmegaScreenClass.h"

namespace {
// Gathers a snapshot of the running game into one JSON object, and lists the wiring as sorted text
// lines. StateJson writes the form's own fields first, with ControlsJson turning the visible
// buttons and check boxes into arrays, and calls WriteState last so that handlers can add fields
// or replace the defaults.
TJson ControlsJson(const std::vector<TVisibleControl>& controls, bool checkBoxes) {
    TJson list = TJson::Array();
    for (const TVisibleControl& c : controls) {
        TJson j = TJson::Object();
        j["name"] = c.Name;
        TJson rect = TJson::Array();
        // Edges, not a size: a control from 10,20 to 110,60 gives [10, 20, 110, 60].
        rect.Push(c.Rect.Left);
        rect.Push(c.Rect.Top);
        rect.Push(c.Rect.Right);
        rect.Push(c.Rect.Bottom);
        j["rect"] = rect;
        if (checkBoxes) j["checked"] = c.Checked;
        j["enabled"] = c.Enabled;
        list.Push(j);
    }
    return list;
}
}  // namespace

std::vector<std::string> TFormMain::WiringTable() const {
    std::vector<std::string> lines = Wiring.Table();
    // A level session has a wiring table of its own, and there may be no session at all.
    if (LevelSession) {
        const std::vector<std::string> own = LevelSession->Wiring.Table();
        lines.insert(lines.end(), own.begin(), own.end());
    }
    // Sorting must come first, since unique drops only neighbouring repeats: a, b and b, c joined
    // become a, b, c.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

TJson TFormMain::StateJson(long long tick) {
    TJson s = TJson::Object();
    s["tick"] = tick;
    s["random_draws"] = static_cast<long long>(RandomDraws());  // any extra draw shows here at once
    s["scene"] = GameSceneName(CurrentScene());
    s["transition_active"] = SceneTransition->Active();
    s["player"] = CurrentPlayerName;
    TJson players = TJson::Array();
    for (const std::string& n : Players.Names()) players.Push(n);
    s["players"] = players;
    s["island"] = CurrentIsland;
    s["level"] = CurrentLevel;
    // Defaults for fields about a level. They keep the keys present, as null, zero or an empty
    // array, when no WriteState handler sets them.
    s["objective"] = nullptr;
    s["level_score"] = 0;
    s["total_score"] = 0;
    s["money"] = 0;
    s["paused"] = Paused;
    s["level_over"] = LevelOver;
    s["board"] = TJson::Array();
    s["objective_progress"] = nullptr;
    TJson images = TJson::Array();
    for (const std::string& n : OmegaImageList1->Names()) images.Push(n);
    s["images"] = images;
    s["buttons"] = ControlsJson(LastVisibleControls.Buttons, false);
    s["checkboxes"] = ControlsJson(LastVisibleControls.CheckBoxes, true);
    TJson logos = TJson::Object();
    logos["current"] = CompanyLogos->CurrentLogo();
    logos["count"] = CompanyLogos->LogoCount();
    logos["finished"] = CompanyLogos->Finished();
    s["company_logos"] = logos;
    TJson bar = TJson::Object();
    bar["loaded"] = LoadingBar->LoadedCount();
    bar["to_load"] = LoadingBar->ImageCountToLoad();
    bar["finished"] = LoadingBar->LoadingFinished();
    s["loading_bar"] = bar;
    s["full_screen"] = OmegaScreen1->FullScreen;
    s["frame_timer"] = FrameTimerOn;
    // Must stay after the defaults above, or they would overwrite what the handlers wrote.
    WriteState(s);
    return s;
}
