#pragma once
// Every text the game shows, read once at start-up from the files of the texts folder into
// fixed tables. Entries are numbered from 1 within each table; a number outside a table
// gives the empty text.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Component.h"

// Gives the whole content of a text file by its name ("GameTexts.txt"), or nothing when the
// file does not exist. The game reads the texts folder; tests may feed files from memory.
using TTextFileSource = std::function<std::optional<std::string>(const std::string& fileName)>;

// Reads from a folder on disk (with or without a trailing '/').
TTextFileSource FolderTextSource(const std::string& folder);

// Splits a file into lines at CR LF, LF or CR; a last line without a line break counts, a
// final line break does not start another line.
std::vector<std::string> SplitTextLines(const std::string& content);

class TTextStrings : public TComponent {
public:
    static constexpr int ConfirmCount = 24;
    static constexpr int CommentCount = 4;      // the lines every comment file must have
    static constexpr int ExtraCommentCount = 2; // boss victory and bonus clear, optional
    static constexpr int CreditCount = 15;
    static constexpr int GameTextCount = 9;
    static constexpr int TutorialCount = 20;
    static constexpr int ExtrasCount = 2;
    static constexpr int ShortLength = 80;
    static constexpr int LongLength = 255;

    // Comment lines 5 and 6 when the file stops after line 4.
    static constexpr const char* DefaultBossVictoryComment = "MONSTER BEATEN!";
    static constexpr const char* DefaultBonusClearComment = "BONUS CLEAR!";

    // Reads the files of the texts folder. A missing file (other than "ExtrasURL.txt") or
    // one with fewer lines than the table needs throws TFatalError naming the file.
    TTextStrings(TComponent* owner, const std::string& textsFolder);
    TTextStrings(TComponent* owner, const TTextFileSource& source);
    // Checks, without keeping anything, that every file the tables need is there and long
    // enough; throws the same TFatalError as the constructor. For a start that must stop
    // before it writes anything.
    static void CheckFiles(const TTextFileSource& source);

    const std::string& ConfirmText(int n) const { return Pick(FConfirms, n); }
    // 1-4 from the file; 5 the boss victory, 6 the end of a bonus round.
    const std::string& Comment(int n) const { return Pick(FComments, n); }
    const std::string& CreditLine(int n) const { return Pick(FCredits, n); }
    const std::string& GameText(int n) const { return Pick(FGameTexts, n); }
    const std::string& TutorialText(int n) const { return Pick(FTutorials, n); }
    const std::string& ExtrasLink(int n) const { return Pick(FExtras, n); }

private:
    template <std::size_t N>
    static const std::string& Pick(const std::array<std::string, N>& table, int n) {
        static const std::string empty;
        return (n >= 1 && n <= static_cast<int>(N)) ? table[n - 1] : empty;
    }
    void Load(const TTextFileSource& source);

    std::array<std::string, ConfirmCount> FConfirms;
    std::array<std::string, CommentCount + ExtraCommentCount> FComments;
    std::array<std::string, CreditCount> FCredits;
    std::array<std::string, GameTextCount> FGameTexts;
    std::array<std::string, TutorialCount> FTutorials;
    std::array<std::string, ExtrasCount> FExtras;
};

// The extras links name pages shipped with the game, as paths relative to the content folder
// ("Extras/HowToPlay.html"). When the link names such a page that exists, this gives its
// absolute path (opened with the "file://" scheme in front); otherwise it gives the empty
// text and the link is a web address as it stands.
std::string ExtrasPagePath(const std::string& link, const std::string& contentFolder);
