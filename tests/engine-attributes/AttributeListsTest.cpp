// Writing the attribute lists, the escaping of collected texts, and the
// counts that always follow their lists.
#include <gtest/gtest.h>

#include <string>

#include "AttributeLists.h"
#include "DocumentCapture.h"
#include "EngineState.h"
#include "ExtractionState.h"
#include "TestFiles.h"
#include "TextUtils.h"

namespace {

class AttributeListsTest : public ::testing::Test {
 protected:
  // The attribute lists are global, so each test starts from the reset state rather than from what
  // an earlier test collected.
  void SetUp() override { resetExtractionState(); }

  static void addCore(const std::string& name, const std::string& value) {
    CoreAttributeList.push_back({wide(name), wide(value)});
  }
  static void addCustom(const std::string& name, const std::string& value) {
    CustomAttributeList.push_back({wide(name), wide(value)});
  }
  // The engine's return of 0 is checked, and the bytes are the UTF-16LE text the expectations
  // build with utf16le.
  static std::string written(int indent) {
    DocumentFile document;
    EXPECT_EQ(writeAttributeLists(indent, document.get()), 0);
    return document.bytes();
  }
};

TEST_F(AttributeListsTest, EscapingReplacesEachUnitOnce) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"a&b<c>d'e\"f", "a&amp;b&lt;c&gt;d&apos;e&quot;f"},
      {"&amp;", "&amp;amp;"},
      {"Caf\xC3\xA9 \xE2\x80\x93 &", "Caf\xC3\xA9 \xE2\x80\x93 &amp;"},
  };
  // Each case runs twice: once from a separate text and once from the buffer's own text, where
  // source and destination are the same. "&amp;" turning into "&amp;amp;" shows that existing
  // entities are not recognised.
  for (const auto& c : cases) {
    escapeIntoValueBuffer(wide(c.text).c_str());
    EXPECT_EQ(valueBufferText(), c.escaped) << c.text;
    // The text may be the buffer's own.
    ValueBuffer.assign(wide(c.text).c_str());
    escapeIntoValueBuffer(ValueBuffer.text());
    EXPECT_EQ(valueBufferText(), c.escaped) << c.text;
  }
}

TEST_F(AttributeListsTest, EscapedTextLongerThanTheFirstRoomIsKeptWhole) {
  // 1000 quotes become 1000 six-character entities, 6000 characters in all, so the buffer must
  // grow while it escapes.
  ValueBuffer.assign(wide(std::string(1000, '"')).c_str());
  escapeIntoValueBuffer(ValueBuffer.text());
  std::string expected;
  for (int i = 0; i < 1000; ++i) expected += "&quot;";
  EXPECT_EQ(valueBufferText(), expected);
}

TEST_F(AttributeListsTest, CoreRowsFollowTheMapAndCustomRowsTheCollection) {
  // Core rows are inserted as Created by, Modified from, ID, but written in the map's order with
  // the "_META_" prefix dropped from the label. Custom rows keep their order, duplicates and full
  // names.
  addCore("_META_Created by", "jsmith");
  addCore("_META_Modified from", "ENH-0");
  addCore("_META_ID", "ENH-1");
  addCustom("_META_Project", "News &amp; Views");
  addCustom("_COMMENT", "first");
  addCustom("say \"hi\" & <go>", "x");
  addCustom("_COMMENT", "second");
  // Names are escaped when written, but values are not: "News &amp; Views" comes out as given.
  // Indent 2 puts the list tags at 6 spaces and the rows 4 deeper; indent 0 gives 2 and 6.
  EXPECT_EQ(written(2), utf16le("      <core_attribute_list>\n"
                                "          <id type=\"ID\" value=\"ENH-1\"/>\n"
                                "          <created_by type=\"Created by\" value=\"jsmith\"/>\n"
                                "          <modified_from type=\"Modified from\" value=\"ENH-0\"/>\n"
                                "      </core_attribute_list>\n"
                                "      <custom_attribute_list>\n"
                                "          <attribute type=\"_META_Project\" value=\"News &amp; Views\"/>\n"
                                "          <attribute type=\"_COMMENT\" value=\"first\"/>\n"
                                "          <attribute type=\"say &quot;hi&quot; &amp; &lt;go&gt;\" value=\"x\"/>\n"
                                "          <attribute type=\"_COMMENT\" value=\"second\"/>\n"
                                "      </custom_attribute_list>\n"));
}

TEST_F(AttributeListsTest, EveryFilledRowOfTheMapHasItsElementAndLabel) {
  const char* names[] = {"_META_Modified from", "_META_Modified on",        "_META_Modified by",   "_META_Created on",
                         "_META_Created by",    "_META_Native Application", "_META_File Location", "_META_MIME Type",
                         "_META_META Sub-type", "_META_META Type",          "_META_META Name",     "_META_ID"};
  // The twelve names go in reverse of the written order, so the output order comes only from the
  // map.
  for (const char* name : names) addCore(name, "v");
  EXPECT_EQ(written(0), utf16le("  <core_attribute_list>\n"
                                "      <id type=\"ID\" value=\"v\"/>\n"
                                "      <name type=\"META Name\" value=\"v\"/>\n"
                                "      <type type=\"META Type\" value=\"v\"/>\n"
                                "      <sub-type type=\"META Sub-type\" value=\"v\"/>\n"
                                "      <MIME-type type=\"MIME Type\" value=\"v\"/>\n"
                                "      <locator type=\"File Location\" value=\"v\"/>\n"
                                "      <native type=\"Native Application\" value=\"v\"/>\n"
                                "      <created_by type=\"Created by\" value=\"v\"/>\n"
                                "      <created_on type=\"Created on\" value=\"v\"/>\n"
                                "      <modified_by type=\"Modified by\" value=\"v\"/>\n"
                                "      <modified_on type=\"Modified on\" value=\"v\"/>\n"
                                "      <modified_from type=\"Modified from\" value=\"v\"/>\n"
                                "  </core_attribute_list>\n"));
}

TEST_F(AttributeListsTest, AnEmptyListWritesNoElement) {
  // With both lists empty nothing is written, and with only custom rows the core element is left
  // out.
  EXPECT_EQ(written(2), "");
  addCustom("_COMMENT", "only custom");
  EXPECT_EQ(written(1), utf16le("    <custom_attribute_list>\n"
                                "        <attribute type=\"_COMMENT\" value=\"only custom\"/>\n"
                                "    </custom_attribute_list>\n"));
}

// A count is the length of its list: setting it to zero, as every new
// tagged-value array does, loses no entry, and emptying the lists brings it
// back to zero.
TEST_F(AttributeListsTest, CountsFollowTheirLists) {
  addCustom("Reviewer", "Approved");
  addCore("_META_ID", "ENH-1");
  EXPECT_EQ(CustomAttributeCount, 1);
  EXPECT_EQ(CoreAttributeCount, 1);

  // After both counts are set to zero, one custom row makes CustomAttributeCount 2 and
  // CoreAttributeCount still reads 1. Each count therefore reads its list's length and is not a
  // running total.
  CoreAttributeCount = 0;
  CustomAttributeCount = 0;
  addCustom("_COMMENT", "after the reset");
  EXPECT_EQ(CustomAttributeCount, 2);
  EXPECT_EQ(CoreAttributeCount, 1);
  EXPECT_EQ(written(0), utf16le("  <core_attribute_list>\n"
                                "      <id type=\"ID\" value=\"ENH-1\"/>\n"
                                "  </core_attribute_list>\n"
                                "  <custom_attribute_list>\n"
                                "      <attribute type=\"Reviewer\" value=\"Approved\"/>\n"
                                "      <attribute type=\"_COMMENT\" value=\"after the reset\"/>\n"
                                "  </custom_attribute_list>\n"));

  // Clearing empties both lists, and the counts follow them to zero.
  clearAttributeLists();
  EXPECT_TRUE(CoreAttributeList.empty());
  EXPECT_TRUE(CustomAttributeList.empty());
  EXPECT_EQ(CoreAttributeCount + CustomAttributeCount, 0);
  EXPECT_EQ(written(0), "");
}

}  // namespace
