/*
 * writeDocumentStart emits the declaration, then a DOCTYPE that embeds the DTD when <current
 * directory>/dtd/tavro_1_0.dtd opens, or else refers to it by file name. It follows with the start
 * comment and the root start tag; writeDocumentEnd closes the root.
 */
#include "DocumentFrame.h"

#include <string>

#include "DocumentOutput.h"
#include "TavroAppLog.h"
#include "TextUtils.h"
#include "WideLiteral.h"
#include "platform/CurrentDirectory.h"

const char kTimelineDtdFileName[] = "tavro_1_0.dtd";

namespace {

constexpr WideLiteral kByteOrderMark(u"\xFEFF");
constexpr WideLiteral kDtdNotFound(
    u"Warning: The  DTD \"%s\" could not be found/dumped ...\nDumping only the XML file...");
constexpr WideLiteral kValidateAgainstDtd(u"The XML file generated must be validated against the \"%s\"...");

// Reads one line as a text-mode stream does (CR LF reads as LF); the line
// feed is not part of the line. True when the read reached the end of the
// file (or failed), which ends the copy.
bool readTextLine(FILE* file, std::string& line) {
  line.clear();
  for (;;) {
    int c = std::fgetc(file);
    if (c == EOF) return true;
    if (c == '\n') return false;
    // A lone CR stays in the line, and the byte after it is pushed back to start the next read;
    // "a\rb\n" reads as "a\rb".
    if (c == '\r') {
      int next = std::fgetc(file);
      if (next == '\n') return false;
      if (next != EOF) std::ungetc(next, file);
    }
    line.push_back(static_cast<char>(c));
  }
}

FILE* openDtd() {
  const std::string path = timelineDtdPath();
  // An undetermined current directory gives an empty path, which is treated like a missing DTD.
  return path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
}

}  // namespace

std::string timelineDtdPath() {
  char directory[kMaxCurrentDirectory];
  if (!currentDirectory(directory, sizeof directory)) return std::string();
  return std::string(directory) + "/dtd/" + kTimelineDtdFileName;
}

void writeByteOrderMark(FILE* xml) { writeWide(xml, kByteOrderMark.units); }

bool writeDoctype(FILE* xml) {
  FILE* dtd = openDtd();
  printWide(xml, "%s", "<!DOCTYPE InteractiveTimeline");
  if (!dtd) {
    // Without the DTD, the document is still written, but it refers to the DTD by file name only.
    printWide(xml, " SYSTEM \"%s\"", kTimelineDtdFileName);
    printWide(xml, "%s", ">\n");
    WideText dtdName = wideFromAnsi(kTimelineDtdFileName);
    gAppLog.logMessageW("log", kDtdNotFound.units, dtdName.c_str());
    gAppLog.logMessageW("log", kValidateAgainstDtd.units, dtdName.c_str());
    return false;
  }
  printWide(xml, "%s", "[");
  printWide(xml, "%s", "\n");
  std::string line;
  bool atEnd;
  // Each line is written with a line feed, including the empty one read at end of file. A DTD
  // ending in a line feed therefore adds one empty line before the closing bracket.
  do {
    atEnd = readTextLine(dtd, line);
    printWide(xml, "%s", line.c_str());
    printWide(xml, "%s", "\n");
  } while (!atEnd);
  printWide(xml, "%s", "\n");
  printWide(xml, "%s", "]");
  printWide(xml, "%s", ">\n");
  std::fclose(dtd);
  return true;
}

void writeDocumentStart(FILE* xml) {
  openElement("?xml version=\"1.0\"?", xml);
  writeDoctype(xml);
  printWide(xml, "%s", "<!--Start of the output XML file-->\n");
  std::string rootTag = std::string("InteractiveTimeline version=\"") + "1.1" + "\"";
  openElement(rootTag.c_str(), xml);
}

void writeDocumentEnd(FILE* xml) { printWide(xml, "%s", "</InteractiveTimeline>\n"); }
