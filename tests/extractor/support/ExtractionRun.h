// Runs one extraction as a host does and gathers what it left behind.
#pragma once

#include <string>

#include "LumasetPublisher.h"
#include "TestFiles.h"

// A writable UTF-16 copy of a UTF-8 path, as the exported calls take
// unsigned short*.
class WidePathArgument {
 public:
  explicit WidePathArgument(const std::string& utf8) : text_(wide(utf8)) {}
  unsigned short* get() { return &text_[0]; }

 private:
  WideText text_;
};

// ExtractAAFtoXML (wide form) on a fresh context object with context as the
// settings.
bool runExtraction(const std::string& xmlPath, const std::string& aafPath, const AAFExtractorContext& context);

// A context that logs to logPath, with extract-all when asked.
AAFExtractorContext contextLoggingTo(const std::string& logPath, bool extractAll);

// The DOCTYPE written without a DTD in the current directory, with the line
// feed after it.
extern const char kDoctypeWithoutDtd[];

// The document written for aaf-corpus/empty.aaf (no mobs, two
// identifications) with the given DOCTYPE, as UTF-8 text after the
// byte-order mark.
std::string emptyAafDocument(const std::string& doctype = kDoctypeWithoutDtd);
