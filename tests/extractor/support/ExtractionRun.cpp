/*
 * Builds the document expected for an empty AAF file and runs one extraction through the wide-path
 * entry point, on a context separate from the one carrying the settings.
 */
#include "ExtractionRun.h"

const char kDoctypeWithoutDtd[] = "<!DOCTYPE InteractiveTimeline SYSTEM \"tavro_1_0.dtd\">\n";

std::string emptyAafDocument(const std::string& doctype) {
  // The XML declaration comes first and the DOCTYPE second, so a test can vary only the DOCTYPE
  // line; all the text after it is fixed.
  return "<?xml version=\"1.0\"?>\n" + doctype +
         "<!--Start of the output XML file-->\n"
         "<InteractiveTimeline version=\"1.1\">\n"
         "    <AAFHeader>\n"
         "        <lastmodified>Aug 30, 2017 3:22:43.00 GMT</lastmodified>\n"
         "        <version>{ 0x1, 0x1 }</version>\n"
         "        <generationauid>"
         "{ 0x78257582, 0x69de, 0x11d2, {0xb6, 0xbc, 0xfc, 0xab, 0x70, 0xff, 0x73, 0x31 } }"
         "{ 0x78257581, 0x69de, 0x11d2, {0xb6, 0xbc, 0xfc, 0xab, 0x70, 0xff, 0x73, 0x31 } }"
         "</generationauid>\n"
         "    </AAFHeader>\n"
         "    <editrate>\"\"</editrate>\n"
         "    <starttime>0:00:00:00</starttime>\n"
         "</InteractiveTimeline>\n";
}

bool runExtraction(const std::string& xmlPath, const std::string& aafPath, const AAFExtractorContext& context) {
  WidePathArgument xml(xmlPath);
  WidePathArgument aaf(aafPath);
  // The extraction runs on this fresh object while context only supplies the settings, so nothing
  // left on a caller's context can affect the run.
  AAFExtractorContext host;
  return host.ExtractAAFtoXML(xml.get(), aaf.get(), context);
}

AAFExtractorContext contextLoggingTo(const std::string& logPath, bool extractAll) {
  AAFExtractorContext context;
  std::string path = logPath;
  context.setLog(&path[0]);
  if (extractAll) context.setbExtractAll();
  return context;
}
