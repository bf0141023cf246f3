#include "ExtractionRun.h"

const char kFrameWithoutDtd[] =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE InteractiveTimeline SYSTEM \"tavro_1_0.dtd\">\n"
    "<!--Start of the output XML file-->\n"
    "<InteractiveTimeline version=\"1.1\">\n"
    "</InteractiveTimeline>\n";

bool runExtraction(const std::string& xmlPath, const std::string& aafPath, const AAFExtractorContext& context) {
  WidePathArgument xml(xmlPath);
  WidePathArgument aaf(aafPath);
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
