// Arrays of objects: the slots of a composition go whole to the metadata
// track writer in the writing walk and are walked one by one in the
// collecting pass; an attribute list's tagged values go to the collectors,
// and the end of an outer list with a nested one writes the collected lists
// inside the open enhancement element.
#include <memory>

#include "ComposedAaf.h"
#include "DocumentCapture.h"
#include "EngineTest.h"
#include "PropertyRenderer.h"
#include "RenderFixture.h"

namespace {

const char kAttributeListFile[] = R"({"Mobs": [{"class": "CompositionMob", "Name": "Attributes",
  "MobAttributeList": [
    {"class": "TaggedValue", "Name": "_COMMENT", "Value": "c1"},
    {"class": "TaggedValue", "Name": "_META", "Value": "",
     "TaggedValueAttributeList": [
       {"class": "TaggedValue", "Name": "_META_META Type", "Value": "T&1"},
       {"class": "TaggedValue", "Name": "_META_ID", "Value": "id1"}]}]}]})";

// The enhancement element opened at level 3 and the lists written by the
// end of the outer list rendered at level 4.
const char kEnhancementAtLevelThree[] = "      <enhancement>\n";
const char kListsAtLevelFour[] =
    "          <core_attribute_list>\n"
    "              <id type=\"ID\" value=\"id1\"/>\n"
    "              <type type=\"META Type\" value=\"T&amp;1\"/>\n"
    "          </core_attribute_list>\n"
    "          <custom_attribute_list>\n"
    "              <attribute type=\"_COMMENT\" value=\"c1\"/>\n"
    "          </custom_attribute_list>\n";

class AttributeListRendering : public EngineTest {
 protected:
  static void SetUpTestSuite() { file_ = std::make_unique<ComposedAaf>(kAttributeListFile); }
  static void TearDownTestSuite() { file_.reset(); }

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(file_->opened());
  }

  // The composition's attribute list rendered at level 4 in enhancement clip
  // mode, as the walk of a clip renders its own list.
  std::string renderList() {
    WalkMode = kWalkEnhancementClip;
    const IAAFSmartPointer<IAAFPropertyValue> list = propertyValue(file_->mobs().at(0), "MobAttributeList");
    return captureDocument([&](FILE* out) { status_ = emitPropertyValue(list, file_->dictionary(), true, 4, out); });
  }

  void expectFlagsClearAndListsEmpty() {
    EXPECT_FALSE(InTaggedValueArray);
    EXPECT_FALSE(InNestedTaggedValues);
    EXPECT_FALSE(AttributeListSeen);
    EXPECT_TRUE(CoreAttributeList.empty());
    EXPECT_TRUE(CustomAttributeList.empty());
  }

  HRESULT status_ = 0;
  static std::unique_ptr<ComposedAaf> file_;
};

std::unique_ptr<ComposedAaf> AttributeListRendering::file_;

TEST_F(AttributeListRendering, NestedListOpensEnhancementAndOuterEndWritesTheLists) {
  EnhancementElementOpen = true;
  EXPECT_EQ(renderList(), std::string(kEnhancementAtLevelThree) + kListsAtLevelFour);
  EXPECT_EQ(status_, 0);
  EXPECT_TRUE(EnhancementTagOpen);
  expectFlagsClearAndListsEmpty();
}

TEST_F(AttributeListRendering, EnhancementAlreadyOpenIsNotOpenedAgain) {
  EnhancementElementOpen = true;
  EnhancementTagOpen = true;
  EXPECT_EQ(renderList(), kListsAtLevelFour);
}

TEST_F(AttributeListRendering, OutsideAnEnhancementElementNothingIsWritten) {
  // A "_META" in a list that belongs to no enhancement (a track's list, for
  // one) would otherwise leave an enhancement element that nothing closes.
  EXPECT_EQ(renderList(), "");
  EXPECT_EQ(status_, 0);
  EXPECT_FALSE(EnhancementTagOpen);
  expectFlagsClearAndListsEmpty();
}

TEST_F(AttributeListRendering, FilterCollectingCollectsSilentlyAndKeepsTheLists) {
  EnhancementElementOpen = true;
  FilterCollecting = true;
  EXPECT_EQ(renderList(), "");
  EXPECT_FALSE(InTaggedValueArray);
  EXPECT_FALSE(InNestedTaggedValues);
  EXPECT_EQ(CoreAttributeList.size(), 2u);
  EXPECT_EQ(CustomAttributeList.size(), 1u);
}

TEST_F(AttributeListRendering, CollectingPassWritesNothingAndEmptiesTheLists) {
  EnhancementElementOpen = true;
  InCollectingPass = true;
  EXPECT_EQ(renderList(), "");
  EXPECT_FALSE(EnhancementTagOpen);
  expectFlagsClearAndListsEmpty();
}

TEST_F(RenderTest, SlotArrayGoesWholeToTheTrackWriter) {
  EXPECT_EQ(render(slots(), kWalkSlot, true, 3),
            "\n"
            "    <META_Track>\n"
            "        <physicaltracknumber>1</physicaltracknumber>\n"
            "        <physicaltrackname>Q&amp;A</physicaltrackname>\n"
            "        <timelinemobslot>\n"
            "            <slotid>0xa</slotid>\n"
            "        </timelinemobslot>\n"
            "    </META_Track>\n");
  EXPECT_EQ(status_, 0);
}

TEST_F(RenderTest, SlotArrayIsWalkedSlotBySlotInTheCollectingPass) {
  InCollectingPass = true;
  EXPECT_EQ(render(slots(), kWalkSlot, true, 3), "");
  EXPECT_EQ(status_, 0);
  ASSERT_TRUE(EditRateText);
  EXPECT_EQ(*EditRateText, "25/1");
}

}  // namespace
