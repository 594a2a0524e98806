#pragma once

#include <QString>

// Texts that come into the game from outside: the titles and links of web
// pages and feeds, and what the user types. Each is held to its bound where
// it enters, so that the files keeping them stay far below the 16 MiB a data
// file may have: 330 books titled at the bound (and "#21") make a `book` of
// under 1 MB, and three detours of ten items at the bounds under 300 KB of
// detour files and settings.

// A page's title, a feed's channel title, a news item's title.
inline constexpr qsizetype kTitleChars = 1000;
// An address typed for a page or a detour, a news item's link.
inline constexpr qsizetype kAddressChars = 2048;
// A phrase taught to Porun (the box takes no more).
inline constexpr qsizetype kTaughtWordChars = 100;

// The text cut to at most `chars` UTF-16 units, never between the two
// halves of a surrogate pair.
QString CutToLength(const QString& text, qsizetype chars);

// The text with each line break (CR LF, LF, CR, vertical tab, form feed,
// NEL, the line and paragraph separators) turned into one space.
QString OnOneLine(const QString& text);

// The same, with every other control character (NUL, tab, escape, DEL, the
// C1 controls) turned into one space as well.
QString Printable(const QString& text);

// A feed's title or link, printable and within its bound, otherwise as
// written.
QString TitleFromOutside(const QString& text);
QString LinkFromOutside(const QString& text);
// A page's title, printable, without the white space at its ends and within
// its bound: a title of nothing else is empty, the page's books untitled.
QString PageTitleFromOutside(const QString& text);
