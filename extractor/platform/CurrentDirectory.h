// The process's current directory as narrow text.
#pragma once

#include <cstddef>

// Room for a current directory, terminator included.
constexpr size_t kMaxCurrentDirectory = 260;

// Writes the current directory into out (capacity bytes, terminator
// included); false when it cannot be determined or does not fit.
bool currentDirectory(char* out, size_t capacity);
