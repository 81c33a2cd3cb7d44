// The widget gallery as a development scene: --start-scene gallery opens it in the frame and
// input slots of gsTimeUp, a scene the game itself never enters, and the state file names it
// "gallery".

#include "app/UMain.h"
#include "app/WidgetGalleryClass.h"
#include "core/GlobalGameTextClass.h"
#include "core/TextStringsClass.h"
#include "render/OmegaImageListClass.h"

// Only registers the opener under its name; the gallery is built and its handlers are connected
// when that opener runs.
FORM_PART(WidgetGallery, PartOrder::Late) {
    Form.StartScenes["gallery"] = [&Form] {
        Form.LoadGroupPngs(9);  // the menu's panels
        auto& g = Form.WidgetGallery;
        // Opening again replaces the earlier gallery. The handlers below reach it through the form
        // at each call, so they do not hold on to the old object.
        g = std::make_unique<TWidgetGallery>(&Form);
        g->OmgImgList = Form.OmegaImageList1.get();
        g->GlobGameText = Form.GlobGameText.get();
        g->TextStringsComp = Form.TextStrings.get();
        // The image list and both text sources are set before the start.
        g->Start();

        TSceneHandlers& scene = Form.Scene(TGameSceneValues::gsTimeUp);
        // The slots are emptied first, so that no handler left in this borrowed scene runs beside
        // the gallery's.
        scene.Clear();
        Form.Wiring.Connect(scene.Frame, "WidgetGallery", 0, [&Form] { Form.WidgetGallery->FrameProc(); });
        Form.Wiring.Connect(scene.MouseMove, "WidgetGallery", 0, [&Form](int x, int y) { Form.WidgetGallery->MouseMove(x, y); });
        Form.Wiring.Connect(scene.MouseDown, "WidgetGallery", 0, [&Form](int x, int y, TMouseButton b) { Form.WidgetGallery->MouseDown(x, y, b); });
        Form.Wiring.Connect(scene.MouseUp, "WidgetGallery", 0, [&Form](int x, int y, TMouseButton) { Form.WidgetGallery->MouseUp(x, y); });
        Form.Wiring.Connect(scene.KeyPress, "WidgetGallery", 0, [&Form](char key) { Form.WidgetGallery->KeyPress(key); });
        Form.SetScene(TGameSceneValues::gsTimeUp);

        Form.Wiring.Connect(Form.WriteState, "WidgetGallery", 210, [&Form](TJson& s) {
            // This writer stays connected after the scene is left, so it must keep silent unless
            // the gallery exists and its scene is showing.
            if (!Form.WidgetGallery || Form.CurrentScene() != TGameSceneValues::gsTimeUp) return;
            s["scene"] = "gallery";
            TJson page = TJson::Object();
            page["index"] = Form.WidgetGallery->Page();
            page["title"] = Form.WidgetGallery->PageTitle();
            page["status"] = Form.WidgetGallery->Status();
            s["gallery"] = page;
        });
    };
}
