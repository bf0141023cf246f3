// The collecting pass through whole extractions: the edit rate of the first
// metadata track, the start time of the first timecode track, and a failure
// inside the pass, each compared byte for byte (document and log).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComposedAaf.h"
#include "Compositions.h"
#include "DescriptionPieces.h"
#include "ExtractionCase.h"

namespace {

// The expected element for a metadata track with no clips; the slot id is written as "0x" followed
// by its decimal digits, so slotId 3 gives "<slotid>0x3</slotid>", which reads the same as
// hexadecimal for ids below 10.
std::string emptyTrack(int trackNumber, const std::string& name, int slotId) {
  return "\n    <META_Track>\n"
         "        <physicaltracknumber>" +
         std::to_string(trackNumber) + "</physicaltracknumber>\n        <physicaltrackname>" + name +
         "</physicaltrackname>\n        <timelinemobslot>\n            <slotid>0x" + std::to_string(slotId) +
         "</slotid>\n        </timelinemobslot>\n    </META_Track>\n";
}

}  // namespace

TEST(CollectingPass, EditRateOfTheFirstMetadataTrackAndStartOfTheFirstTimecode) {
  ExtractionFolder run;
  // One composition per case: its slots, the document text expected after the header summary, and
  // whether it has metadata tracks, which decides both the result and the log's last lines.
  struct Case {
    const char* what;
    std::vector<std::string> slots;
    std::string afterHeader;
    bool hasMetaTracks;
  };
  // In this order: an extraction without a timecode track after one with
  // a timecode track starts again from 0:00:00:00.
  const Case cases[] = {
      {"timecode 10:02:03:04, metadata tracks at 25/1 then 30/1",
       {timelineSlot(1, 9, "TC", "25/1", timecodeOf(903079, 25, false)),
        timelineSlot(2, 2, "A", "25/1", sequenceOf({})), timelineSlot(3, 1, "B", "30/1", sequenceOf({}))},
       "    <editrate>25/1</editrate>\n    <starttime>10:02:03:04</starttime>\n" + emptyTrack(1, "B", 3) +
           emptyTrack(2, "A", 2),
       true},
      {"two timecodes, the first at 1:00:00:00; a picture track before the metadata track",
       {timelineSlot(1, 1, "TC", "25/1", timecodeOf(90000, 25, false)),
        timelineSlot(2, 1, "TC 2", "30/1", timecodeOf(216000, 30, false)),
        timelineSlot(3, 1, "V1", "24/1", sequenceOf({}, "Picture")),
        timelineSlot(4, 1, "M", "30000/1001", sequenceOf({}))},
       "    <editrate>30000/1001</editrate>\n    <starttime>1:00:00:00</starttime>\n" + emptyTrack(1, "M", 4),
       true},
      {"no metadata track and no timecode",
       {timelineSlot(1, 1, "V1", "25/1", sequenceOf({}, "Picture"))},
       "    <editrate>\"\"</editrate>\n    <starttime>0:00:00:00</starttime>\n",
       false},
  };
  // Numbers the files so that each case composes into a file of its own in the same folder.
  int fileNumber = 0;
  for (const Case& c : cases) {
    ComposedAaf aaf(run.folder(), "file" + std::to_string(++fileNumber), descriptionOf({compositionOf("C", c.slots)}));
    ASSERT_OPENED(aaf);
    ExtractionOutcome outcome = run.extract(aaf.path());
    // The extraction reports success only when the composition has at least one metadata track;
    // the document is written in full either way.
    EXPECT_EQ(outcome.result, c.hasMetaTracks) << c.what;
    const std::string document =
        std::string(kDocumentStart) + kComposedHeaderSummary + c.afterHeader + "</InteractiveTimeline>\n";
    EXPECT_EQ(outcome.document, document) << c.what;
    EXPECT_EQ(outcome.bytes, kByteOrderMark + utf16le(document)) << c.what;
    EXPECT_EQ(outcome.validityErrors, "") << c.what;
    // Without metadata tracks the log ends with the error and the note that only the header was
    // dumped, not with the success line.
    const std::string outcomeLines = c.hasMetaTracks
                                         ? run.successLine()
                                         : "Error: The AAF Composition does not have any Meta Tracks/Enhancements...\n"
                                           "Dumping only the Header of the AAF file...\n";
    EXPECT_EQ(outcome.log, run.openingLines(aaf.path()) + "No Enhancements were dumped...\n" + outcomeLines) << c.what;
  }
}

TEST(CollectingPass, FailureInsideThePassEndsTheDocumentAfterTheHeaderSummary) {
  ExtractionFolder run;
  std::vector<std::string> slots;
  // Enough timecode tracks that the collecting pass reports its count of timecodes exceeded; each
  // starts one frame later than the one before.
  for (int i = 1; i <= 33; ++i) slots.push_back(timelineSlot(i, i, "TC", "25/1", timecodeOf(90000 + i, 25, false)));
  // A metadata track follows the timecodes, so the pass fails before any metadata track is dumped.
  slots.push_back(
      timelineSlot(34, 1, "M", "25/1", sequenceOf({clipOf(10, 0, metaAttributes({taggedValue("_META_ID", "E")}))})));
  ComposedAaf aaf(run.folder(), "timecodes", descriptionOf({compositionOf("C", slots)}));
  ASSERT_OPENED(aaf);

  ExtractionOutcome outcome = run.extract(aaf.path());
  EXPECT_FALSE(outcome.result);
  // The document stops after the header summary, with no track and no closing root element, and
  // the byte-order mark is still written first.
  EXPECT_EQ(outcome.bytes, kByteOrderMark + utf16le(std::string(kDocumentStart) + kComposedHeaderSummary));
  // The pass's failure is logged with its status, then the run ends with the general error line
  // instead of the success line.
  EXPECT_EQ(outcome.log, run.openingLines(aaf.path()) +
                             "Number of timecodes exceeded\n***Exception Caught. Returning Status : 0x80120101 ***\n\n"
                             "No Enhancements were dumped...\nError(s) were encountered while extracting the AAF "
                             "file " +
                             aaf.path() + " ...\n");
}
