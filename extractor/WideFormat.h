// printf-style formatting of a UTF-16 format, in which "%s" takes a UTF-16
// text and "%c" a UTF-16 unit; the integer conversions take the C types
// their length modifiers name.
#pragma once

#include <cstdarg>

#include "TextUtils.h"

WideText formatWide(const unsigned short* format, va_list arguments);
