// Log lines that hold a path: the narrow pieces and the path are composed as
// UTF-16 text in LogLineBuffer, cut at 1023 units, and logged as the value of
// "%s", so that a "%" in the path is logged unchanged.
#pragma once

#include "TextUtils.h"

// Logs before, path and after in category "log".
void logWithPath(const char* before, const WideText& path, const char* after);

// Frees LogLineBuffer at the end of the extraction.
void releaseLogLineBuffer();
