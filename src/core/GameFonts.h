#pragma once
// The rules of the four bitmap fonts: which characters each font has, which frame of its
// picture draws a character, how far the pen moves after it, and the story font's kerning.

#include <string>

#include "core/GeneralDataClass.h"

// Longest text the font routines hand back (a short string).
constexpr int MaxFontTextLength = 255;

// Transparent columns between the frames of the font pictures (half of it before the first
// frame, half after the last), so that a letter drawn scaled never samples its neighbour.
constexpr int FontFrameGutter = 2;

// The picture that draws a font kind ("GlobalFontWhite" for the general font; the yellow and
// the shadow variants are chosen by the text drawer).
const char* FontImageName(TGameFontKind kind);

// S without the characters the font lacks (the comment font upper-cases S first); at most
// 255 characters.
std::string FilterText(TGameFontKind kind, const std::string& s);
// True when the font has a glyph for the character (as it stands, before any upper-casing).
bool FontHasChar(TGameFontKind kind, char ch);

// The frame of the font picture that draws the character; 0 for characters the table lacks.
int CharFrame(TGameFontKind kind, char ch);
// The fixed base width of a character, before spacing and scale.
int CharBaseWidth(TGameFontKind kind, char ch);
// The comic font (the balloons' words) is drawn this much larger than its width table, so that
// its capitals stand as tall as the menu buttons' captions: its pen moves by each table width
// times this, rounded.
constexpr double ComicLetterScale = 1.2;

// Base width + spacing; the two general fonts then multiply by the scale and round, the comic
// and story fonts ignore the scale (the comic font's base width is first enlarged by
// ComicLetterScale).
int CharWidth(TGameFontKind kind, char ch, int spacing, double scale);
// The sum of CharWidth over S (S as given, not filtered).
int TextWidth(TGameFontKind kind, const std::string& s, int spacing, double scale);
// Horizontal adjustment before a letter; only the story font has any.
int CharKerning(TGameFontKind kind, char ch);
