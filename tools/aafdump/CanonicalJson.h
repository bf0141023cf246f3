// The canonical text form of a dump: one space of indentation per level,
// every member and element on its own line, keys sorted by code point
// (unsigned UTF-8 bytes), minimal string escapes, plain decimal integers,
// and one LF at the end.
#pragma once

#include <string>

#include "JsonNode.h"

std::string writeCanonicalJson(const JsonNode& root);
