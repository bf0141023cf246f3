// Attribute values of every form through a whole extraction: values that
// the renderer writes at once (AUIDs, Rationals, TimeStamps) become the
// entries' values and never reach the document where its cursor stands;
// a value that renders no text is empty; text and 32-bit integers are as
// the renderer leaves them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComposedAaf.h"
#include "Compositions.h"
#include "DescriptionPieces.h"
#include "ExtractionCase.h"

namespace {

const char kAuid[] = R"({"type": "AUID", "value": "0a0b0c0d-0e0f-1011-1213-141516171819"})";
const char kAuidText[] = "{ 0x0a0b0c0d, 0x0e0f, 0x1011, {0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19 } }";

std::string typedTaggedValue(const std::string& name, const std::string& value) {
  return "{\"Name\": " + jsonText(name) + ", \"Value\": " + value + "}";
}

// A metadata slot with a "_COMMENT" holding an AUID in its own attribute
// list; on it a clip whose attributes hold values of every form, and a clip
// without attributes whose master mob has a user comment holding an AUID.
std::string description() {
  const std::string clipAttributes = metaAttributes(
      {taggedValue("_META_ID", "ENH-1"), typedTaggedValue("_META_Ratio", R"({"type": "Rational", "value": "30000/1001"})"),
       typedTaggedValue("_META_Stamp", R"({"type": "TimeStamp", "value": "2024-05-06T07:08:09.00"})"),
       typedTaggedValue("_META_Wide", R"({"type": "aafInt64", "value": 4294967296})"),
       typedTaggedValue("_META_Count", "7")},
      {typedTaggedValue("_COMMENT", kAuid), taggedValue("_COMMENT", "plain")});
  const std::string slot =
      "{\"class\": \"TimelineMobSlot\", \"SlotID\": 1, \"SlotName\": \"Clips\", \"PhysicalTrackNumber\": 1, "
      "\"EditRate\": \"25/1\", \"Origin\": 0, \"Segment\": " +
      sequenceOf({clipOf(10, 0, clipAttributes), clipOf(20, 1, "")}) +
      ", \"TimelineMobAttributeList\": " + jsonList({typedTaggedValue("_COMMENT", kAuid)}) + "}";
  return descriptionOf({masterMobOf("Master", jsonList({typedTaggedValue("Key", kAuid)}),
                                    metaAttributes({taggedValue("_META_ID", "MM-1")})),
                        compositionOf("Value forms", {slot})});
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace

TEST(AttributeValueForms, ValuesWrittenAtOnceBecomeTheEntriesValues) {
  ExtractionFolder run;
  ComposedAaf aaf(run.folder(), "value-forms", description());
  ASSERT_OPENED(aaf);

  ExtractionOutcome outcome = run.extract(aaf.path());
  EXPECT_TRUE(outcome.result);
  EXPECT_TRUE(outcome.completed);
  EXPECT_EQ(outcome.validityErrors, "");
  const std::string& document = outcome.document;
  const std::string auidComment = std::string("<attribute type=\"_COMMENT\" value=\"") + kAuidText + "\"/>";
  const std::vector<std::string> rows = {
      "<attribute type=\"_META_Ratio\" value=\"{ 30000/1001 }\"/>",
      "<attribute type=\"_META_Stamp\" value=\"May 6, 2024 7:08:09.00 GMT\"/>",
      "<attribute type=\"_META_Wide\" value=\"\"/>",
      "<attribute type=\"_META_Count\" value=\"0x7\"/>",
      "<attribute type=\"_COMMENT\" value=\"plain\"/>",
      std::string("<attribute type=\"Key\" value=\"") + kAuidText + "\"/>",
  };
  for (const std::string& row : rows) EXPECT_NE(document.find(row), std::string::npos) << row << "\n" << document;
  EXPECT_EQ(occurrences(document, auidComment), 1u) << document;
  // The clip's comment and the master mob's user comment; the slot's
  // attribute list is read for its track name and writes nothing.
  EXPECT_EQ(occurrences(document, kAuidText), 2u) << document;
  EXPECT_EQ(occurrences(document, "30000/1001"), 1u) << document;
  EXPECT_EQ(occurrences(document, "May 6, 2024"), 1u) << document;
}
