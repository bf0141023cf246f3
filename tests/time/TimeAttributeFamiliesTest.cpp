/*
 * Tests writeTimecodeAttributes, which writes starttime, endtime or position elements for each
 * timecode family it finds in the global TimecodeTable. Each case loads its tracks into the table
 * and sets TimecodeCount. It then writes into a captured FILE and compares the bytes with the
 * expected lines in UTF-16LE. TearDown zeroes the count so later tests start with no tracks. The
 * cases cover which families a track gives and their ascending rate order. They also cover the
 * first track of a family winning, the slot kinds that write at all, and how a pulldown remaps the
 * start, end and position offsets.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocumentFile.h"
#include "TestFiles.h"
#include "ExtractionState.h"
#include "PulldownMapping.h"
#include "TimeAttributeFamilies.h"

namespace {

// An ordinary track: pulldown flag false, and -1 in the three trailing slots that pulldownTrack
// fills with kind, direction and phase.
TimecodeEntry track(std::int64_t fps, bool dropFrame, std::int64_t startFrame) {
  return TimecodeEntry{dropFrame, fps, false, startFrame, -1, -1, -1};
}

TimecodeEntry pulldownTrack(std::int64_t fps, bool dropFrame, std::int64_t startFrame,
                            std::int32_t kind, std::int32_t direction, std::int32_t phase) {
  return TimecodeEntry{dropFrame, fps, true, startFrame, kind, direction, phase};
}

// A track that provides no family of its own.
TimecodeEntry otherTrack() { return track(50, false, 0); }

// The element lines are indented by two spaces per level, so level 2 gives the four spaces that
// line() writes.
constexpr int kIndent = 2;

// One value element line at kIndent.
std::string line(const std::string& name, const std::string& value) {
  return "    <" + name + ">" + value + "</" + name + ">\n";
}

// One call of writeTimecodeAttributes. `what` labels failures, `tracks` go into TimecodeTable in
// order, start, end and position are the slot's offsets in frames, and `expected` is the UTF-8
// text before its UTF-16LE encoding.
struct FamilyCase {
  const char* what;
  std::vector<TimecodeEntry> tracks;
  const char* slotKind;
  std::int64_t start, end, position;
  std::string expected;
};

class TimeAttributeFamilies : public ::testing::Test {
 protected:
  // The table entries are left in place; a zero count is what keeps them from being read by the
  // next test.
  void TearDown() override { TimecodeCount = 0; }

  void run(const FamilyCase& c) {
    SCOPED_TRACE(c.what);
    // The count alone bounds how much of the table is read, so stale entries past it from an
    // earlier case are ignored.
    TimecodeCount = static_cast<std::int32_t>(c.tracks.size());
    for (size_t i = 0; i < c.tracks.size(); ++i) TimecodeTable[i] = c.tracks[i];
    // Starts at -1 so the check fails if the lambda never ran.
    HRESULT status = -1;
    const std::string bytes = writtenBytes([&](FILE* file) {
      status = writeTimecodeAttributes(c.start, c.end, c.position, c.slotKind, kIndent, file);
    });
    EXPECT_EQ(status, 0);
    // Example: 25 non-drop starting at 90000 frames is 1:00:00:00. The end 90000+48 is written one
    // frame earlier, 90047, which is 1 s 22 frames past the hour, so 1:00:01:22.
    EXPECT_EQ(bytes, utf16le(c.expected));
  }
};

// With one track, only 25 non-drop and the 30 families are written. The same 24 and 60 tracks, and
// a 25P pulldown, do write once a second track is present (see the later tests). The drop event
// case gives 107892+1800: minute 1 skips frames 0 and 1, hence 1:01:00:02.
TEST_F(TimeAttributeFamilies, OneTrackWritesOnly25And30Families) {
  const FamilyCase cases[] = {
      {"25 non-drop", {track(25, false, 90000)}, "TimelineMobSlot", 0, 48, 0,
       line("starttime_25", "1:00:00:00") + line("endtime_25", "1:00:01:22")},
      {"30 non-drop", {track(30, false, 108000)}, "TimelineMobSlot", 0, 48, 0,
       line("starttime_30ND", "1:00:00:00") + line("endtime_30ND", "1:00:01:17")},
      {"30 drop, event", {track(30, true, 107892)}, "EventMobSlot", 5, 9, 1800,
       line("position_30D", "1:01:00:02")},
      {"24", {track(24, false, 86400)}, "TimelineMobSlot", 0, 48, 0, ""},
      {"60", {track(60, false, 0)}, "TimelineMobSlot", 0, 48, 0, ""},
      {"25 drop", {track(25, true, 0)}, "TimelineMobSlot", 0, 48, 0, ""},
      {"under a pulldown", {pulldownTrack(25, false, 90000, kAAFTwoThreePD, kAAFTapeToFilmSpeed, 0)},
       "TimelineMobSlot", 0, 48, 0, ""},
      {"under a one-to-one pulldown",
       {pulldownTrack(30, true, 0, kAAFOneToOneNTSC, kAAFTapeToFilmSpeed, 0)}, "TimelineMobSlot", 0,
       48, 0, ""},
  };
  for (const FamilyCase& c : cases) run(c);
}

// The slot kind is matched case-sensitively: "timelinemobslot" writes nothing even with two
// tracks.
TEST_F(TimeAttributeFamilies, NoTrackOrAnotherSlotKindWritesNothing) {
  const FamilyCase cases[] = {
      {"no track", {}, "TimelineMobSlot", 0, 48, 0, ""},
      {"other slot kind", {track(25, false, 0)}, "StaticMobSlot", 0, 48, 0, ""},
      {"slot kind in other case", {track(25, false, 0), track(24, false, 0)}, "timelinemobslot", 0,
       48, 0, ""},
  };
  for (const FamilyCase& c : cases) run(c);
}

// A negative count is treated like no tracks: success and no bytes.
TEST_F(TimeAttributeFamilies, NegativeCountWritesNothing) {
  TimecodeTable[0] = track(25, false, 0);
  TimecodeCount = -1;
  const std::string bytes = writtenBytes([](FILE* file) {
    EXPECT_EQ(writeTimecodeAttributes(0, 48, 0, "TimelineMobSlot", kIndent, file), 0);
  });
  EXPECT_EQ(bytes, "");
}

// Families come out in ascending rate order whatever the order of the tracks. Event positions are
// not reduced by one frame: 30 frames past 86400 at 24 fps is 1:00:01:06, and at 25 fps it is
// 1:00:01:05. Within a family the first track decides its start. A rate is compared as a full
// 64-bit value, so 2^32+30 is not 30.
TEST_F(TimeAttributeFamilies, SeveralTracksWriteEachFamilyOnceInRateOrder) {
  const FamilyCase cases[] = {
      {"three tracks, found in descending rate",
       {track(30, false, 108000), track(25, false, 90000), track(24, false, 86400)},
       "TimelineMobSlot", 0, 48, 0,
       line("starttime_24", "1:00:00:00") + line("endtime_24", "1:00:01:23") +
           line("starttime_25", "1:00:00:00") + line("endtime_25", "1:00:01:22") +
           line("starttime_30ND", "1:00:00:00") + line("endtime_30ND", "1:00:01:17")},
      {"three tracks, event",
       {track(30, false, 108000), track(25, false, 90000), track(24, false, 86400)}, "EventMobSlot",
       0, 48, 30,
       line("position_24", "1:00:01:06") + line("position_25", "1:00:01:05") +
           line("position_30ND", "1:00:01:00")},
      {"24 beside a track of another rate", {track(24, false, 86400), otherTrack()},
       "TimelineMobSlot", 0, 48, 0,
       line("starttime_24", "1:00:00:00") + line("endtime_24", "1:00:01:23")},
      {"24 under a pulldown or drop frame, 25 drop frame",
       {pulldownTrack(24, false, 0, kAAFTwoThreePD, kAAFTapeToFilmSpeed, 0), track(24, true, 0),
        track(25, true, 0)},
       "TimelineMobSlot", 0, 48, 0, ""},
      {"two 30 non-drop tracks: the first found decides", {track(30, false, 108000), track(30, false, 0)},
       "TimelineMobSlot", 0, 48, 0,
       line("starttime_30ND", "1:00:00:00") + line("endtime_30ND", "1:00:01:17")},
      {"60 drop then 60 non-drop", {track(60, true, 215892), track(60, false, 0)}, "TimelineMobSlot",
       0, 48, 0, line("starttime_60D", "1:00:00:00") + line("endtime_60D", "1:00:00:47")},
      {"60 non-drop then 60 drop", {track(60, false, 216000), track(60, true, 0)}, "TimelineMobSlot",
       0, 48, 0, line("starttime_60ND", "1:00:00:00") + line("endtime_60ND", "1:00:00:47")},
      {"mixed order sorts by rate, keeping the order found within a rate",
       {track(60, true, 215892), track(30, false, 108000), track(25, false, 90000),
        track(60, false, 0)},
       "TimelineMobSlot", 0, 48, 0,
       line("starttime_25", "1:00:00:00") + line("endtime_25", "1:00:01:22") +
           line("starttime_30ND", "1:00:00:00") + line("endtime_30ND", "1:00:01:17") +
           line("starttime_60D", "1:00:00:00") + line("endtime_60D", "1:00:00:47")},
      {"a rate is its whole 64-bit value", {track((std::int64_t{1} << 32) + 30, false, 0), otherTrack()},
       "TimelineMobSlot", 0, 48, 0, ""},
  };
  for (const FamilyCase& c : cases) run(c);
}

// A one-to-one NTSC pulldown at 30 fps claims the 30NPD family. A later plain 30 non-drop track
// still writes 30ND from its own start of 0, hence 0:00:00:00. Once 30NPD is taken, a 30 non-drop
// pulldown track writes neither 30NP nor 30ND. The 30NP event adds position 1800 to 108000, giving
// 1:01:00:00.
TEST_F(TimeAttributeFamilies, OneToOneNtscPulldownAt30SharesOneMark) {
  const FamilyCase cases[] = {
      {"30NPD, then 30ND of its own",
       {pulldownTrack(30, true, 107892, kAAFOneToOneNTSC, kAAFTapeToFilmSpeed, 0),
        track(30, false, 0)},
       "TimelineMobSlot", 0, 48, 0,
       line("starttime_30NPD", "1:00:00:00") + line("endtime_30NPD", "1:00:01:17") +
           line("starttime_30ND", "0:00:00:00") + line("endtime_30ND", "0:00:01:17")},
      {"30NPD blocks 30NP, which does not fall back to 30ND; 30D still written",
       {pulldownTrack(30, true, 107892, kAAFOneToOneNTSC, kAAFTapeToFilmSpeed, 0),
        pulldownTrack(30, false, 108000, kAAFOneToOneNTSC, kAAFTapeToFilmSpeed, 0),
        track(30, true, 0)},
       "TimelineMobSlot", 0, 48, 0,
       line("starttime_30NPD", "1:00:00:00") + line("endtime_30NPD", "1:00:01:17") +
           line("starttime_30D", "0:00:00:00") + line("endtime_30D", "0:00:01:17")},
      {"30NP", {pulldownTrack(30, false, 108000, kAAFOneToOneNTSC, kAAFFilmToTapeSpeed, 3), otherTrack()},
       "EventMobSlot", 0, 0, 1800, line("position_30NP", "1:01:00:00")},
  };
  for (const FamilyCase& c : cases) run(c);
}

// Offsets pass through the pulldown mapping before conversion. For 25P under 2:3 tape-to-film, end
// 48 maps to 60, so 90000+60-1 is 1:00:02:09, and position 48 is 1:00:02:10. For an unsupported
// kind, start and end both fall to the track's start: 107892 is 1:00:00:00, and the end, one frame
// earlier, is 0:59:59:29.
TEST_F(TimeAttributeFamilies, TracksUnderAPulldownMapTheOffsets) {
  const FamilyCase cases[] = {
      {"25P under 2:3, keeping: 48 maps to 60",
       {pulldownTrack(25, false, 90000, kAAFTwoThreePD, kAAFTapeToFilmSpeed, 0), otherTrack()},
       "TimelineMobSlot", 0, 48, 0,
       line("starttime_25P", "1:00:00:00") + line("endtime_25P", "1:00:02:09")},
      {"25P event",
       {pulldownTrack(25, false, 90000, kAAFTwoThreePD, kAAFTapeToFilmSpeed, 0), otherTrack()},
       "EventMobSlot", 0, 0, 48, line("position_25P", "1:00:02:10")},
      {"30ND under 2:3, dropping: 10 maps to 8 and 20 to 16",
       {pulldownTrack(30, false, 108000, kAAFTwoThreePD, kAAFFilmToTapeSpeed, 0), otherTrack()},
       "TimelineMobSlot", 10, 20, 0,
       line("starttime_30ND", "1:00:00:08") + line("endtime_30ND", "1:00:00:15")},
      {"60ND under 24 to 60: 4 maps to 10 and 8 to 20",
       {pulldownTrack(60, false, 216000, kAAFTwentyFourToSixtyPD, kAAFTapeToFilmSpeed, 0),
        otherTrack()},
       "TimelineMobSlot", 4, 8, 0,
       line("starttime_60ND", "1:00:00:10") + line("endtime_60ND", "1:00:00:19")},
      {"an unsupported kind falls back to the track's start",
       {pulldownTrack(30, true, 107892, kAAFVideoTapNTSC, kAAFTapeToFilmSpeed, 0), otherTrack()},
       "TimelineMobSlot", 100, 148, 0,
       line("starttime_30D", "1:00:00:00") + line("endtime_30D", "0:59:59:29")},
  };
  for (const FamilyCase& c : cases) run(c);
}

}  // namespace
