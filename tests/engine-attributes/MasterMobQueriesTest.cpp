// The master-mob queries: the identifier list, the numbering of master mobs,
// what the dump commands collect and write, and queries whose second open of
// the file fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ComposedAaf.h"
#include "DescriptionPieces.h"
#include "DocumentCapture.h"
#include "EngineState.h"
#include "ExtractionState.h"
#include "MasterMobQueries.h"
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

  startExtractionOf(aaf.path());
  ASSERT_EQ(runMasterMobCommand(0, "MakeMobIDList", 2, document_.get()), 0);
  EXPECT_EQ(MasterMobIdList, expected);
  EXPECT_EQ(MasterMobIdList[0],
            "{ {0x6,0xa,0x2b,0x34,0x1,0x1,0x1,0x5,0x1,0x1,0xf,0x20}0x13, 0x0, 0x0, 0x0, "
            "{ 0x4c4d5341, 0x4f43, 0x0001, { 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x0, 0x1 } } }");
  EXPECT_EQ(CurrentMobClass, std::optional<std::string>("MasterMob"));
  EXPECT_EQ(document_.bytes(), "");
}

TEST_F(MasterMobQueriesTest, AFileWithoutMasterMobsGivesNothing) {
  ComposedAaf aaf(folder_, "none", descriptionOf({"{\"class\": \"CompositionMob\", \"Name\": \"Alone\"}"}));
  ASSERT_OPENED(aaf);
  startExtractionOf(aaf.path());
  for (const char* keyword : {"MakeMobIDList", "DumpMasterMobAttributes", "DumpUserComments"}) {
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
    startExtractionOf(aaf.path());
    EnhancementElementOpen = true;
    FilterCollecting = c.filterCollecting;
    DocumentFile document;
    ASSERT_EQ(runMasterMobCommand(c.index, c.keyword, 3, document.get()), 0);
    EXPECT_EQ(document.bytes(), "");
    EXPECT_EQ(entriesOf(CoreAttributeList), c.core);
    EXPECT_EQ(entriesOf(CustomAttributeList), c.custom);
    EXPECT_FALSE(UserCommentsSeen);
    EXPECT_EQ(AttributeListSeen, c.attributeListSeen);
    EXPECT_EQ(CurrentMobClass, std::optional<std::string>("MasterMob"));
    EXPECT_TRUE(MasterMobIdList.empty());
  }
}

// Outside the filter the master mob's attributes are written, after the
// comment, with its user comments among the custom attributes; the lists
// are empty afterwards.
TEST_F(MasterMobQueriesTest, TheMasterMobsAttributesAreWrittenAfterTheComment) {
  ComposedAaf aaf(folder_, "masters", mastersDescription());
  ASSERT_OPENED(aaf);
  startExtractionOf(aaf.path());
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
  startExtractionOf(aaf.path());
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

// A query whose second open fails logs it, yields nothing and lets the
// extraction go on; every later query tries again.
TEST_F(MasterMobQueriesTest, AFailedReopenIsLoggedByStatus) {
  const std::string logPath = folder_.file("queries.log");
  const struct {
    const char* name;
    bool verbose;
    const char* lines;  // %1 stands for the path
  } cases[] = {
      {"removed", true, "An Error Occured while opening the AAF file %1 for read...\nFile %1 not found\n"},
      {"removed", false, "An Error Occured while opening the AAF file %1 for read...\n"},
      {"not-aaf", true,
       "An Error Occured while opening the AAF file %1 for read...\nFile %1 is not an AAF file\n"
       "Returning status 0x8012001d \n"},
      {"not-aaf", false, "An Error Occured while opening the AAF file %1 for read...\nReturning status 0x8012001d \n"},
      {"truncated", true,
       "An Error Occured while opening the AAF file %1 for read...\nOther error opening file %1\n"
       "Returning status 0x80120017 \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.verbose ? " verbose" : ""));
    ComposedAaf aaf(folder_, c.name, mastersDescription());
    ASSERT_OPENED(aaf);
    // The file goes away, or changes, after the extraction opened it.
    const std::string original = readBytes(aaf.path());
    std::remove(aaf.path().c_str());
    if (std::string(c.name) == "not-aaf") writeBytes(aaf.path(), "not an AAF file\n");
    if (std::string(c.name) == "truncated") writeBytes(aaf.path(), original.substr(0, 100));
    startExtractionOf(aaf.path());
    std::remove(logPath.c_str());
    ASSERT_TRUE(gAppLog.openLog(logPath.c_str(), "append"));
    gAppLog.setVerbose(c.verbose);
    WalkMode = kWalkSequence;
    EXPECT_EQ(runMasterMobCommand(0, "MakeMobIDList", 2, document_.get()), 0);
    EXPECT_EQ(runMasterMobCommand(1, "DumpMasterMobAttributes", 3, document_.get()), 0);
    gAppLog.closeLog();

    std::string lines = c.lines;
    for (size_t at; (at = lines.find("%1")) != std::string::npos;) lines.replace(at, 2, aaf.path());
    EXPECT_EQ(readBytes(logPath), lines + lines);
    EXPECT_TRUE(MasterMobIdList.empty());
    EXPECT_EQ(WalkMode, kWalkSequence);
    EXPECT_EQ(CoreAttributeCount + CustomAttributeCount, 0);
    EXPECT_EQ(document_.bytes(), "");
  }
}

}  // namespace
