/*
 * Holds the settings of one extraction: flags that the set methods can only turn on, and texts
 * passed through keepSettingText, each read back by its matching getter. A new context has every
 * flag false and every text null.
 */
#include "LumasetPublisher.h"

#include "SettingTexts.h"

AAFExtractorContext::AAFExtractorContext()
    : bVerboseLog(false),
      pcLog(nullptr),
      bExtractAll(false),
      pcTrack(nullptr),
      pcEnhancementSubType(nullptr),
      pcEnhancementType(nullptr),
      bMetaExtraction(false) {}

// The defaults copy the pointers, so copies share the same texts.
AAFExtractorContext::AAFExtractorContext(const AAFExtractorContext& other) = default;

AAFExtractorContext& AAFExtractorContext::operator=(const AAFExtractorContext& other) = default;

// The string buffers belong to no context: nothing is released.
AAFExtractorContext::~AAFExtractorContext() = default;

void AAFExtractorContext::setbVerboseLog() { bVerboseLog = true; }
bool AAFExtractorContext::getbVerboseLog() { return bVerboseLog; }

void AAFExtractorContext::setLog(char* path) { pcLog = keepSettingText(path); }
char* AAFExtractorContext::getLog() { return pcLog; }

void AAFExtractorContext::setbExtractAll() { bExtractAll = true; }
bool AAFExtractorContext::getbExtractAll() { return bExtractAll; }

void AAFExtractorContext::setpcTrack(char* name) { pcTrack = keepSettingText(name); }
char* AAFExtractorContext::getpcTrack() { return pcTrack; }

// The type and the subtype are set together, each through keepSettingText.
void AAFExtractorContext::setEnhancementExtraction(char* type, char* subType) {
  pcEnhancementType = keepSettingText(type);
  pcEnhancementSubType = keepSettingText(subType);
}
char* AAFExtractorContext::getpcEnhancementType() { return pcEnhancementType; }
char* AAFExtractorContext::getpcEnhancementSubType() { return pcEnhancementSubType; }

void AAFExtractorContext::setbMetaExtraction() { bMetaExtraction = true; }
bool AAFExtractorContext::getbMetaExtraction() { return bMetaExtraction; }
