// UTF-16 little-endian output of the XML document. Every text of the document
// passes through writeWide; no terminator is ever written.
#pragma once

#include <cstdio>

// Writes the units of text without its terminator; nothing when file or text
// is null, or once a write to file has failed (its error flag is set).
void writeWide(FILE* file, const unsigned short* text);

// The errno of the write through writeWide that set file's error flag; 0 when
// none did or it is not known.
int writeFailure(FILE* file);

// Formats narrow printf-style text of any length, converts it with the
// thread code page and writes it; nothing when file or format is null.
void printWide(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Two blanks per level; nothing for a level of zero or less.
void writeIndent(int level, FILE* file);

// "<", name, ">" and, unless name is one of the value elements whose value
// follows on the same line, a line feed. The narrow form converts name with
// the thread code page; a null name writes nothing.
void openElement(const unsigned short* name, FILE* file);
void openElement(const char* name, FILE* file);

// "</", name, ">" and a line feed. The narrow form converts name as the
// narrow openElement does; a null name writes nothing.
void closeElement(const unsigned short* name, FILE* file);
void closeElement(const char* name, FILE* file);

// "<", text, "/>" and a line feed.
void writeEmptyElement(const unsigned short* text, FILE* file);
