// Text utilities: conversion between narrow text in the thread code page
// (UTF-8 on Linux) and UTF-16 in 16-bit units, and copying, comparing and
// appending of UTF-16 text. None keeps memory beyond the call.
//
// Where a destination is given, the caller guarantees room for the result.
#pragma once

#include <cstddef>
#include <string>

// An owned UTF-16 text.
typedef std::basic_string<unsigned short> WideText;

// Number of units before the terminator.
size_t wideLength(const unsigned short* text);

// Converts text with its terminator into out (room for 2 x length + 2
// units). Returns out; null (and converts nothing) when either is null.
unsigned short* ansiToWide(unsigned short* out, const char* text);

// Converts text with its terminator into out, at most capacity units.
// Returns the units written, terminator included; 0 when it does not fit.
int ansiToWideN(unsigned short* out, int capacity, const char* text);

// Converts text with its terminator into out, at most capacity bytes; a
// character the code page lacks becomes "?". Returns the bytes written,
// terminator included; 0 when it does not fit.
int wideToAnsi(char* out, int capacity, const unsigned short* text);

void wideCopy(unsigned short* destination, const unsigned short* source);
void wideCopyChecked(unsigned short* destination, const unsigned short* source);
void wideCopyFromAnsi(unsigned short* destination, const char* text);
char* ansiCopyFromWide(char* destination, const unsigned short* text);

// Copies the first min(length, n) units of source, then zero units up to n
// units in all; no terminator when source has n units or more.
unsigned short* wideCopyPadded(unsigned short* destination, const unsigned short* source, size_t n);

// -1, 0 or 1, unit by unit as unsigned numbers; a beginning sorts first.
int wideCompare(const unsigned short* a, const unsigned short* b);
int ansiWideCompare(const char* text, const unsigned short* wide);

// -1, 0 or 1 ignoring letter case: the narrow side is decoded to UTF-16
// first, then both are compared unit by unit after towlower.
int wideAnsiCompareNoCase(const unsigned short* wide, const char* text);
int ansiCompareNoCase(const char* a, const char* b);

void wideAppend(unsigned short* destination, const unsigned short* source);
unsigned short* wideAppendAnsi(unsigned short* destination, const char* text);

// Whole-text conversions into owned strings.
WideText wideFromAnsi(const char* text);
std::string ansiFromWide(const unsigned short* text);

// The units of size bytes of UTF-16LE, as the document holds them; an odd
// last byte is left out.
WideText wideFromUtf16le(const char* bytes, size_t size);
