/*
 * Runs one extraction through runExtraction with a context built from ExtractionSettings, then
 * gathers what it wrote: the document's raw bytes, their UTF-8 text when they start with the
 * byte-order mark, the log, and xmllint's messages only for a document that ends with the closing
 * root tag. The constant texts and log lines here are what the tests compare whole outputs
 * against.
 */
#include "ExtractionCase.h"

#include "ExtractionRun.h"
#include "XmlValidation.h"

const char kDocumentStart[] =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE InteractiveTimeline SYSTEM \"tavro_1_0.dtd\">\n"
    "<!--Start of the output XML file-->\n"
    "<InteractiveTimeline version=\"1.1\">\n";

const char kComposedHeaderSummary[] =
    "    <AAFHeader>\n"
    "        <lastmodified>Jan 1, 2024 0:00:00.00 GMT</lastmodified>\n"
    "        <version>{ 0x1, 0x1 }</version>\n"
    "        <generationauid>{ 0xb6a1f7d2, 0x0c3e, 0x4a59, {0x8f, 0x21, 0x9d, 0x4e, 0x7c, 0x3b, 0x2a, 0x10 } }"
    "</generationauid>\n"
    "    </AAFHeader>\n";

ExtractionOutcome ExtractionFolder::extract(const std::string& aafPath, const ExtractionSettings& settings) {
  const std::string logPath = folder_.file("log.txt");
  // The log is emptied before each run, so the outcome's log holds this extraction's lines only.
  writeBytes(logPath, "");
  AAFExtractorContext context = contextLoggingTo(logPath, settings.extractAll);
  if (settings.verbose) context.setbVerboseLog();
  std::string track = settings.track;
  // The setters take a char pointer, so the text is copied into a local string that lives through
  // runExtraction.
  if (!track.empty()) context.setpcTrack(&track[0]);
  std::string type = settings.type;
  std::string subType = settings.subType;
  // Both are passed once either is set; an empty string's &s[0] points at its terminating null, so
  // the other is given as empty text.
  if (!type.empty() || !subType.empty()) context.setEnhancementExtraction(&type[0], &subType[0]);

  ExtractionOutcome outcome;
  outcome.result = runExtraction(xmlPath(), aafPath, context);
  outcome.bytes = readBytes(xmlPath());
  // Without the byte-order mark the document text stays empty, so completed is false and xmllint
  // is not run.
  if (outcome.bytes.compare(0, 2, kByteOrderMark) == 0) outcome.document = fromUtf16le(outcome.bytes.substr(2));
  outcome.log = readBytes(logPath);
  const std::string rootEnd = "</InteractiveTimeline>\n";
  // Completed means the text ends with the closing root tag; a document cut off after its header
  // summary is not completed.
  outcome.completed = outcome.document.size() >= rootEnd.size() &&
                      outcome.document.compare(outcome.document.size() - rootEnd.size(), rootEnd.size(), rootEnd) == 0;
  if (outcome.completed) outcome.validityErrors = xmllintErrors(xmlPath());
  return outcome;
}

std::string ExtractionFolder::openingLines(const std::string& aafPath) const {
  return "\nExtracting AAF File " + aafPath + " ...\nOpening the AAF file " + aafPath +
         " for read...\nCreating the XML file " + xmlPath() +
         " for write...\nWarning: The  DTD \"tavro_1_0.dtd\" could not be found/dumped ...\nDumping only the XML "
         "file...\nThe XML file generated must be validated against the \"tavro_1_0.dtd\"...\n";
}

std::string ExtractionFolder::successLine() const { return "XML file " + xmlPath() + " successfully created...\n"; }

std::string goldenDocument(const std::string& name) { return readBytes(std::string(GOLDEN_DIR) + "/" + name); }
