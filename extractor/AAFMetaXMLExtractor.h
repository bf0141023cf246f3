// The extractor. It holds no data: the state of a running extraction is
// process-wide (ExtractionState, gCurrentContext, gAppLog).
#pragma once

#include "AAFXMLExtractorIF.h"

class AAFMetaXMLExtractor : public AAFXMLExtractorIF {
 public:
  ~AAFMetaXMLExtractor() override = default;

  // Converts the UTF-8 paths to UTF-16 and runs the wide extraction.
  bool extractToXML(char* xmlOutPath, char* aafInPath, AAFExtractorContext context) override;

  // Runs one extraction: writes the XML document at xmlOutPath from the AAF
  // file at aafInPath with the settings of context. True on success.
  bool extractToXML(unsigned short* xmlOutPath, unsigned short* aafInPath, AAFExtractorContext context);
};
