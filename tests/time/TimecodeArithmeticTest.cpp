#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "DocumentFile.h"
#include "TestFiles.h"
#include "TimecodeArithmetic.h"

namespace {

TEST(DropFrameTable, HoldsTheFrameCountsOfTheRate) {
  const DropFrameTable at30 = makeDropFrameTable(30);
  EXPECT_EQ(at30.framesPerMinute, 1800);
  EXPECT_EQ(at30.framesPerHour, 108000);
  EXPECT_EQ(at30.dropFramesPerMinute, 1798);
  EXPECT_EQ(at30.dropFramesPer10Minutes, 17982);
  EXPECT_EQ(at30.dropFramesPerHour, 107892);

  // Two frame numbers a minute at 60 frames per second, not four.
  const DropFrameTable at60 = makeDropFrameTable(60);
  EXPECT_EQ(at60.dropFramesPerMinute, 3598);
  EXPECT_EQ(at60.dropFramesPer10Minutes, 35982);
  EXPECT_EQ(at60.dropFramesPerHour, 215892);

  // The highest 16-bit rate still fits every count in 32 bits.
  const DropFrameTable highest = makeDropFrameTable(32767);
  EXPECT_EQ(highest.framesPerHour, 117961200);
  EXPECT_EQ(highest.dropFramesPerHour, 117961092);
}

struct ConversionCase {
  std::int64_t offset;
  std::int32_t fps;
  std::int32_t drop;
  int hours, minutes, seconds, frames;
};

TEST(FrameOffsetToTimecode, ConvertsEveryCase) {
  constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
  const ConversionCase cases[] = {
      // 30 drop frame: frames 0 and 1 are skipped in minutes not divisible by 10.
      {1799, 30, 1, 0, 0, 59, 29},
      {1800, 30, 1, 0, 1, 0, 2},
      {1801, 30, 1, 0, 1, 0, 3},
      {3598, 30, 1, 0, 2, 0, 2},
      {17982, 30, 1, 0, 10, 0, 0},
      {107892, 30, 1, 1, 0, 0, 0},
      {-1, 30, 1, 23, 59, 59, 29},     // a drop-frame day is 2,589,408 frames
      {2589408, 30, 1, 0, 0, 0, 0},
      {1800, 30, -7, 0, 1, 0, 2},      // any non-zero drop value counts
      // 60 drop frame drops two frame numbers a minute as well.
      {3600, 60, 1, 0, 1, 0, 2},
      {35982, 60, 1, 0, 10, 0, 0},
      // So does 25 when drop frame is asked for.
      {1500, 25, 1, 0, 1, 0, 2},
      // 30 non-drop, and the one-day wrapping in each direction.
      {108000, 30, 0, 1, 0, 0, 0},
      {-1, 30, 0, 23, 59, 59, 29},
      {2592000, 30, 0, 0, 0, 0, 0},
      {5184000, 30, 0, 24, 0, 0, 0},
      {-2592001, 30, 0, 0, 0, 0, -1},
      // Only the low 16 bits of the rate are used.
      {108000, 0x1001E, 0, 1, 0, 0, 0},
      // The extremes do not overflow; the fields keep their low 16 bits.
      {kInt64Max, 30, 0, 11704, 31, 0, 7},
      {kInt64Min, 30, 0, -11704, -31, 0, -8},
      // A rate below 1 gives 0:00:00:00 instead of dividing by zero.
      {108000, 0, 0, 0, 0, 0, 0},
      {108000, 0, 1, 0, 0, 0, 0},
      {108000, -30, 0, 0, 0, 0, 0},
      {108000, 0x10000, 1, 0, 0, 0, 0},
      {108000, 0x8000, 0, 0, 0, 0, 0},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE("offset " + std::to_string(c.offset) + " fps " + std::to_string(c.fps) +
                 " drop " + std::to_string(c.drop));
    aafInt16 hours = 99, minutes = 99, seconds = 99, frames = 99;
    EXPECT_EQ(frameOffsetToTimecode(c.offset, c.fps, c.drop, hours, minutes, seconds, frames), 0);
    EXPECT_EQ(hours, c.hours);
    EXPECT_EQ(minutes, c.minutes);
    EXPECT_EQ(seconds, c.seconds);
    EXPECT_EQ(frames, c.frames);
  }
}

struct ElementCase {
  const char* name;
  std::int64_t offset;
  std::int32_t fps;
  bool drop;
  const char* value;
};

TEST(WriteTimecodeElement, WritesStartsAsConvertedAndEndsOneFrameEarlier) {
  const ElementCase cases[] = {
      {"starttime_30ND", 1800, 30, false, "0:01:00:00"},
      {"starttime_25", 90000, 25, false, "1:00:00:00"},  // hours are not padded
      {"position_30D", 1800, 30, true, "0:01:00:02"},
      {"position_30ND", -2592001, 30, false, "0:00:00:-1"},
      {"endtime_30ND", 1800, 30, false, "0:00:59:29"},
      {"endtime_30ND", 30, 30, false, "0:00:00:29"},
      {"endtime_30ND", 108000, 30, false, "0:59:59:29"},
      {"endtime_25", 90050, 25, false, "1:00:01:24"},
      // The end never wraps into the previous day.
      {"endtime_30ND", 0, 30, false, "0:00:00:00"},
      {"endtime_30ND", 2592000, 30, false, "0:00:00:00"},
      // Drop-frame names: seconds 0 of a dropping minute starts at frame 2.
      {"endtime_30D", 1800, 30, true, "0:00:59:29"},
      {"endtime_30D", 1801, 30, true, "0:01:00:02"},
      {"endtime_30D", 17982, 30, true, "0:09:59:29"},
      {"endtime_30D", 1830, 30, true, "0:01:01:01"},
      {"endtime_30NPD", 1800, 30, true, "0:00:59:29"},
      {"endtime_60D", 3600, 60, true, "0:00:59:59"},
      // A name ending in "ND" is no drop-frame name, whatever the counting.
      {"endtime_30ND", 1800, 30, true, "0:01:00:01"},
      // A rate below 1 still writes a value.
      {"endtime_30ND", 1800, 0, false, "0:00:00:00"},
  };
  for (const ElementCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.offset));
    HRESULT status = -1;
    const std::string bytes = writtenBytes([&](FILE* file) {
      status = writeTimecodeElement(c.name, c.offset, c.fps, c.drop, 0, file);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(bytes, utf16le(std::string("<") + c.name + ">" + c.value + "</" + c.name + ">\n"));
  }
}

TEST(WriteTimecodeElement, IndentsTheLineByLevel) {
  const std::string bytes = writtenBytes(
      [](FILE* file) { EXPECT_EQ(writeTimecodeElement("endtime_30D", 1800, 30, true, 3, file), 0); });
  EXPECT_EQ(bytes, utf16le("      <endtime_30D>0:00:59:29</endtime_30D>\n"));
}

}  // namespace
