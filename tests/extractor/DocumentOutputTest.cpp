// The UTF-16LE output of the document: text, indentation and element tags.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "DocumentFile.h"
#include "DocumentOutput.h"
#include "TestFiles.h"

namespace {

// Names that the tests expect openElement to leave on the same line, so that "<name>value</name>"
// comes out as one line. The match is exact and case-sensitive: any other name, including
// "EditRate" or "editrate ", gets a line feed after its start tag.
const char* const kValueElements[] = {
    "lastmodified",    "version",         "generationauid", "slotid",         "physicaltrackname",
    "physicaltracknumber", "editrate",    "origin",         "starttime",      "starttime_frames",
    "endtime_frames",  "position_frames", "starttime_24",   "endtime_24",     "position_24",
    "starttime_25P",   "endtime_25P",     "position_25P",   "starttime_25",   "endtime_25",
    "position_25",     "starttime_30D",   "endtime_30D",    "position_30D",   "starttime_30ND",
    "endtime_30ND",    "position_30ND",   "starttime_30NP", "endtime_30NP",   "position_30NP",
    "starttime_30NPD", "endtime_30NPD",   "position_30NPD", "starttime_60ND", "endtime_60ND",
    "position_60ND",   "starttime_60D",   "endtime_60D",    "position_60D",
};

}  // namespace

TEST(DocumentOutput, WritesUtf16LittleEndianWithoutTerminator) {
  // The UTF-8 input goes through wide() and is written as 16-bit units, low byte first. The
  // expected string is exactly six bytes, which is three units and no terminating zero unit.
  EXPECT_EQ(writtenBytes([](FILE* f) { writeWide(f, wide("a\xC3\xA9\xE6\x97\xA5").c_str()); }),
            std::string("a\0\xE9\0\xE5\x65", 6));
  // printWide formats the way printf does and then writes the result as UTF-16LE, so "%s=%d" with
  // "x" and 42 gives the units of "x=42".
  EXPECT_EQ(writtenBytes([](FILE* f) { printWide(f, "%s=%d", "x", 42); }), utf16le("x=42"));
}

// A null stream, text or format is a no-op. The first two calls only have to return without
// touching a stream, and the rest must write zero bytes.
TEST(DocumentOutput, AbsentStreamTextOrFormatWritesNothing) {
  writeWide(nullptr, wide("a").c_str());
  printWide(nullptr, "%s", "a");
  EXPECT_EQ(writtenBytes([](FILE* f) { writeWide(f, nullptr); }), "");
  EXPECT_EQ(writtenBytes([](FILE* f) { printWide(f, nullptr); }), "");
  EXPECT_EQ(writtenBytes([](FILE* f) { openElement(static_cast<const char*>(nullptr), f); }), "");
  EXPECT_EQ(writtenBytes([](FILE* f) { closeElement(static_cast<const char*>(nullptr), f); }), "");
}

// A formatted text of more than 5000 bytes must come out whole, including the multibyte sequence
// at its very end.
TEST(DocumentOutput, PrintWideWritesAnyLengthWhole) {
  std::string longText(5000, 'x');
  longText += "\xC3\xA9";
  EXPECT_EQ(writtenBytes([&](FILE* f) { printWide(f, "%s", longText.c_str()); }), utf16le(longText));
}

// Each level is two blanks, so level 3 gives six blanks. Level zero and any negative level write
// nothing.
TEST(DocumentOutput, IndentIsTwoBlanksPerLevel) {
  EXPECT_EQ(writtenBytes([](FILE* f) { writeIndent(3, f); }), utf16le("      "));
  EXPECT_EQ(writtenBytes([](FILE* f) { writeIndent(0, f); }), "");
  EXPECT_EQ(writtenBytes([](FILE* f) { writeIndent(-1, f); }), "");
}

TEST(DocumentOutput, ValueElementsStayOnOneLine) {
  // The only line feed expected is the one after the end tag, so neither the start tag nor the
  // text may add one.
  for (const char* name : kValueElements) {
    std::string written = writtenBytes([&](FILE* f) {
      openElement(name, f);
      printWide(f, "%s", "v");
      closeElement(name, f);
    });
    EXPECT_EQ(written, utf16le(std::string("<") + name + ">v</" + name + ">\n")) << name;
  }
}

TEST(DocumentOutput, OtherStartTagsEndTheirLine) {
  struct Case {
    const char* name;
    const char* expected;
  };
  // Start tags carry everything between the brackets verbatim, so a declaration or a root with
  // attributes is passed in as the whole tag text.
  const Case cases[] = {
      {"META_Track", "<META_Track>\n"},
      {"EditRate", "<EditRate>\n"},  // the value elements are matched with case
      {"editrate ", "<editrate >\n"},
      {"?xml version=\"1.0\"?", "<?xml version=\"1.0\"?>\n"},
      {"InteractiveTimeline version=\"1.1\"", "<InteractiveTimeline version=\"1.1\">\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(writtenBytes([&](FILE* f) { openElement(c.name, f); }), utf16le(c.expected)) << c.name;
    // The wide overload must produce the same bytes as the narrow one.
    EXPECT_EQ(writtenBytes([&](FILE* f) { openElement(wide(c.name).c_str(), f); }), utf16le(c.expected)) << c.name;
  }
}

// End tags always end their line, even for value element names. An empty element gets "/>" and a
// line feed, and its attribute text is kept as given.
TEST(DocumentOutput, EndTagsAndEmptyElementsEndTheirLine) {
  EXPECT_EQ(writtenBytes([](FILE* f) { closeElement("editrate", f); }), utf16le("</editrate>\n"));
  EXPECT_EQ(writtenBytes([](FILE* f) { closeElement(wide("META_Track").c_str(), f); }), utf16le("</META_Track>\n"));
  EXPECT_EQ(writtenBytes([](FILE* f) { writeEmptyElement(wide("slotid").c_str(), f); }), utf16le("<slotid/>\n"));
  EXPECT_EQ(writtenBytes([](FILE* f) { writeEmptyElement(wide("id type=\"ID\" value=\"1\"").c_str(), f); }),
            utf16le("<id type=\"ID\" value=\"1\"/>\n"));
}
