// Opening a file named by a UTF-16 path: the path is converted to UTF-8 and
// opened with the C runtime's fopen.
#pragma once

#include <cstdio>

// Null when path is null or the file cannot be opened.
FILE* openWidePath(const unsigned short* path, const char* mode);
