// printf-style formatting into an owned narrow text of any length.
#pragma once

#include <cstdarg>
#include <string>

std::string formatNarrow(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatNarrowList(const char* format, va_list arguments);
