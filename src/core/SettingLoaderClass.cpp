/*
 * Loads the language, character set and font sizes from the settings text while the object is
 * being constructed. Both constructors end in Load, which asks a source function for the text,
 * splits it with SplitTextLines, turns five lines into numbers through ValueOf and only then fills
 * the fields. Every problem found on the way goes through Fail, which throws, so an object that
 * exists holds a full set of values.
 */
#include "core/SettingLoaderClass.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/FatalError.h"

namespace {

constexpr const char* FileName = "_settings.txt";

[[noreturn]] void Fail(const std::string& what) {
    throw TFatalError("Quintavo", std::string("The settings file \"") + FileName + "\" " + what +
                                      " Please reinstall the game.");
}

// The integer after the first "=" of the line (the whole line when it has none).
int ValueOf(const std::vector<std::string>& lines, int lineNumber) {
    // Line numbers count from 1 and are not checked here; Load makes sure there are at least
    // LinesNeeded lines before it calls.
    const std::string& line = lines[lineNumber - 1];
    const std::size_t eq = line.find('=');
    std::string value = eq == std::string::npos ? line : line.substr(eq + 1);
    const auto first = value.find_first_not_of(" \t");
    const auto last = value.find_last_not_of(" \t");
    value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    // strtol reports overflow through errno but does not clear it, so an older ERANGE would make a
    // good number look bad.
    errno = 0;
    char* end = nullptr;
    const long v = value.empty() ? 0 : std::strtol(value.c_str(), &end, 10);
    // The empty test must come first, because end is still null then. "Size= 12" gives 12, while
    // "Size=12pt" stops at the "p" and fails. The bounds are needed where long is wider than int:
    // 3000000000 raises no ERANGE there, yet does not fit the result.
    if (value.empty() || *end != '\0' || errno == ERANGE || v < -2147483648L || v > 2147483647L)
        Fail("has no whole number on line " + std::to_string(lineNumber) + " (\"" + line + "\").");
    return static_cast<int>(v);
}

}  // namespace

TSettingLoader::TSettingLoader(TComponent* owner, const std::string& textsFolder)
    : TSettingLoader(owner, FolderTextSource(textsFolder)) {}

TSettingLoader::TSettingLoader(TComponent* owner, const TTextFileSource& source) : TComponent(owner) {
    Load(source);
}

void TSettingLoader::Load(const TTextFileSource& source) {
    // Calling an empty std::function would throw bad_function_call, so an empty source is treated
    // as a missing file.
    const std::optional<std::string> content = source ? source(FileName) : std::nullopt;
    if (!content)
        Fail("is missing from the Texts folder. The game needs it with at least " +
             std::to_string(LinesNeeded) + " lines.");
    const std::vector<std::string> lines = SplitTextLines(*content);
    if (static_cast<int>(lines.size()) < LinesNeeded)
        Fail("has " + std::to_string(lines.size()) + " lines; the game needs at least " +
             std::to_string(LinesNeeded) + ".");
    // Read them all before taking any, so a bad file changes nothing.
    const int language = ValueOf(lines, 2);
    const int charSet = ValueOf(lines, 3);
    const int small = ValueOf(lines, 6);
    const int medium = ValueOf(lines, 7);
    const int large = ValueOf(lines, 8);
    FLanguage = LanguageFromSetting(language);
    FCharSet = CharSetFromSetting(charSet);
    FSmallFontSize = small;
    FMediumFontSize = medium;
    FLargeFontSize = large;
}

TSettingLoaderLanguage TSettingLoader::LanguageFromSetting(int value) {
    using L = TSettingLoaderLanguage;
    // Number 1 has no case of its own and gives laUS, as does every number outside 2 to 8.
    switch (value) {
        case 2: return L::laDE;
        case 3: return L::laES;
        case 4: return L::laFR;
        case 5: return L::laIT;
        case 6: return L::laNL;
        case 7: return L::laBR;
        case 8: return L::laSE;
        default: return L::laUS;
    }
}

int TSettingLoader::CharSetFromSetting(int value) {
    // ANSI, default, symbol, Mac, Shift-JIS, Hangul, Johab, GB2312, Big5, Greek, Turkish,
    // Vietnamese, Hebrew, Arabic, Baltic, Russian, Thai, East European, OEM.
    switch (value) {
        case 1: return 0;
        case 3: return 2;
        case 4: return 77;
        case 5: return 128;
        case 6: return 129;
        case 7: return 130;
        case 8: return 134;
        case 9: return 136;
        case 10: return 161;
        case 11: return 162;
        case 12: return 163;
        case 13: return 177;
        case 14: return 178;
        case 15: return 186;
        case 16: return 204;
        case 17: return 222;
        case 18: return 238;
        case 19: return 255;
        // Takes 2 as well as unknown numbers such as 0 or 20, so a bad setting gives the default
        // character set and no error.
        default: return 1;
    }
}
