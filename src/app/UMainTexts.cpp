// The texts of the game: the settings file, the text tables and the general text drawer.
#include "app/UMain.h"
#include "core/GlobalGameTextClass.h"
#include "core/SettingLoaderClass.h"
#include "core/TextStringsClass.h"
#include "render/OmegaImageListClass.h"

void TFormMain::CreateSettingLoader() {
    SettingLoader = std::make_unique<TSettingLoader>(this, Folders.TextsFolder);
    FontCharSet = SettingLoader->CharSet();
    // The tables are read later, in their place among the components; a missing or short
    // file must end the start before the options file is written, so look now.
    TTextStrings::CheckFiles(FolderTextSource(Folders.TextsFolder));
}

FORM_PART(Texts, PartOrder::Texts) {
    Form.GlobGameText = std::make_unique<TGlobalGameText>(&Form);
    Form.GlobGameText->OmgImgList = Form.OmegaImageList1.get();
    Form.TextStrings = std::make_unique<TTextStrings>(&Form, Form.Folders.TextsFolder);
    // The window caption and the application title become the first game text.
    Form.Caption = Form.TextStrings->GameText(1);
    Form.Wiring.Connect(Form.AfterLoading, "Texts", 10, [&Form] { Form.GlobGameText->TakeLetterSize(); });
    Form.Wiring.Connect(Form.WriteState, "Texts", 20, [&Form](TJson& s) { s["caption"] = Form.Caption; });
}
