// The timeline DTD accepts a document of the full outline and rejects what
// breaks it.
#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"
#include "XmlValidation.h"

namespace {

// A complete document with every kind of element, in the outline's order.
const char kCompleteDocument[] =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE InteractiveTimeline SYSTEM \"tavro_1_0.dtd\">\n"
    "<!--Start of the output XML file-->\n"
    "<InteractiveTimeline version=\"1.1\">\n"
    "    <AAFHeader>\n"
    "        <lastmodified>2024-1-2 3:04:05.6 GMT</lastmodified>\n"
    "        <version>{ 0x1, 0x1 }</version>\n"
    "        <generationauid>{a}{b}</generationauid>\n"
    "    </AAFHeader>\n"
    "    <editrate>25/1</editrate>\n"
    "    <starttime>1:00:00:00</starttime>\n"
    "\n"
    "    <META_Track>\n"
    "        <physicaltracknumber>1</physicaltracknumber>\n"
    "        <physicaltrackname>\"\"</physicaltrackname>\n"
    "        <timelinemobslot>\n"
    "            <slotid>0xa</slotid>\n"
    "        <enhancementclip>\n"
    "            <!-- This Enhancement clip does not have any attributes. -->\n"
    "            <enhancement>\n"
    "              <core_attribute_list>\n"
    "                  <id type=\"ID\" value=\"1\"/>\n"
    "                  <created_by type=\"Created by\" value=\"me\"/>\n"
    "              </core_attribute_list>\n"
    "              <custom_attribute_list>\n"
    "                  <attribute type=\"_COMMENT\" value=\"a &amp; b\"/>\n"
    "              </custom_attribute_list>\n"
    "            </enhancement>\n"
    "            <starttime_frames>0x0</starttime_frames>\n"
    "            <endtime_frames>0x30</endtime_frames>\n"
    "            <starttime_24>1:00:00:00</starttime_24>\n"
    "            <endtime_24>1:00:02:00</endtime_24>\n"
    "            <starttime_25>1:00:00:00</starttime_25>\n"
    "            <endtime_25>1:00:01:23</endtime_25>\n"
    "            <starttime_25P>1:00:00:00</starttime_25P>\n"
    "            <endtime_25P>1:00:02:09</endtime_25P>\n"
    "            <starttime_30D>1:00:00:00</starttime_30D>\n"
    "            <endtime_30D>1:00:01:18</endtime_30D>\n"
    "            <starttime_60ND>1:00:00:00</starttime_60ND>\n"
    "            <endtime_60ND>1:00:00:48</endtime_60ND>\n"
    "        </enhancementclip>\n"
    "        </timelinemobslot>\n"
    "        <eventmobslot>\n"
    "            <slotid>0xb</slotid>\n"
    "        <enhancementlocator>\n"
    "            <enhancement>\n"
    "            </enhancement>\n"
    "            <position_frames>0x1e</position_frames>\n"
    "            <position_30D>1:01:00:02</position_30D>\n"
    "        </enhancementlocator>\n"
    "        </eventmobslot>\n"
    "    </META_Track>\n"
    "</InteractiveTimeline>\n";

// Replaces only the first occurrence of from. A pattern that is not found is reported as a
// non-fatal test failure naming the pattern, and the text is returned unchanged, so a mistyped
// edit cannot pass unnoticed as a still-valid document.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  std::string::size_type at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Every call overwrites the same document.xml in the folder with a byte order mark and the
// UTF-16LE text. The document counts as valid only when xmllintErrors returns no text at all.
bool valid(const TempFolder& folder, const std::string& document) {
  std::string path = folder.file("document.xml");
  writeBytes(path, kByteOrderMark + utf16le(document));
  return xmllintErrors(path).empty();
}

}  // namespace

// The complete document must pass first, so each rejected case below differs from a valid document
// only by its own edit.
TEST(TimelineDtd, AcceptsTheOutlineAndRejectsWhatBreaksIt) {
  TempFolder folder;
  EXPECT_TRUE(valid(folder, kCompleteDocument));
  const std::string document = kCompleteDocument;
  // The exact text of the clip's core list. It is reused to build clipAttributes and to put a
  // second core list after the custom list in the last case.
  const std::string coreRows =
      "              <core_attribute_list>\n"
      "                  <id type=\"ID\" value=\"1\"/>\n"
      "                  <created_by type=\"Created by\" value=\"me\"/>\n"
      "              </core_attribute_list>\n";
  // The clip's whole enhancement element. Removing it leaves the clip holding only its time
  // elements.
  const std::string clipAttributes = "            <enhancement>\n" + coreRows +
                                     "              <custom_attribute_list>\n"
                                     "                  <attribute type=\"_COMMENT\" value=\"a &amp; b\"/>\n"
                                     "              </custom_attribute_list>\n"
                                     "            </enhancement>\n";
  // This starts after the indentation of its first line, so removing it leaves those blanks
  // behind. Putting it before the first "<starttime_25>" places the 30D pair ahead of the 25
  // family; "<starttime_25P>" does not match that pattern.
  const std::string pair30D =
      "<starttime_30D>1:00:00:00</starttime_30D>\n            <endtime_30D>1:00:01:18</endtime_30D>\n";
  struct Case {
    const char* what;
    std::string document;
  };
  // Each case makes one change. Where replaced is nested, the inner call removes an element and
  // the outer call inserts it elsewhere, which moves it. For example, starttime_frames ends up
  // just before "</enhancementclip>", after the 60ND pair, and the id row ends up after
  // created_by.
  const Case invalid[] = {
      {"another version", replaced(document, "version=\"1.1\"", "version=\"1.0\"")},
      {"no slotid", replaced(document, "<slotid>0xa</slotid>", "")},
      {"frames after the families",
       replaced(replaced(document, "<starttime_frames>0x0</starttime_frames>", ""), "</enhancementclip>",
                "<starttime_frames>0x0</starttime_frames></enhancementclip>")},
      {"a 30 family before a 25 family",
       replaced(replaced(document, pair30D, ""), "<starttime_25>", pair30D + "<starttime_25>")},
      {"a core row with another label", replaced(document, "type=\"ID\"", "type=\"Id\"")},
      {"core rows out of the map's order",
       replaced(replaced(document, "<id type=\"ID\" value=\"1\"/>", ""), "</core_attribute_list>",
                "<id type=\"ID\" value=\"1\"/></core_attribute_list>")},
      {"an empty custom list", replaced(document, "<attribute type=\"_COMMENT\" value=\"a &amp; b\"/>", "")},
      {"editrate before the header", replaced(replaced(document, "<editrate>25/1</editrate>", ""), "<AAFHeader>",
                                              "<editrate>25/1</editrate><AAFHeader>")},
      {"a root without the header summary",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE InteractiveTimeline SYSTEM \"tavro_1_0.dtd\">\n"
       "<InteractiveTimeline version=\"1.1\">\n</InteractiveTimeline>\n"},
      {"a clip without its enhancement element", replaced(document, clipAttributes, "")},
      {"core rows both before and after the custom rows",
       replaced(document, "</custom_attribute_list>\n", "</custom_attribute_list>\n" + coreRows)},
  };
  // The cases share one file in one folder, so they run one after another, each overwriting the
  // last.
  for (const Case& c : invalid) EXPECT_FALSE(valid(folder, c.document)) << c.what;
}

// What an extraction writes besides the common outline: the attributes of a
// clip's master mob after the clip's own custom attributes, an element
// without times for a clip or marker that lacks them, a locator whose
// attributes gave no enhancement element, and either kind of element on
// either slot.
TEST(TimelineDtd, AcceptsTheLessCommonShapesOfEnhancements) {
  // Each accepted case edits the complete document once and must still validate.
  TempFolder folder;
  const std::string document = kCompleteDocument;
  // A one-row custom list, placed ahead of the core list in the first case, as in a clip whose own
  // custom rows come before its master mob's rows.
  const std::string custom = "<custom_attribute_list><attribute type=\"a\" value=\"b\"/></custom_attribute_list>";
  // A core list holding only the id row, which is enough for a clip's enhancement element.
  const std::string core = "<core_attribute_list><id type=\"ID\" value=\"1\"/></core_attribute_list>";
  // A clip that has an enhancement element but no time elements at all.
  const std::string clipWithoutTimes = "<enhancementclip><enhancement>" + core + "</enhancement></enhancementclip>\n";
  // A locator that has a position but no enhancement element.
  const std::string locatorWithoutEnhancement =
      "<enhancementlocator><position_frames>0x0</position_frames></enhancementlocator>\n";
  struct Case {
    const char* what;
    std::string document;
  };
  // The second case puts a locator right after the timeline slot's slotid and a clip right after
  // the event slot's slotid. The third removes both positions from the locator, leaving only its
  // empty enhancement element.
  const Case accepted[] = {
      {"own custom rows, then the master mob's rows",
       replaced(document, "<enhancement>\n              <core_attribute_list>",
                "<enhancement>\n" + custom + "<core_attribute_list>")},
      {"clips and locators on either slot",
       replaced(replaced(document, "<slotid>0xa</slotid>\n", "<slotid>0xa</slotid>\n" + locatorWithoutEnhancement),
                "<slotid>0xb</slotid>\n", "<slotid>0xb</slotid>\n" + clipWithoutTimes)},
      {"a locator without position", replaced(document,
                                              "<position_frames>0x1e</position_frames>\n"
                                              "            <position_30D>1:01:00:02</position_30D>\n",
                                              "")},
  };
  // Each accepted case also overwrites the same document.xml before it is checked.
  for (const Case& c : accepted) EXPECT_TRUE(valid(folder, c.document)) << c.what;
}
