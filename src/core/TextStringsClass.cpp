/*
 * Fills the fixed text tables from their files and holds the file helpers that the settings loader
 * uses too. A source function gives the content of a file, ReadLines splits it and checks its
 * length, and CopyLines cuts the lines to size and stores them. Load takes the required files
 * through all of these steps, while CheckFiles stops after the reading. ExtrasPagePath stands
 * apart from the tables and tells local pages from other links.
 */
#include "core/TextStringsClass.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/FatalError.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* ErrorCaption = "Quintavo";

// Throws when the file is missing or has fewer than needed lines, so callers may index up to
// needed - 1. Only the number of lines counts: blank ones are accepted.
std::vector<std::string> ReadLines(const TTextFileSource& source, const std::string& fileName,
                                   int needed) {
    std::optional<std::string> content = source ? source(fileName) : std::nullopt;
    if (!content)
        throw TFatalError(ErrorCaption, "The text file \"" + fileName +
                                            "\" is missing from the Texts folder. The game needs it with at least " +
                                            std::to_string(needed) + " lines. Please reinstall the game.");
    std::vector<std::string> lines = SplitTextLines(*content);
    if (static_cast<int>(lines.size()) < needed)
        throw TFatalError(ErrorCaption, "The text file \"" + fileName + "\" has " +
                                            std::to_string(lines.size()) + " lines; the game needs at least " +
                                            std::to_string(needed) + ". Please reinstall the game.");
    return lines;
}

// Copies up to count lines, each cut to length chars. The table must have room for count entries;
// entries without a line keep what they held.
template <std::size_t N>
void CopyLines(const std::vector<std::string>& lines, std::array<std::string, N>& table, int count,
               std::size_t length) {
    // The test against lines.size() matters for the extras, whose length is not checked
    // beforehand: a file of one line fills the first link and leaves the second empty.
    for (int i = 0; i < count && i < static_cast<int>(lines.size()); ++i)
        table[i] = lines[i].substr(0, length);
}

}  // namespace

TTextFileSource FolderTextSource(const std::string& folder) {
    // The folder is captured by value, so the returned function can outlive the argument.
    return [folder](const std::string& fileName) -> std::optional<std::string> {
        const fs::path file = fs::path(folder) / fileName;
        std::error_code ec;
        // With an error code this gives false where it would otherwise throw, so an unreadable
        // path or a directory of that name counts as a missing file.
        if (!fs::is_regular_file(file, ec)) return std::nullopt;
        // Binary mode leaves the line breaks as they are in the file; SplitTextLines handles all
        // three kinds.
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

std::vector<std::string> SplitTextLines(const std::string& content) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // a line has started and not yet ended
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char ch = content[i];
        if (ch == '\r' || ch == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            // Skips the LF of a CR LF pair, which would otherwise add an empty line after each
            // real one. "a", CR LF, CR LF, "b" gives three lines: "a", an empty one and "b".
            if (ch == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
        } else {
            line.push_back(ch);
            open = true;
        }
    }
    // Testing open keeps "a", LF at one line, while "a", LF, "b" gives two.
    if (open) lines.push_back(line);
    return lines;
}

TTextStrings::TTextStrings(TComponent* owner, const std::string& textsFolder)
    : TTextStrings(owner, FolderTextSource(textsFolder)) {}

TTextStrings::TTextStrings(TComponent* owner, const TTextFileSource& source) : TComponent(owner) {
    Load(source);
}

// The names and counts must match those in Load, or a start could pass this check and still fail
// in the constructor.
void TTextStrings::CheckFiles(const TTextFileSource& source) {
    ReadLines(source, "GameTexts.txt", GameTextCount);
    ReadLines(source, "GameConfirms.txt", ConfirmCount);
    ReadLines(source, "GameComments.txt", CommentCount);
    ReadLines(source, "Credits.txt", CreditCount);
    ReadLines(source, "GameTutorial.txt", TutorialCount);
}

void TTextStrings::Load(const TTextFileSource& source) {
    CopyLines(ReadLines(source, "GameTexts.txt", GameTextCount), FGameTexts, GameTextCount, ShortLength);
    CopyLines(ReadLines(source, "GameConfirms.txt", ConfirmCount), FConfirms, ConfirmCount, ShortLength);

    // The comment file may go on with the boss victory (line 5) and the bonus clear (line 6).
    FComments[4] = DefaultBossVictoryComment;
    // Both defaults are set before the file is read, so the loop below only has to replace them
    // where the file has something to say.
    FComments[5] = DefaultBonusClearComment;
    const std::vector<std::string> comments = ReadLines(source, "GameComments.txt", CommentCount);
    CopyLines(comments, FComments, CommentCount, ShortLength);
    // Covers indexes 4 and 5. A file of six lines with a blank fifth keeps the default at index 4
    // and takes its own text at index 5.
    for (int i = CommentCount; i < CommentCount + ExtraCommentCount; ++i)
        if (i < static_cast<int>(comments.size()) && !comments[i].empty())
            FComments[i] = comments[i].substr(0, ShortLength);

    CopyLines(ReadLines(source, "Credits.txt", CreditCount), FCredits, CreditCount, ShortLength);
    CopyLines(ReadLines(source, "GameTutorial.txt", TutorialCount), FTutorials, TutorialCount, LongLength);

    // The extras links are optional: without the file both stay empty.
    if (std::optional<std::string> extras = source ? source("ExtrasURL.txt") : std::nullopt)
        CopyLines(SplitTextLines(*extras), FExtras, ExtrasCount, ShortLength);
}

std::string ExtrasPagePath(const std::string& link, const std::string& contentFolder) {
    if (link.empty() || link.find("://") != std::string::npos) return {};
    std::error_code ec;
    const fs::path page = fs::path(contentFolder) / link;
    if (!fs::is_regular_file(page, ec)) return {};
    // Resolves "." and ".." parts and symbolic links, so the result no longer depends on the
    // current directory.
    const fs::path full = fs::weakly_canonical(fs::absolute(page, ec), ec);
    return ec ? std::string() : full.string();
}
