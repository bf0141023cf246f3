// AAF-derived text written into the document: the five characters that XML
// reserves (& < > " ') are written as entities, so that a name or value read
// from the file cannot break the document, and every character that XML
// cannot hold at all is written as U+FFFD, so that the document stays
// readable whatever text the file holds.
#pragma once

#include <cstdio>

#include "TextUtils.h"

// text with & < > " ' replaced by &amp; &lt; &gt; &quot; &apos;, each unit
// once, so an entity already in text has its ampersand escaped again.
WideText xmlEscaped(const unsigned short* text);

// text with every character that XML 1.0 cannot hold, not even as a
// character reference, replaced by U+FFFD: U+0001-U+0008, U+000B, U+000C,
// U+000E-U+001F, U+FFFE, U+FFFF and a surrogate that is not half of a
// high-low pair. Tab, line feed, carriage return and pairs stay.
WideText xmlCharactersOnly(WideText text);

// Writes UTF-16 text with & < > " ' as entities and the characters XML
// cannot hold as U+FFFD.
void writeEscapedWide(FILE* file, const unsigned short* text);

// The same for narrow text (thread code page).
void writeEscapedAnsi(FILE* file, const char* text);
