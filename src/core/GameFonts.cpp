/*
 * Maps characters to glyph frames and pixel widths for four fonts. FilterText first reduces a text
 * to characters the font has; CharFrame and CharWidth then pick the per-font table for each one,
 * and TextWidth adds the widths up. The frame functions return 0, the frame of 'A', for characters
 * they do not know, so unfiltered text would show stray letters. Frame order, FontHasChar and the
 * width tables describe the same glyphs and have to change together.
 */
#include "core/GameFonts.h"

#include <cstring>

#include "core/GeneralRoutines.h"

namespace {

// Plain char may be signed; without the cast, bytes above 127 would be negative and fail the range
// tests below.
unsigned char Code(char ch) { return static_cast<unsigned char>(ch); }

char Upper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

bool IsUpper(char ch) { return ch >= 'A' && ch <= 'Z'; }
bool IsLower(char ch) { return ch >= 'a' && ch <= 'z'; }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
// strchr also finds the terminating zero, so '\0' has to be ruled out first.
bool In(char ch, const char* set) { return ch != '\0' && std::strchr(set, ch) != nullptr; }

// Position of ch in the run of symbols, or -1.
int IndexIn(char ch, const char* symbols) {
    if (ch == '\0') return -1;
    const char* p = std::strchr(symbols, ch);
    return p ? static_cast<int>(p - symbols) : -1;
}

// ---- the comment font: capitals, digits and a few marks ------------------------------------

int CommentFrame(char ch) {
    ch = Upper(ch);
    if (IsUpper(ch)) return ch - 'A';
    if (IsDigit(ch)) return 26 + (ch - '0');
    // The order of this string is the order of the glyphs: a space is frame 36 and '&' is frame
    // 41. Inserting a character shifts all those after it.
    const int i = IndexIn(ch, " !|-:&");  // 36..41
    return i >= 0 ? 36 + i : 0;
}

int CommentWidth(char ch) {
    ch = Upper(ch);
    const unsigned char c = Code(ch);
    if (ch == '|') return 8;
    if (In(ch, "1IL")) return 11;
    if (In(ch, "!:")) return 13;
    if (In(ch, "FJT")) return 16;
    if (ch == ' ') return 17;
    if (In(ch, "57S")) return 21;
    if (In(ch, "BGZ")) return 24;
    if (ch == '&') return 27;
    if (In(ch, "MW")) return 35;
    // Letters are capitals by now, so codes 91 to 123 mean only brackets and similar marks here.
    // The 23 below is left for capitals and digits without a width of their own, such as 'A' or
    // '0'.
    if (ch == 'R' || c <= 31 || In(ch, "\"#$%'()*+,-./;<=>?@") || (c >= 91 && c <= 123) || c >= 125)
        return 20;
    return 23;
}

// ---- the general font: lower case is drawn with the capitals --------------------------------

int NormalFrame(char ch) {
    ch = Upper(ch);
    if (IsUpper(ch)) return ch - 'A';
    if (IsDigit(ch)) return 26 + (ch - '0');
    // Here the space comes last, at frame 56, while '!' is 36.
    const int i = IndexIn(ch, "!#$%&*()-+=;:'\",./?| ");  // 36..56
    return i >= 0 ? 36 + i : 0;
}

int NormalWidth(char ch) {
    ch = Upper(ch);
    const unsigned char c = Code(ch);
    if (ch == '|') return 5;
    if (In(ch, " !IL")) return 7;
    if (In(ch, "'(),.1:;J")) return 8;
    if (In(ch, "FT")) return 9;
    if (In(ch, "*-=")) return 10;
    if (In(ch, "\"/")) return 11;
    if (In(ch, "+57CEGQS")) return 12;
    if (In(ch, "$%&X")) return 14;
    if (ch == '#') return 16;
    if (In(ch, "MW")) return 18;
    if (c <= 31 || In(ch, "<>@") || (c >= 91 && c <= 123) || c >= 125) return 20;
    return 13;
}

// ---- the comic font: both cases have glyphs of their own ------------------------------------

int ComicFrame(char ch) {
    if (IsUpper(ch)) return ch - 'A';
    // Capitals take frames 0 to 25, small letters 26 to 51 and digits 52 to 61, so 'b' is 27 and
    // '3' is 55.
    if (IsLower(ch)) return 26 + (ch - 'a');
    if (IsDigit(ch)) return 52 + (ch - '0');
    const int i = IndexIn(ch, "!#$%&*()-+=;:'\",./? ");  // 62..81
    return i >= 0 ? 62 + i : 0;
}

int ComicWidth(char ch) {
    const unsigned char c = Code(ch);
    if (In(ch, "il")) return 3;
    if (In(ch, "!'")) return 4;
    if (In(ch, " (.")) return 5;
    if (In(ch, "),:;js")) return 6;
    if (In(ch, "\"+-1?cfgknrvyz")) return 7;
    if (In(ch, "$04579=CDFJSUVYZwx")) return 9;
    if (In(ch, "&AGNOTX")) return 10;
    if (In(ch, "%Hm")) return 11;
    if (In(ch, "#MQ")) return 12;
    if (ch == 'W') return 13;
    // Unlike in the two fonts above, the range stops at 96, because small letters have widths of
    // their own here.
    if (c <= 31 || In(ch, "<>@") || (c >= 91 && c <= 96) || c >= 123) return 20;
    return 8;
}

// ---- the story font: one glyph for both cases ----------------------------------------------

int BlackadderFrame(char ch) {
    if (IsUpper(ch)) return ch - 'A';
    if (IsLower(ch)) return ch - 'a';
    if (IsDigit(ch)) return 26 + (ch - '0');
    const int i = IndexIn(ch, "!&-;:'\",.? []");  // 36..48
    return i >= 0 ? 36 + i : 0;
}

// Widths depend on case although the frame does not: 'a' and 'A' share frame 0 but take 10 and 27
// pixels. The first group holding the character wins; one in no group, such as 'P', gets 20.
int BlackadderWidth(char ch) {
    struct Group { int Width; const char* Chars; };
    static const Group groups[] = {
        {6, "',."},  {7, "\":i"},   {8, " 1;"},     {9, "-l"},      {10, "26acoqrt"},
        {11, "08es"}, {12, "!45bhknu"}, {13, "7?dv"}, {14, "jxz"},     {15, "39Ig"},
        {16, "Ffmw"}, {17, "Ty"},    {18, "&[]"},    {19, "Sp"},     {21, "C"},
        {22, "EGLNO"}, {23, "KR"},   {24, "DVYZ"},   {25, "BHJ"},    {26, "QUX"},
        {27, "A"},    {31, "W"},     {33, "M"},
    };
    for (const Group& g : groups)
        if (In(ch, g.Chars)) return g.Width;
    return 20;
}

}  // namespace

const char* FontImageName(TGameFontKind kind) {
    switch (kind) {
        case TGameFontKind::fkAirstripComment: return "CommentFont";
        case TGameFontKind::fkAirstripNormal: return "GlobalFontWhite";
        case TGameFontKind::fkComic:
        case TGameFontKind::fkBlackadder: return "ComicFont";
    }
    return "";
}

// Every character accepted here has an entry in the matching frame function. The comment font
// accepts capitals only, so small letters must be converted before asking, as FilterText does.
bool FontHasChar(TGameFontKind kind, char ch) {
    switch (kind) {
        case TGameFontKind::fkAirstripComment:
            return IsUpper(ch) || IsDigit(ch) || In(ch, " !&-:|");
        case TGameFontKind::fkAirstripNormal:
            return IsUpper(ch) || IsLower(ch) || IsDigit(ch) || In(ch, " !\"#$%&'()*+,-./:;=?|");
        case TGameFontKind::fkComic:
            // Codes 32 to 59 run from the space through the digits to ';', which covers all the
            // comic font's marks except '=' and '?'.
            return (Code(ch) >= 32 && Code(ch) <= 59) || IsUpper(ch) || IsLower(ch) || In(ch, "=?");
        case TGameFontKind::fkBlackadder:
            return IsUpper(ch) || IsLower(ch) || IsDigit(ch) || In(ch, " !\"&',-.:;?[]");
    }
    return false;
}

// Characters the font lacks are dropped, not replaced: "Hi, Bo!" becomes "HI BO!" in the comment
// font. The length limit counts the characters kept, not those read.
std::string FilterText(TGameFontKind kind, const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        if (kind == TGameFontKind::fkAirstripComment) ch = Upper(ch);
        if (!FontHasChar(kind, ch)) continue;
        out.push_back(ch);
        if (static_cast<int>(out.size()) == MaxFontTextLength) break;
    }
    return out;
}

int CharFrame(TGameFontKind kind, char ch) {
    switch (kind) {
        case TGameFontKind::fkAirstripComment: return CommentFrame(ch);
        case TGameFontKind::fkAirstripNormal: return NormalFrame(ch);
        case TGameFontKind::fkComic: return ComicFrame(ch);
        case TGameFontKind::fkBlackadder: return BlackadderFrame(ch);
    }
    return 0;
}

int CharBaseWidth(TGameFontKind kind, char ch) {
    switch (kind) {
        case TGameFontKind::fkAirstripComment: return CommentWidth(ch);
        case TGameFontKind::fkAirstripNormal: return NormalWidth(ch);
        case TGameFontKind::fkComic: return ComicWidth(ch);
        case TGameFontKind::fkBlackadder: return BlackadderWidth(ch);
    }
    return 20;
}

// The scale works differently per font. The comic font ignores the scale argument, applies
// ComicLetterScale to the glyph alone and adds the spacing unscaled. The two airstrip fonts scale
// glyph and spacing together: 'A' in the comment font with spacing 2 and scale 2 gives (23 + 2) *
// 2 = 50. The story font scales nothing, so its 'A' gives 27 + 2 = 29.
int CharWidth(TGameFontKind kind, char ch, int spacing, double scale) {
    if (kind == TGameFontKind::fkComic) return Round(CharBaseWidth(kind, ch) * ComicLetterScale) + spacing;
    const int w = CharBaseWidth(kind, ch) + spacing;
    if (kind == TGameFontKind::fkAirstripComment || kind == TGameFontKind::fkAirstripNormal)
        return Round(w * scale);
    return w;
}

// Each character is rounded before adding, so the total equals the sum of the single steps: ten
// 'I' in the comment font at scale 1.2 and no spacing give 10 * 13 = 130, not 132. The spacing
// after the last character is included, and kerning is not.
int TextWidth(TGameFontKind kind, const std::string& s, int spacing, double scale) {
    int total = 0;
    for (char ch : s) total += CharWidth(kind, ch, spacing, scale);
    return total;
}

// Only the story font has offsets, and they are matched by exact case: 'J' gives -7 but 'j' gives
// -4. CharWidth does not include them.
int CharKerning(TGameFontKind kind, char ch) {
    if (kind != TGameFontKind::fkBlackadder) return 0;
    if (In(ch, "!'")) return 2;
    if (In(ch, "\":;")) return 1;
    if (ch == '?') return 3;
    if (ch == 'l') return -1;
    if (ch == '9') return -2;
    if (In(ch, "3j")) return -4;
    if (In(ch, "fgy")) return -5;
    if (ch == 'p') return -6;
    if (ch == 'J') return -7;
    return 0;
}
