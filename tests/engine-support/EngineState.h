// The engine's global extraction state as the tests set it up and read it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ExtractionState.h"

// The extraction state at the start of an extraction: the state reset,
// default settings.
void startExtraction();

// The (name, value) pairs of an attribute list, as UTF-8.
typedef std::vector<std::pair<std::string, std::string>> Entries;
Entries entriesOf(const std::vector<AttributeEntry>& list);

// ValueBuffer as UTF-8.
std::string valueBufferText();
