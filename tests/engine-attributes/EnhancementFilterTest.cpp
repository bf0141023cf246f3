// The enhancement filter on the clips and markers of a composed file: the
// settings, the master-mob fallback, the order of the tests and the state
// each decision leaves; and the search of a track for a matching clip.
#include <gtest/gtest.h>

#include <optional>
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
#include "TextUtils.h"

namespace {

std::string attributesOf(std::initializer_list<std::string> nested) { return jsonList({metaTaggedValue(nested)}); }

std::string typed(const std::string& type) { return attributesOf({taggedValue("_META_META Type", type)}); }

// A source clip of master mob number sourceMob (0: a zero SourceID), with
// the attribute list given, or none.
std::string clip(int sourceMob, const std::string& attributes) {
  std::string text = "{\"class\": \"SourceClip\", \"DataDefinition\": \"META\", \"Length\": 10, \"SourceID\": " +
                     std::to_string(sourceMob) + ", \"SourceMobSlotID\": " + (sourceMob ? "1" : "0") +
                     ", \"StartTime\": 0";
  if (!attributes.empty()) text += ", \"ComponentAttributeList\": " + attributes;
  return text + "}";
}

std::string marker(const std::string& cls, int position, const std::string& attributes) {
  std::string text =
      "{\"class\": \"" + cls + "\", \"DataDefinition\": \"META\", \"Position\": " + std::to_string(position);
  if (!attributes.empty()) text += ", \"CommentMarkerAttributeList\": " + attributes;
  return text + "}";
}

std::string sequence(std::initializer_list<std::string> components) {
  return "{\"class\": \"Sequence\", \"DataDefinition\": \"META\", \"Length\": 10, \"Components\": " +
         jsonList(components) + "}";
}

std::string timelineSlot(int id, const std::string& segment) {
  return "{\"class\": \"TimelineMobSlot\", \"SlotID\": " + std::to_string(id) +
         ", \"PhysicalTrackNumber\": 1, \"EditRate\": \"25/1\", \"Origin\": 0, \"Segment\": " + segment + "}";
}

std::string eventSlot(int id, const std::string& segment) {
  return "{\"class\": \"EventMobSlot\", \"SlotID\": " + std::to_string(id) +
         ", \"PhysicalTrackNumber\": 1, \"EditRate\": \"25/1\", \"Segment\": " + segment + "}";
}

// The clips of the first slot, in order:
//   0 Graphic / Lower Third   1 graphic (lower case)   2 A&B "q"
//   3 Graphic, no sub-type    4 no attribute list      5 custom attributes only
//   6 zero SourceID, no list  7 an identifier only
// All but clip 6 refer to the master mob, which carries Graphic / Lower
// Third. The markers of the second slot: a comment marker without attribute
// list, a descriptive marker of type Graphic.
std::string filterDescription() {
  const std::string master = "{\"class\": \"MasterMob\", \"Name\": \"Typed master\", \"UserComments\": " +
                             jsonList({taggedValue("Note", "from master")}) + ", \"MobAttributeList\": " +
                             attributesOf({taggedValue("_META_ID", "MM-1"), taggedValue("_META_META Type", "Graphic"),
                                           taggedValue("_META_META Sub-type", "Lower Third")}) +
                             "}";
  const std::string graphicLowerThird =
      attributesOf({taggedValue("_META_META Type", "Graphic"), taggedValue("_META_META Sub-type", "Lower Third")});
  const std::string slots = jsonList({
      timelineSlot(1, sequence({clip(1, graphicLowerThird), clip(1, typed("graphic")), clip(1, typed("A&B \"q\"")),
                                clip(1, typed("Graphic")), clip(1, ""),
                                clip(1, jsonList({taggedValue("_COMMENT", "custom only")})), clip(0, ""),
                                clip(1, attributesOf({taggedValue("_META_ID", "ID only")}))})),
      eventSlot(2, sequence({marker("CommentMarker", 0, ""), marker("DescriptiveMarker", 5, typed("Graphic"))})),
      timelineSlot(3, clip(1, typed("Graphic"))),
      timelineSlot(4, sequence({})),
      timelineSlot(5, sequence({clip(1, typed("Graphic")), clip(1, "")})),
  });
  return descriptionOf({master, "{\"class\": \"CompositionMob\", \"Name\": \"Filtered\", \"Slots\": " + slots + "}"});
}

struct Settings {
  bool extractAll;
  std::string type;
  std::string subType;
};

void useSettings(const Settings& settings) {
  AAFExtractorContext context;
  if (settings.extractAll) context.setbExtractAll();
  std::string type = settings.type;
  std::string subType = settings.subType;
  context.setEnhancementExtraction(type.empty() ? nullptr : &type[0], subType.empty() ? nullptr : &subType[0]);
  gCurrentContext = context;
}

class EnhancementFilterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TempFolder();
    aaf_ = new ComposedAaf(*folder_, "filter", filterDescription());
  }
  static void TearDownTestSuite() {
    delete aaf_;
    delete folder_;
  }

  void SetUp() override {
    ASSERT_OPENED(*aaf_);
    std::vector<IAAFSmartPointer<IAAFObject>> mobs = aaf_->mobs();
    ASSERT_EQ(mobs.size(), 2u);
    slots_ = elementsOf(mobs[1], "Slots");
    ASSERT_EQ(slots_.size(), 5u);
    std::vector<IAAFSmartPointer<IAAFObject>> slotObjects = objectsOf(mobs[1], "Slots");
    clips_ = objectsOf(objectOf(slotObjects[0], "Segment"), "Components");
    markers_ = objectsOf(objectOf(slotObjects[1], "Segment"), "Components");
    ASSERT_EQ(clips_.size(), 8u);
    ASSERT_EQ(markers_.size(), 2u);
  }

  // A fresh extraction state with the master-mob list built.
  void startWith(const Settings& settings) {
    startExtraction();
    useSettings(settings);
    ASSERT_EQ(listMasterMobs(aaf_->header(), aaf_->dictionary(), 2, document_.get()), 0);
  }

  bool matches(const IAAFSmartPointer<IAAFObject>& object) {
    return enhancementMatchesFilter(object, aaf_->dictionary(), 4, document_.get(), false);
  }

  std::vector<bool> decisions(const std::vector<IAAFSmartPointer<IAAFObject>>& objects) {
    std::vector<bool> selected;
    for (const auto& object : objects) selected.push_back(matches(object));
    return selected;
  }

  static TempFolder* folder_;
  static ComposedAaf* aaf_;
  std::vector<IAAFSmartPointer<IAAFPropertyValue>> slots_;
  std::vector<IAAFSmartPointer<IAAFObject>> clips_;
  std::vector<IAAFSmartPointer<IAAFObject>> markers_;
  DocumentFile document_;
};

TempFolder* EnhancementFilterTest::folder_ = nullptr;
ComposedAaf* EnhancementFilterTest::aaf_ = nullptr;

TEST_F(EnhancementFilterTest, EachSettingSelectsItsClipsAndMarkers) {
  const std::vector<bool> everyCoreCarrier = {true, true, true, true, true, true, false, true};
  const struct {
    Settings settings;
    std::vector<bool> clips;
    std::vector<bool> markers;
  } cases[] = {
      {{false, "", ""}, everyCoreCarrier, {false, true}},
      {{true, "Nothing", "Nothing"}, everyCoreCarrier, {false, true}},
      {{false, "", "Lower Third"}, everyCoreCarrier, {false, true}},
      {{false, "Graphic", ""}, {true, false, false, true, true, true, false, false}, {false, true}},
      {{false, "Graphic", "Lower Third"}, {true, false, false, false, true, true, false, false}, {false, false}},
      {{false, "A&amp;B &quot;q&quot;", ""}, {false, false, true, false, false, false, false, false}, {false, false}},
      {{false, "A&B \"q\"", ""}, std::vector<bool>(8, false), {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("extract all " + std::to_string(c.settings.extractAll) + ", type \"" + c.settings.type +
                 "\", sub-type \"" + c.settings.subType + "\"");
    startWith(c.settings);
    EXPECT_EQ(decisions(clips_), c.clips);
    EXPECT_EQ(decisions(markers_), c.markers);
  }
  EXPECT_EQ(document_.bytes(), "");
}

// The master mob stands in for a clip without core attributes of its own;
// a decision leaves the lists empty and the filter silent, a rejection for
// lack of core attributes leaves what was collected.
TEST_F(EnhancementFilterTest, TheMasterMobStandsInForAClipWithoutCoreAttributes) {
  startWith({false, "Graphic", "Lower Third"});
  const bool fallback[] = {false, false, false, false, true, true, true, false};
  for (size_t i = 0; i < clips_.size(); ++i) {
    SCOPED_TRACE("clip " + std::to_string(i));
    const bool selected = matches(clips_[i]);
    EXPECT_EQ(MasterMobFallbackUsed, fallback[i]);
    if (i == 6) {
      // No master mob has a zero identifier: no query ran, nothing was
      // collected.
      EXPECT_FALSE(selected);
      EXPECT_TRUE(CustomAttributeList.empty());
      EXPECT_TRUE(CoreAttributeList.empty());
    } else {
      EXPECT_FALSE(FilterCollecting);
      EXPECT_EQ(CoreAttributeCount + CustomAttributeCount, 0);
    }
  }
}

TEST_F(EnhancementFilterTest, AMarkerWithoutAttributesIsRejectedEvenWithExtractAll) {
  startWith({true, "", ""});
  CoreAttributeList.push_back({wide("_META_ID"), wide("left over")});
  CustomAttributeList.push_back({wide("_COMMENT"), wide("left over")});
  FilterCollecting = true;
  EXPECT_FALSE(matches(markers_[0]));
  EXPECT_FALSE(MasterMobFallbackUsed);
  EXPECT_TRUE(FilterCollecting);
  EXPECT_EQ(CoreAttributeCount, 0);
  EXPECT_EQ(CustomAttributeCount, 1);
  EXPECT_EQ(WalkMode, kWalkEnhancementClip);
}

TEST_F(EnhancementFilterTest, ATrackMatchesAtItsFirstPassingComponent) {
  const struct {
    const char* what;
    size_t slot;
    const char* type;
    bool matched;
    // The mode a track left without consulting the filter; the filter's
    // own mode otherwise.
    std::optional<int32_t> walkMode;
  } cases[] = {
      {"a lone source clip", 2, "", false, kWalkFiller},
      {"an empty sequence", 3, "", false, kWalkSequence},
      {"no passing clip", 0, "Nothing", false, std::nullopt},
      {"the second marker passes", 1, "Graphic", true, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    startWith({false, c.type, ""});
    MasterMobFallbackUsed = true;  // every filter call clears it
    EXPECT_EQ(trackHasMatchingClips(slots_[c.slot], aaf_->dictionary(), 4, document_.get()), c.matched);
    EXPECT_EQ(MasterMobFallbackUsed, c.walkMode.has_value());
    if (c.walkMode) {
      EXPECT_EQ(WalkMode, *c.walkMode);
    }
  }
}

TEST_F(EnhancementFilterTest, ComponentsAfterThePassingOneAreNotExamined) {
  startWith({false, "Graphic", ""});
  // The second clip, without attributes, would turn to its master mob.
  EXPECT_TRUE(trackHasMatchingClips(slots_[4], aaf_->dictionary(), 4, document_.get()));
  EXPECT_FALSE(MasterMobFallbackUsed);
}

}  // namespace
