/*
 * Lets tests reset the engine's global extraction state and read its attribute lists and
 * ValueBuffer as narrow strings.
 */
#include "EngineState.h"

#include "CurrentContext.h"

void startExtraction() {
  resetExtractionState();
  // The context is replaced by a default-constructed one after the reset, which restores the
  // default settings.
  gCurrentContext = AAFExtractorContext();
}

Entries entriesOf(const std::vector<AttributeEntry>& list) {
  Entries entries;
  for (const AttributeEntry& entry : list) {
    entries.emplace_back(ansiFromWide(entry.name.c_str()), ansiFromWide(entry.value.c_str()));
  }
  return entries;
}

std::string valueBufferText() { return ansiFromWide(ValueBuffer.text()); }
