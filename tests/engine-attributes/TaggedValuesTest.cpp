// The tagged-value collectors, on attribute lists of a composed file: which
// tagged values are kept, as core or custom entries, and where a reading
// stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AttributeLists.h"
#include "ComposedAaf.h"
#include "DescriptionPieces.h"
#include "DocumentCapture.h"
#include "EngineState.h"
#include "ExtractionState.h"
#include "TaggedValues.h"
#include "TextUtils.h"

namespace {

// A composition whose "MobAttributeList" holds the given tagged values.
std::string holderOf(const std::vector<std::string>& taggedValues) {
  // A single composition mob holds the list, matching the one mob that attributeList expects to
  // find.
  return descriptionOf(
      {"{\"class\": \"CompositionMob\", \"Name\": \"Holder\", \"MobAttributeList\": " + jsonList(taggedValues) + "}"});
}

class TaggedValuesTest : public ::testing::Test {
 protected:
  // The tagged values of the holder's attribute list, in the composed file.
  std::vector<IAAFSmartPointer<IAAFObject>> attributeList(const ComposedAaf& aaf) {
    // Each call begins from a fresh extraction state, so entries and flags from an earlier reading
    // do not leak into the next.
    startExtraction();
    std::vector<IAAFSmartPointer<IAAFObject>> mobs = aaf.mobs();
    EXPECT_EQ(mobs.size(), 1u);
    // An EXPECT is used here because the helper returns a value. When no mob is found, an empty
    // list comes back, so the caller's size assertions fail instead of indexing out of range.
    return mobs.empty() ? std::vector<IAAFSmartPointer<IAAFObject>>() : objectsOf(mobs[0], "MobAttributeList");
  }

  TempFolder folder_;
  DocumentFile document_;
};

// The outer collector over a whole attribute list, as the renderer runs it:
// comments at both levels, the first value of each "_META_" name, custom
// "_META_" names, and the tagged values that are not kept.
TEST_F(TaggedValuesTest, AnAttributeListGivesCoreAndCustomEntries) {
  // Worked trace: the first "_META_ID" ("first") becomes core and the second is dropped. The first
  // "_META_Project" becomes custom and the second is dropped. "_META_", "_meta_ID", "Other" and
  // "Ignored" are not kept. The outer "_comment" is stored as "_COMMENT", but the nested
  // "_comment" keeps its case. Values are escaped: < > & " become entities.
  ComposedAaf aaf(
      folder_, "list",
      holderOf({taggedValue("_comment", "outer <c>"),
                metaTaggedValue({taggedValue("_META_Created by", "jsmith"), taggedValue("_META_ID", "first"),
                                 taggedValue("_META_ID", "second"), taggedValue("_COMMENT", "c1"),
                                 taggedValue("_comment", "c2"), taggedValue("_META_", "alone"),
                                 taggedValue("_meta_ID", "lower"), taggedValue("Other", "x"),
                                 taggedValue("_META_Project", "News & Views"), taggedValue("_META_Project", "again")}),
                taggedValue("Ignored", "y"), taggedValue("_COMMENT", "after \"it\"")}));
  ASSERT_OPENED(aaf);
  // Outer tagged values are collected one call each, in list order, as the renderer does.
  for (const auto& taggedValueObject : attributeList(aaf)) {
    ASSERT_EQ(collectNestedTaggedValues(taggedValueObject, aaf.dictionary(), 3, document_.get()), 0);
  }
  EXPECT_EQ(entriesOf(CoreAttributeList), (Entries{{"_META_Created by", "jsmith"}, {"_META_ID", "first"}}));
  EXPECT_EQ(entriesOf(CustomAttributeList), (Entries{{"_COMMENT", "outer &lt;c&gt;"},
                                                     {"_COMMENT", "c1"},
                                                     {"_comment", "c2"},
                                                     {"_META_Project", "News &amp; Views"},
                                                     {"_COMMENT", "after &quot;it&quot;"}}));
  // After the list is read, the nested flag stays set, AttributeListSeen is set, and the array
  // depth is back to 0.
  EXPECT_TRUE(InNestedTaggedValues);
  EXPECT_TRUE(AttributeListSeen);
  EXPECT_EQ(TaggedValueArrayDepth, 0);

  DocumentFile lists;
  // At depth 4 the list tags are indented ten spaces and the entries fourteen. Core entries are
  // written with "id" before "created_by", although they were collected the other way round. The
  // element name and the type come from the text after "_META_": "Created by" gives created_by.
  ASSERT_EQ(writeAttributeLists(4, lists.get()), 0);
  EXPECT_EQ(lists.bytes(), utf16le("          <core_attribute_list>\n"
                                   "              <id type=\"ID\" value=\"first\"/>\n"
                                   "              <created_by type=\"Created by\" value=\"jsmith\"/>\n"
                                   "          </core_attribute_list>\n"
                                   "          <custom_attribute_list>\n"
                                   "              <attribute type=\"_COMMENT\" value=\"outer &lt;c&gt;\"/>\n"
                                   "              <attribute type=\"_COMMENT\" value=\"c1\"/>\n"
                                   "              <attribute type=\"_comment\" value=\"c2\"/>\n"
                                   "              <attribute type=\"_META_Project\" value=\"News &amp; Views\"/>\n"
                                   "              <attribute type=\"_COMMENT\" value=\"after &quot;it&quot;\"/>\n"
                                   "          </custom_attribute_list>\n"));
}

// A nested tagged value that is not kept ends its reading at the name: the
// value is never rendered and the mode stays tagged value.
TEST_F(TaggedValuesTest, ANestedTaggedValueNotKeptStopsAtItsName) {
  // These three names are near misses of the "_META_" prefix: nothing after it, lower case, and no
  // leading underscore. Only the exact "_META_ID" is kept.
  ComposedAaf aaf(
      folder_, "nested",
      holderOf({metaTaggedValue({taggedValue("_META_", "alone"), taggedValue("_meta_ID", "lower"),
                                 taggedValue("META_ID", "no underscore"), taggedValue("_META_ID", "kept")})}));
  ASSERT_OPENED(aaf);
  std::vector<IAAFSmartPointer<IAAFObject>> list = attributeList(aaf);
  ASSERT_EQ(list.size(), 1u);
  // The nested values sit under the outer value's "TaggedValueAttributeList".
  std::vector<IAAFSmartPointer<IAAFObject>> nested = objectsOf(list[0], "TaggedValueAttributeList");
  ASSERT_EQ(nested.size(), 4u);
  const char* ignoredNames[] = {"_META_", "_meta_ID", "META_ID"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(collectTaggedValue(nested[i], aaf.dictionary(), 4, document_.get()), 0);
    // For a name that is not kept, the mode stays tagged value and ValueBuffer still holds the
    // name, showing that the value was never rendered.
    EXPECT_EQ(WalkMode, kWalkTaggedValue) << ignoredNames[i];
    EXPECT_EQ(valueBufferText(), ignoredNames[i]);
  }
  // None of the three rejected names is counted as core or custom.
  EXPECT_EQ(CoreAttributeCount + CustomAttributeCount, 0);
  ASSERT_EQ(collectTaggedValue(nested[3], aaf.dictionary(), 4, document_.get()), 0);
  // Reading a kept value leaves the walk idle.
  EXPECT_EQ(WalkMode, kWalkIdle);
  EXPECT_EQ(entriesOf(CoreAttributeList), (Entries{{"_META_ID", "kept"}}));
}

// One outer tagged value at a time, under the flags the reading of a slot
// name and of user comments set.
TEST_F(TaggedValuesTest, OuterTaggedValuesByNameAndFlags) {
  // 1500 '<' characters escape to 1500 "&lt;", that is 6000 characters. The whole escaped value
  // must survive, both as the entry and in ValueBuffer.
  const std::string longComment(1500, '<');
  std::string escapedLongComment;
  for (size_t i = 0; i < longComment.size(); ++i) escapedLongComment += "&lt;";
  // Each case sets the two flags before the reading and gives the expected custom entries, the
  // mode left behind and ValueBuffer's text.
  const struct {
    std::string name;
    std::string value;
    bool slotNameSeen;
    bool userCommentsSeen;
    Entries custom;
    int32_t walkMode;
    std::string valueBuffer;
  } cases[] = {
      {"_comment", "v", false, false, {{"_COMMENT", "v"}}, kWalkIdle, "v"},
      {"_COMMENT", longComment, false, false, {{"_COMMENT", escapedLongComment}}, kWalkIdle, escapedLongComment},
      {"Other", "v", false, false, {}, kWalkTaggedValue, "Other"},
      {"_TRACK_NAME", "Q&A", false, false, {}, kWalkTaggedValue, "_TRACK_NAME"},
      {"_track_name", "Q&A <1>", true, false, {}, kWalkIdle, "Q&A <1>"},
      {"Reviewer", "ok & fine", false, true, {{"Reviewer", "ok &amp; fine"}}, kWalkIdle, "ok &amp; fine"},
      {"_comment", "c", false, true, {{"_COMMENT", "c"}}, kWalkIdle, "c"},
      {"_META", "", false, false, {}, kWalkIdle, "_META"},
  };
  // All cases go into one holder in order, so list entry i belongs to cases[i].
  std::vector<std::string> taggedValues;
  for (const auto& c : cases) taggedValues.push_back(taggedValue(c.name, c.value));
  ComposedAaf aaf(folder_, "outer", holderOf(taggedValues));
  ASSERT_OPENED(aaf);
  const std::vector<IAAFSmartPointer<IAAFObject>> list = attributeList(aaf);
  ASSERT_EQ(list.size(), taggedValues.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    // The flags are set after startExtraction, so every case starts from a fresh state plus only
    // its own flags.
    startExtraction();
    SlotNameSeen = c.slotNameSeen;
    UserCommentsSeen = c.userCommentsSeen;
    ASSERT_EQ(collectNestedTaggedValues(list[i], aaf.dictionary(), 3, document_.get()), 0);
    EXPECT_EQ(entriesOf(CustomAttributeList), c.custom);
    // No outer tagged value produces a core entry in any of these cases.
    EXPECT_TRUE(CoreAttributeList.empty());
    EXPECT_EQ(WalkMode, c.walkMode);
    EXPECT_EQ(valueBufferText(), c.valueBuffer);
  }
}

}  // namespace
