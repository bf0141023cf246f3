// The master-mob fallback on a file of the shared fixtures, written by an
// independent AAF library: clips without attributes of their own, or with
// custom ones only, against master mobs with and without attribute lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CurrentContext.h"
#include "DocumentCapture.h"
#include "EngineState.h"
#include "EnhancementFilter.h"
#include "ExtractionState.h"
#include "MasterMobQueries.h"
#include "OpenedAaf.h"
#include "PropertyNavigation.h"
#include "SharedFiles.h"

namespace {

// Path of the shared fixture, relative to the shared files. The same text goes to
// REQUIRE_SHARED_FILE and to sharedFile, so the two cannot disagree.
const char kFixture[] = "aaf-fixtures/master_mob_attributes.aaf";

// Every test here starts from the fixture opened and a fresh extraction state in which the master
// mobs are already listed, as a walk lists them before its first query.
class SharedFixtureTest : public ::testing::Test {
 protected:
  // startExtraction comes before listMasterMobs so the listing fills an empty MasterMobIdList. The
  // count of three holds up the fixed master-mob index that the dump test below uses.
  void SetUp() override {
    REQUIRE_SHARED_FILE(kFixture);
    aaf_ = std::make_unique<OpenedAaf>(sharedFile(kFixture));
    ASSERT_OPENED(*aaf_);
    startExtraction();
    ASSERT_EQ(listMasterMobs(aaf_->header(), aaf_->dictionary(), 2, document_.get()), 0);
    ASSERT_EQ(MasterMobIdList.size(), 3u);
  }

  std::unique_ptr<OpenedAaf> aaf_;
  DocumentFile document_;
};

// The clips of the sequence in the fourth mob go through the filter under four type and sub-type
// settings. The test records both the verdict on each clip and whether the master mob was
// consulted for it.
TEST_F(SharedFixtureTest, TheFilterTurnsToTheMasterMobOfAClipWithoutCoreAttributes) {
  std::vector<IAAFSmartPointer<IAAFObject>> mobs = aaf_->mobs();
  ASSERT_EQ(mobs.size(), 4u);
  // Clips are taken from the Components of the Segment of the fourth mob's first slot, in file
  // order.
  const auto clips = objectsOf(objectOf(objectsOf(mobs[3], "Slots").at(0), "Segment"), "Components");
  ASSERT_EQ(clips.size(), 4u);
  const struct {
    const char* type;
    const char* subType;
    std::vector<bool> selected;
  } cases[] = {
      {"", "", {true, false, true, false}},
      {"Graphic", "Still", {true, false, false, false}},
      {"Link", "Page", {false, false, true, false}},
      {"Link", "URL", {false, false, false, false}},
  };
  // The fallback pattern is the same under every setting: clips 0, 1 and 3 turn to their master
  // mob and clip 2 is judged without it. So whether the fallback happens depends on the clip, not
  // on the filter.
  const std::vector<bool> fallback = {true, true, false, true};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " / " + c.subType);
    std::string type = c.type;
    std::string subType = c.subType;
    // The context is rebuilt for each case so that a setting from the previous case cannot carry
    // over. setEnhancementExtraction takes non-const char pointers, hence the copies into local
    // strings. For the empty case, &type[0] points at the terminating null.
    gCurrentContext = AAFExtractorContext();
    gCurrentContext.setEnhancementExtraction(&type[0], &subType[0]);
    std::vector<bool> selected;
    std::vector<bool> fellBack;
    for (const auto& clip : clips) {
      selected.push_back(enhancementMatchesFilter(clip, aaf_->dictionary(), 4, document_.get(), false));
      // MasterMobFallbackUsed is read right after each query because the next query sets it again.
      fellBack.push_back(MasterMobFallbackUsed);
    }
    // Worked example: with "Graphic" / "Still" only clip 0 is selected, while with empty settings
    // clips 0 and 2 are. "Link" / "URL" matches no clip at all.
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(fellBack, fallback);
  }
  // Filter queries write nothing, even when they fall back to a master mob.
  EXPECT_EQ(document_.bytes(), "");
}

// Index 1 is the first listed master mob. At depth 3, the comment line is indented six spaces and
// the enhancement element four. Inside the custom list, the master mob's user comments (Source,
// Rights) come before the custom entries of its attribute list.
TEST_F(SharedFixtureTest, AMasterMobsAttributesAreWrittenWithItsUserComments) {
  EnhancementElementOpen = true;
  ASSERT_EQ(runMasterMobCommand(1, "DumpMasterMobAttributes", 3, document_.get()), 0);
  EXPECT_EQ(document_.bytes(),
            utf16le("      <!-- This Enhancement clip does not have any attributes. Extracting the Attributes of the "
                    "MasterMob that references this Enhancement clip-->\n"
                    "    <enhancement>\n"
                    "        <core_attribute_list>\n"
                    "            <id type=\"ID\" value=\"MM-0001\"/>\n"
                    "            <name type=\"META Name\" value=\"Archive still\"/>\n"
                    "            <type type=\"META Type\" value=\"Graphic\"/>\n"
                    "            <sub-type type=\"META Sub-type\" value=\"Still\"/>\n"
                    "            <MIME-type type=\"MIME Type\" value=\"image/jpeg\"/>\n"
                    "            <locator type=\"File Location\" value=\"file:///archive/still_0012.jpg\"/>\n"
                    "        </core_attribute_list>\n"
                    "        <custom_attribute_list>\n"
                    "            <attribute type=\"Source\" value=\"Archive tape 12\"/>\n"
                    "            <attribute type=\"Rights\" value=\"Cleared until 2026\"/>\n"
                    "            <attribute type=\"_META_Archive\" value=\"Tape 12\"/>\n"
                    "            <attribute type=\"_COMMENT\" value=\"Attributes kept on the master mob\"/>\n"
                    "        </custom_attribute_list>\n"));
}

}  // namespace
