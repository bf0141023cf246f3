/*
 * Wraps getcwd, which fails, giving false, when the directory does not fit capacity.
 */
#include "CurrentDirectory.h"

#include <unistd.h>

bool currentDirectory(char* out, size_t capacity) { return getcwd(out, capacity) != nullptr; }
