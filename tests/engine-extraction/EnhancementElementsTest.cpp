// Enhancement clips and locators through whole extractions, compared byte
// for byte with golden documents and with their logs; and the attribute list
// that a clip holds until its "SourceID" is read, on a stand-in that presents
// the clip's properties in that order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChosenProperties.h"
#include "ComposedAaf.h"
#include "Compositions.h"
#include "DescriptionPieces.h"
#include "DocumentCapture.h"
#include "EngineState.h"
#include "ExtractionCase.h"
#include "ExtractionState.h"
#include "MasterMobQueries.h"
#include "ObjectWalk.h"

namespace {

std::string typedAttributes(const std::string& id, const std::string& type) {
  return metaAttributes({taggedValue("_META_ID", id), taggedValue("_META_META Type", type)});
}

// The main road: a 25 fps timecode track starting at 10:02:03:04; on the
// metadata track a filler of 50, a clip of 100 with attributes of its own and
// a master mob with a user comment, a clip rejected after its master mob was
// consulted, a clip that takes its master mob's attributes, and a clip whose
// SourceID names no master mob; on the event track a marker at 30.
std::string mainRoadDescription() {
  return descriptionOf({
      masterMobOf("Guest master", jsonList({taggedValue("Reviewer", "Approved")}), ""),
      masterMobOf("Archive master", jsonList({taggedValue("Source", "Tape 12")}),
                  metaAttributes({taggedValue("_META_ID", "MM-1"), taggedValue("_META_META Type", "Graphic")},
                                 {taggedValue("_COMMENT", "Kept on the master mob")})),
      masterMobOf("Draft master", jsonList({taggedValue("Status", "Draft")}), ""),
      compositionOf(
          "Enhancements",
          {timelineSlot(1, 1, "TC", "25/1", timecodeOf(903079, 25, false)),
           timelineSlot(2, 1, "Clips", "25/1",
                        sequenceOf({fillerOf(50),
                                    clipOf(100, 1,
                                           metaAttributes({taggedValue("_META_ID", "ENH-1"),
                                                           taggedValue("_META_META Type", "Graphic")},
                                                          {taggedValue("_COMMENT", "a & b")})),
                                    clipOf(30, 3, metaAttributes({taggedValue("_META_Reel", "R7")})), clipOf(40, 2, ""),
                                    clipOf(20, 0, metaAttributes({taggedValue("_META_ID", "ENH-5")}))})),
           eventSlot(3, 1,
                     sequenceOf({markerOf("CommentMarker", 30, "CommentMarkerAttributeList",
                                          typedAttributes("LOC-1", "Link"))}))}),
  });
}

// What the elements of unusual clips and markers become: a clip and a marker
// that are slots' segments themselves; on the metadata track a clip whose own
// attribute list holds custom attributes only, a clip without "StartTime", a
// marker whose attributes are in a "ComponentAttributeList", and a clip whose
// attribute list holds two "_META" tagged values (the second is collected as
// a nested tagged value, and so ignored).
std::string unusualElementsDescription() {
  return descriptionOf({
      masterMobOf("Master", jsonList({taggedValue("Note", "from master")}), typedAttributes("MM-1", "Graphic")),
      compositionOf(
          "Unusual elements",
          {timelineSlot(1, 1, "Lone clip", "25/1", clipOf(10, 1, typedAttributes("LONE", "Graphic"))),
           eventSlot(
               2, 1,
               markerOf("DescriptiveMarker", 4, "CommentMarkerAttributeList", typedAttributes("LONE-LOC", "Link"))),
           timelineSlot(
               3, 1, "Edges", "25/1",
               sequenceOf({clipOf(10, 1, metaAttributes({taggedValue("_META_Custom", "own")})),
                           clipOf(20, 1, "", false),
                           markerOf("CommentMarker", 7, "ComponentAttributeList", typedAttributes("MK", "Link")),
                           clipOf(5, 1,
                                  jsonList({metaTaggedValue({taggedValue("_META_ID", "A")}),
                                            metaTaggedValue({taggedValue("_META_ID", "B"),
                                                             taggedValue("_META_META Type", "Text")})}))}))}),
  });
}

}  // namespace

TEST(EnhancementElements, MainRoadGivesTheGoldenDocumentAndLog) {
  ExtractionFolder run;
  ComposedAaf aaf(run.folder(), "main-road", mainRoadDescription());
  ASSERT_OPENED(aaf);
  ExtractionSettings verbose;
  verbose.verbose = true;
  ExtractionOutcome outcome = run.extract(aaf.path(), verbose);

  EXPECT_TRUE(outcome.result);
  const std::string golden = goldenDocument("main_road.xml");
  EXPECT_EQ(outcome.document, golden);
  EXPECT_EQ(outcome.bytes, kByteOrderMark + utf16le(golden));
  EXPECT_EQ(outcome.validityErrors, "");
  EXPECT_EQ(outcome.log, run.openingLines(aaf.path()) +
                             "Dumping the AAF File Header...\n"
                             "Dumping the Start time and Edit Rate Of the AAF composition...\n"
                             "Dumping the Meta Tracks in the AAF composition......\n"
                             "Dumping Meta Track : Clips ...\n" +
                             run.successLine());
}

TEST(EnhancementElements, UnusualClipsAndMarkersKeepTheDocumentBalancedAndValid) {
  ExtractionFolder run;
  ComposedAaf aaf(run.folder(), "unusual", unusualElementsDescription());
  ASSERT_OPENED(aaf);
  ExtractionOutcome outcome = run.extract(aaf.path());

  EXPECT_TRUE(outcome.result);
  const std::string golden = goldenDocument("unusual_elements.xml");
  EXPECT_EQ(outcome.document, golden);
  EXPECT_EQ(outcome.bytes, kByteOrderMark + utf16le(golden));
  EXPECT_EQ(outcome.validityErrors, "");
  EXPECT_EQ(outcome.log, run.openingLines(aaf.path()) + run.successLine());
}

TEST(EnhancementElements, FilterDecidesWhichElementsAreWritten) {
  ExtractionFolder run;
  ComposedAaf aaf(run.folder(), "main-road", mainRoadDescription());
  ASSERT_OPENED(aaf);
  ExtractionSettings links;
  links.extractAll = false;
  links.type = "Link";
  ExtractionOutcome outcome = run.extract(aaf.path(), links);

  // Only the marker is a link: no clip is written, and no clip advances the
  // position along the track.
  EXPECT_TRUE(outcome.result);
  const std::string golden = goldenDocument("main_road.xml");
  const std::string clips =
      golden.substr(golden.find("            <enhancementclip>"),
                    golden.find("        </timelinemobslot>") - golden.find("            <enhancementclip>"));
  std::string expected = golden;
  expected.erase(expected.find(clips), clips.size());
  EXPECT_EQ(outcome.document, expected);
  EXPECT_EQ(outcome.validityErrors, "");
  EXPECT_EQ(outcome.log, run.openingLines(aaf.path()) +
                             "The Meta Track \"Clips\" does not have any enhancement clips that satisfy the filter "
                             "criteria !\n" +
                             run.successLine());
}

// A clip whose "ComponentAttributeList" comes before its "SourceID" holds the
// list until the SourceID names its master mob; the element is the same as
// with the properties in the order of the object model.
TEST(EnhancementElements, AttributeListBeforeTheSourceIdIsHeldUntilTheMasterMobIsKnown) {
  TempFolder folder;
  ComposedAaf aaf(
      folder, "held",
      descriptionOf(
          {masterMobOf("A", jsonList({taggedValue("Note", "from A")}), ""),
           masterMobOf("B", jsonList({taggedValue("Note", "from B")}), ""),
           compositionOf(
               "C", {timelineSlot(1, 1, "M", "25/1", sequenceOf({clipOf(25, 2, typedAttributes("HELD", "Text"))}))})}));
  ASSERT_OPENED(aaf);
  const auto composition = aaf.mobs().at(2);
  const auto clip = objectsOf(objectOf(objectsOf(composition, "Slots").at(0), "Segment"), "Components").at(0);
  ASSERT_TRUE(clip);

  const std::string element =
      "            <enhancementclip>\n"
      "                <enhancement>\n"
      "                    <core_attribute_list>\n"
      "                        <id type=\"ID\" value=\"HELD\"/>\n"
      "                        <type type=\"META Type\" value=\"Text\"/>\n"
      "                    </core_attribute_list>\n"
      "                    <custom_attribute_list>\n"
      "                        <attribute type=\"Note\" value=\"from B\"/>\n"
      "                    </custom_attribute_list>\n"
      "                </enhancement>\n"
      "                <starttime_frames>0x0</starttime_frames>\n"
      "                <endtime_frames>0x19</endtime_frames>\n"
      "            </enhancementclip>\n";
  const std::vector<std::vector<std::string>> orders = {
      {"DataDefinition", "Length", "SourceID", "SourceMobSlotID", "StartTime", "ComponentAttributeList"},
      {"Length", "ComponentAttributeList", "StartTime", "SourceID"},
  };
  for (const auto& order : orders) {
    startExtraction();
    DocumentFile document;
    ASSERT_EQ(listMasterMobs(aaf.header(), aaf.dictionary(), 2, document.get()), 0);
    // As a sequence's components are walked.
    WalkMode = kWalkIdle;
    ASSERT_EQ(walkObject(withChosenProperties(clip, order), aaf.dictionary(), 8, document.get()), 0);
    EXPECT_EQ(fromUtf16le(document.bytes()), element) << order.at(1);
    EXPECT_EQ(RunningPosition, 25);
    EXPECT_TRUE(EnhancementWritten);
    EXPECT_EQ(WalkMode, kWalkIdle);
    releaseExtractionTexts();
  }
}
