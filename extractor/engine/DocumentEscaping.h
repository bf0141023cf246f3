// AAF-derived text written into the document: the five characters that XML
// reserves (& < > " ') are written as entities, so that a name or value read
// from the file cannot break the document.
#pragma once

#include <cstdio>

#include "TextUtils.h"

// text with & < > " ' replaced by &amp; &lt; &gt; &quot; &apos;, each unit
// once, so an entity already in text has its ampersand escaped again.
WideText xmlEscaped(const unsigned short* text);

// Writes UTF-16 text with & < > " ' as &amp; &lt; &gt; &quot; &apos;.
void writeEscapedWide(FILE* file, const unsigned short* text);

// The same for narrow text (thread code page).
void writeEscapedAnsi(FILE* file, const char* text);
