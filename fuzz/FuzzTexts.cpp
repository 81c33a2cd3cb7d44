// The text files: every table read from any content, a file too short refused with a
// message naming it (never a fault).
#include <cstdint>
#include <optional>
#include <string>

#include "core/FatalError.h"
#include "core/SettingLoaderClass.h"
#include "core/TextStringsClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    SplitTextLines(text);
    const TTextFileSource source = [&text](const std::string&) -> std::optional<std::string> { return text; };
    try {
        TTextStrings strings(nullptr, source);
        for (int n = 0; n <= 40; ++n) {
            strings.ConfirmText(n);
            strings.GameText(n);
            strings.ExtrasLink(n);
        }
    } catch (const TFatalError&) {
    }
    try {
        TSettingLoader settings(nullptr, source);
        settings.Language();
    } catch (const TFatalError&) {
    }
    return 0;
}
