// The master-mob queries: the identifier list and its index, the numbering
// of master mobs, what the dump commands collect and write, the state a
// query leaves, and the filter's query for every equal identifier.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ComposedAaf.h"
#include "CurrentContext.h"
#include "DescriptionPieces.h"
#include "DocumentCapture.h"
#include "EngineState.h"
#include "EnhancementFilter.h"
#include "ExtractionState.h"
#include "MasterMobQueries.h"
#include "ObjectWalk.h"
#include "PropertyRenderer.h"
#include "TavroAppLog.h"
#include "TextUtils.h"

namespace {

const char kMasterMobComment[] =
    "<!-- This Enhancement clip does not have any attributes. Extracting the Attributes of the MasterMob that "
    "references this Enhancement clip-->\n";

// Master mobs 1, 2 and 3 among the mobs: one with user comments and an
// attribute list, one with an attribute list only, one with user comments
// only; between the first two stands a composition with one clip of the
// first, which carries core attributes only.
std::string mastersDescription() {
  return descriptionOf(
      {"{\"class\": \"MasterMob\", \"Name\": \"Both\", \"UserComments\": " +
           jsonList({taggedValue("Reviewer", "Approved"), taggedValue("Note", "Short & sweet")}) +
           ", \"MobAttributeList\": " +
           jsonList({metaTaggedValue({taggedValue("_META_ID", "MM-1"), taggedValue("_META_META Type", "Graphic")})}) +
           "}",
       "{\"class\": \"CompositionMob\", \"Name\": \"Not a master\", \"Slots\": [{\"class\": \"TimelineMobSlot\", "
       "\"SlotID\": 1, \"EditRate\": \"25/1\", \"Origin\": 0, \"Segment\": {\"class\": \"SourceClip\", "
       "\"DataDefinition\": \"META\", \"Length\": 10, \"SourceID\": 1, \"SourceMobSlotID\": 1, \"StartTime\": 0, "
       "\"ComponentAttributeList\": " +
           jsonList({metaTaggedValue({taggedValue("_META_ID", "CLIP-1")})}) + "}}]}",
       "{\"class\": \"MasterMob\", \"Name\": \"Attributes only\", \"MobAttributeList\": " +
           jsonList({metaTaggedValue({taggedValue("_META_ID", "MM-2")})}) + "}",
       "{\"class\": \"MasterMob\", \"Name\": \"Comments only\", \"UserComments\": " +
           jsonList({taggedValue("Only", "comments")}) + "}"});
}

class MasterMobQueriesTest : public ::testing::Test {
 protected:
  // A fresh extraction state with the master mobs of aaf listed, as every
  // walk lists them before its first query.
  void startQueriesOn(const OpenedAaf& aaf) {
    startExtraction();
    ASSERT_EQ(listMasterMobs(aaf.header(), aaf.dictionary(), 2, document_.get()), 0);
  }

  TempFolder folder_;
  DocumentFile document_;
};

// The text form of a mob's MobID, as the renderer leaves it in ValueBuffer
// for an enhancement clip's source reference.
std::string mobIdText(IAAFObject* mob, IAAFDictionary* dictionary) {
  WalkMode = kWalkEnhancementClip;
  EXPECT_EQ(emitPropertyValue(propertyValue(mob, "MobID"), dictionary, true, 3, nullptr), 0);
  return ansiFromWide(ValueBuffer.text());
}

TEST_F(MasterMobQueriesTest, TheIdentifierListHoldsEveryMasterMobInOrder) {
  ComposedAaf aaf(folder_, "masters", mastersDescription());
  ASSERT_OPENED(aaf);
  std::vector<IAAFSmartPointer<IAAFObject>> mobs = aaf.mobs();
  ASSERT_EQ(mobs.size(), 4u);
  std::vector<std::string> expected;
  for (size_t i : {0, 2, 3}) expected.push_back(mobIdText(mobs[i], aaf.dictionary()));

  startQueriesOn(aaf);
  EXPECT_EQ(MasterMobIdList, expected);
  for (int32_t position : {1, 2, 3}) {
    EXPECT_EQ(masterMobPositionsOf(expected[position - 1]), std::vector<int32_t>{position});
  }
  EXPECT_TRUE(masterMobPositionsOf("{ 1 }").empty());
  EXPECT_EQ(MasterMobIdList[0],
            "{ {0x6,0xa,0x2b,0x34,0x1,0x1,0x1,0x5,0x1,0x1,0xf,0x20}0x13, 0x0, 0x0, 0x0, "
            "{ 0x4c4d5341, 0x4f43, 0x0001, { 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x1 } } }");
  EXPECT_EQ(CurrentMobClass, std::optional<std::string>("MasterMob"));
  EXPECT_EQ(document_.bytes(), "");
}

TEST_F(MasterMobQueriesTest, AFileWithoutMasterMobsGivesNothing) {
  ComposedAaf aaf(folder_, "none", descriptionOf({"{\"class\": \"CompositionMob\", \"Name\": \"Alone\"}"}));
  ASSERT_OPENED(aaf);
  startQueriesOn(aaf);
  for (const char* keyword : {"DumpMasterMobAttributes", "DumpUserComments"}) {
    ASSERT_EQ(runMasterMobCommand(1, keyword, 3, document_.get()), 0);
  }
  EXPECT_TRUE(MasterMobIdList.empty());
  EXPECT_FALSE(CurrentMobClass.has_value());
  EXPECT_EQ(WalkMode, kWalkMob);
  EXPECT_EQ(CoreAttributeCount + CustomAttributeCount, 0);
  EXPECT_EQ(document_.bytes(), "");
}

// Which master mob a dump command acts on, by index, and what it collects
// and writes; the filter's query writes nothing.
TEST_F(MasterMobQueriesTest, DumpCommandsActOnTheNumberedMasterMob) {
  ComposedAaf aaf(folder_, "masters", mastersDescription());
  ASSERT_OPENED(aaf);
  const Entries bothComments = {{"Reviewer", "Approved"}, {"Note", "Short &amp; sweet"}};
  const struct {
    int32_t index;
    const char* keyword;
    bool filterCollecting;
    Entries core;
    Entries custom;
    bool attributeListSeen;
  } cases[] = {
      {0, "DumpMasterMobAttributes", false, {}, {}, false},
      {4, "DumpMasterMobAttributes", false, {}, {}, false},
      {1, "DumpUserComments", false, {}, bothComments, false},
      {1, "DumpMasterMobAttributes", true, {{"_META_ID", "MM-1"}, {"_META_META Type", "Graphic"}}, bothComments, true},
      {2, "DumpMasterMobAttributes", true, {{"_META_ID", "MM-2"}}, {}, true},
      {2, "DumpUserComments", false, {}, {}, false},
      {3, "DumpMasterMobAttributes", false, {}, {{"Only", "comments"}}, false},
      {3, "AnyOtherKeyword", false, {}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + " " + std::to_string(c.index) + (c.filterCollecting ? " collecting" : ""));
    DocumentFile document;
    startQueriesOn(aaf);
    EnhancementElementOpen = true;
    FilterCollecting = c.filterCollecting;
    ASSERT_EQ(runMasterMobCommand(c.index, c.keyword, 3, document.get()), 0);
    EXPECT_EQ(document.bytes(), "");
    EXPECT_EQ(entriesOf(CoreAttributeList), c.core);
    EXPECT_EQ(entriesOf(CustomAttributeList), c.custom);
    EXPECT_FALSE(UserCommentsSeen);
    EXPECT_EQ(AttributeListSeen, c.attributeListSeen);
    EXPECT_EQ(MasterMobIdList.size(), 3u);
  }
}

// Outside the filter the master mob's attributes are written, after the
// comment, with its user comments among the custom attributes; the lists
// are empty afterwards.
TEST_F(MasterMobQueriesTest, TheMasterMobsAttributesAreWrittenAfterTheComment) {
  ComposedAaf aaf(folder_, "masters", mastersDescription());
  ASSERT_OPENED(aaf);
  startQueriesOn(aaf);
  EnhancementElementOpen = true;
  ASSERT_EQ(runMasterMobCommand(1, "DumpMasterMobAttributes", 3, document_.get()), 0);
  EXPECT_EQ(document_.bytes(), utf16le(std::string("      ") + kMasterMobComment +
                                       "    <enhancement>\n"
                                       "        <core_attribute_list>\n"
                                       "            <id type=\"ID\" value=\"MM-1\"/>\n"
                                       "            <type type=\"META Type\" value=\"Graphic\"/>\n"
                                       "        </core_attribute_list>\n"
                                       "        <custom_attribute_list>\n"
                                       "            <attribute type=\"Reviewer\" value=\"Approved\"/>\n"
                                       "            <attribute type=\"Note\" value=\"Short &amp; sweet\"/>\n"
                                       "        </custom_attribute_list>\n"));
  EXPECT_EQ(CoreAttributeCount + CustomAttributeCount, 0);
}

// The user comments that a clip's query collects before the clip's own
// attribute list is read are written with the clip's attributes, although
// the clip's list has no custom attribute of its own, and do not stay
// behind for a later enhancement.
TEST_F(MasterMobQueriesTest, UserCommentsJoinTheClipsOwnAttributes) {
  ComposedAaf aaf(folder_, "masters", mastersDescription());
  ASSERT_OPENED(aaf);
  std::vector<IAAFSmartPointer<IAAFObject>> mobs = aaf.mobs();
  ASSERT_EQ(mobs.size(), 4u);
  IAAFSmartPointer<IAAFObject> clip = objectOf(objectsOf(mobs[1], "Slots").at(0), "Segment");
  startQueriesOn(aaf);
  EnhancementElementOpen = true;
  ASSERT_EQ(runMasterMobCommand(1, "DumpUserComments", 5, document_.get()), 0);
  AttributeListSeen = true;
  ASSERT_EQ(
      emitPropertyValue(propertyValue(clip, "ComponentAttributeList"), aaf.dictionary(), true, 5, document_.get()), 0);
  EXPECT_EQ(document_.bytes(), utf16le("        <enhancement>\n"
                                       "            <core_attribute_list>\n"
                                       "                <id type=\"ID\" value=\"CLIP-1\"/>\n"
                                       "            </core_attribute_list>\n"
                                       "            <custom_attribute_list>\n"
                                       "                <attribute type=\"Reviewer\" value=\"Approved\"/>\n"
                                       "                <attribute type=\"Note\" value=\"Short &amp; sweet\"/>\n"
                                       "            </custom_attribute_list>\n"));
  EXPECT_TRUE(CoreAttributeList.empty());
  EXPECT_TRUE(CustomAttributeList.empty());
}

// A query leaves WalkMode and CurrentMobClass as an enumeration of every
// mob acting on the chosen master mob would: the mob mode when a mob follows
// it, or when none is chosen in a file with mobs; otherwise what the chosen
// mob's reading left. Mobs: master 1, composition, master 2, master 3 (the
// last, whose user comments leave the walk idle); a file with one
// composition and a file without mobs.
TEST_F(MasterMobQueriesTest, AQueryLeavesTheStateOfAnEnumerationOfEveryMob) {
  ComposedAaf masters(folder_, "masters", mastersDescription());
  ComposedAaf noMaster(folder_, "none", descriptionOf({"{\"class\": \"CompositionMob\", \"Name\": \"Alone\"}"}));
  ComposedAaf noMob(folder_, "empty", descriptionOf({}));
  for (const OpenedAaf* aaf : {&masters, &noMaster, &noMob}) ASSERT_OPENED(*aaf);
  const std::optional<std::string> masterMob("MasterMob");
  const struct {
    const char* what;
    const OpenedAaf& aaf;
    int32_t index;
    const char* keyword;
    int32_t walkMode;
    std::optional<std::string> mobClass;
  } cases[] = {
      {"the first, followed by a composition", masters, 1, "DumpMasterMobAttributes", kWalkMob, masterMob},
      {"the second, followed by a master mob", masters, 2, "DumpUserComments", kWalkMob, masterMob},
      {"the last mob", masters, 3, "DumpMasterMobAttributes", kWalkIdle, masterMob},
      {"the last mob, acting on nothing", masters, 3, "AnyOtherKeyword", kWalkMob, masterMob},
      {"none chosen", masters, 0, "DumpMasterMobAttributes", kWalkMob, masterMob},
      {"beyond the last", masters, 4, "DumpUserComments", kWalkMob, masterMob},
      {"no master mob", noMaster, 1, "DumpMasterMobAttributes", kWalkMob, std::nullopt},
      {"no mob", noMob, 1, "DumpMasterMobAttributes", kWalkSequence, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DocumentFile document;
    startQueriesOn(c.aaf);
    FilterCollecting = true;
    WalkMode = kWalkSequence;
    CurrentMobClass.reset();
    ASSERT_EQ(runMasterMobCommand(c.index, c.keyword, 3, document.get()), 0);
    EXPECT_EQ(WalkMode, c.walkMode);
    EXPECT_EQ(CurrentMobClass, c.mobClass);
    EXPECT_FALSE(UserCommentsSeen);
  }
}

// Master mobs whose identifiers read alike: the filter queries each of them
// once, in order; the walk of a clip takes the first. (The writer gives
// every mob its own MobID, so the two texts are made equal after listing.)
// Clip 0 has no attribute list, clip 1 a core attribute of its own.
TEST_F(MasterMobQueriesTest, EqualIdentifiersAreQueriedOnceEachByTheFilterAndFirstByTheWalk) {
  const auto clip = [](const std::string& attributes) {
    return "{\"class\": \"SourceClip\", \"DataDefinition\": \"META\", \"Length\": 10, \"SourceID\": 1, "
           "\"SourceMobSlotID\": 1, \"StartTime\": 0" +
           attributes + "}";
  };
  const auto commentedMaster = [](const std::string& note) {
    return "{\"class\": \"MasterMob\", \"UserComments\": " + jsonList({taggedValue("Note", note)}) + "}";
  };
  const std::string ownList =
      ", \"ComponentAttributeList\": " + jsonList({metaTaggedValue({taggedValue("_META_ID", "CLIP")})});
  ComposedAaf aaf(folder_, "alike",
                  descriptionOf({commentedMaster("first"), commentedMaster("second"),
                                 "{\"class\": \"CompositionMob\", \"Slots\": [{\"class\": \"TimelineMobSlot\", "
                                 "\"SlotID\": 1, \"EditRate\": \"25/1\", \"Origin\": 0, \"Segment\": "
                                 "{\"class\": \"Sequence\", \"DataDefinition\": \"META\", \"Components\": " +
                                     jsonList({clip(""), clip(ownList)}) + "}}]}"}));
  ASSERT_OPENED(aaf);
  std::vector<IAAFSmartPointer<IAAFObject>> clips =
      objectsOf(objectOf(objectsOf(aaf.mobs().at(2), "Slots").at(0), "Segment"), "Components");
  ASSERT_EQ(clips.size(), 2u);
  startQueriesOn(aaf);
  ASSERT_EQ(MasterMobIdList.size(), 2u);
  const std::string first = MasterMobIdList[0];
  ListedMasterMobs.positionsByIdText.erase(MasterMobIdList[1]);
  MasterMobIdList[1] = first;
  ListedMasterMobs.positionsByIdText[first].push_back(2);
  ASSERT_EQ(masterMobPositionsOf(first), (std::vector<int32_t>{1, 2}));

  // Without a core attribute the clip is rejected, and what was collected
  // stays: the user comments of each master mob, once.
  EXPECT_FALSE(enhancementMatchesFilter(clips[0], aaf.dictionary(), 4, document_.get(), false));
  EXPECT_EQ(entriesOf(CustomAttributeList), (Entries{{"Note", "first"}, {"Note", "second"}}));
  EXPECT_EQ(document_.bytes(), "");

  CustomAttributeList.clear();
  FilterCollecting = false;
  gCurrentContext.setbExtractAll();
  WalkMode = kWalkIdle;
  ASSERT_EQ(walkObject(clips[1], aaf.dictionary(), 8, document_.get()), 0);
  const std::string element = fromUtf16le(document_.bytes());
  EXPECT_NE(element.find("<attribute type=\"Note\" value=\"first\"/>"), std::string::npos) << element;
  EXPECT_EQ(element.find("second"), std::string::npos) << element;
}

}  // namespace
