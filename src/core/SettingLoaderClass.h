#pragma once
// Reads "_settings.txt" of the texts folder: lines of name=value, of which lines 2
// (language), 3 (character set) and 6 to 8 (font sizes) are read. Only the character set is
// used by the game; the language and the sizes are kept for completeness.

#include <string>

#include "core/Component.h"
#include "core/GeneralDataClass.h"
#include "core/TextStringsClass.h"

class TSettingLoader : public TComponent {
public:
    static constexpr int LinesNeeded = 8;

    // Reads the file at once. A missing file, fewer than 8 lines or a value that is not an
    // integer throws TFatalError naming the file.
    TSettingLoader(TComponent* owner, const std::string& textsFolder);
    TSettingLoader(TComponent* owner, const TTextFileSource& source);

    TSettingLoaderLanguage Language() const { return FLanguage; }
    int CharSet() const { return FCharSet; }
    int SmallFontSize() const { return FSmallFontSize; }
    int MediumFontSize() const { return FMediumFontSize; }
    int LargeFontSize() const { return FLargeFontSize; }

    // The mappings of the setting numbers.
    static TSettingLoaderLanguage LanguageFromSetting(int value);
    static int CharSetFromSetting(int value);

private:
    void Load(const TTextFileSource& source);

    TSettingLoaderLanguage FLanguage = TSettingLoaderLanguage::laUS;
    int FCharSet = 1;
    int FSmallFontSize = 10;
    int FMediumFontSize = 12;
    int FLargeFontSize = 20;
};
