// Whole extractions through the exported interface, run in a temporary
// folder without a "dtd" folder (so the DOCTYPE names the DTD and the log
// holds the two DTD warnings): the result, the document's bytes and text,
// the log, and xmllint's verdict on a completed document.
#pragma once

#include <string>

#include "TestFiles.h"

struct ExtractionSettings {
  bool extractAll = true;
  bool verbose = false;
  std::string track;
  std::string type;
  std::string subType;
};

struct ExtractionOutcome {
  bool result = false;
  std::string bytes;     // the document file as written
  std::string document;  // its text after the byte-order mark, as UTF-8
  std::string log;
  bool completed = false;      // it ends with the closing root element
  std::string validityErrors;  // xmllint's messages on a completed document
};

class ExtractionFolder {
 public:
  // Makes the folder the current directory until destroyed.
  ExtractionFolder() : inFolder_(folder_.path()) {}

  const TempFolder& folder() const { return folder_; }
  std::string xmlPath() const { return folder_.file("out.xml"); }

  // Extracts aafPath into xmlPath() with a fresh log.
  ExtractionOutcome extract(const std::string& aafPath, const ExtractionSettings& settings = ExtractionSettings());

  // The log lines every extraction here writes before the passes, and the
  // line of a successful end.
  std::string openingLines(const std::string& aafPath) const;
  std::string successLine() const;

 private:
  TempFolder folder_;
  CurrentDirectoryScope inFolder_;
};

// The start of every document written here, up to and including the
// opening tag of the root element.
extern const char kDocumentStart[];

// The header summary of a file that aafcompose writes with its default
// header, at the driver's level.
extern const char kComposedHeaderSummary[];

// The text of a golden document of this suite.
std::string goldenDocument(const std::string& name);
