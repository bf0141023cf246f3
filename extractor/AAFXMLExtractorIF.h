// The extractor interface through which ExtractAAFtoXML runs an extraction.
#pragma once

#include "LumasetPublisher.h"

class AAFXMLExtractorIF {
 public:
  virtual ~AAFXMLExtractorIF() = default;
  virtual bool extractToXML(char* xmlOutPath, char* aafInPath, AAFExtractorContext context) = 0;
};
