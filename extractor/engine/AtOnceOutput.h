// Document writes of the renderer that do not depend on WalkMode ("at once"):
// they reach the document in every mode, but never during the collecting
// pass, which writes nothing.
#pragma once

#include <cstdio>

// printWide, unless the collecting pass is running.
void printAtOnce(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// writeIndent, unless the collecting pass is running.
void indentAtOnce(int level, FILE* file);
