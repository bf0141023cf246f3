#include "TimecodeArithmetic.h"

#include <cstring>

#include "DocumentOutput.h"
#include "Status.h"

DropFrameTable makeDropFrameTable(aafInt16 fps) {
  const aafInt32 f = fps;
  return DropFrameTable{60 * f, 3600 * f, 60 * f - 2, 600 * f - 18, 3600 * f - 108};
}

namespace {

struct Timecode {
  aafInt64 hours;
  aafInt64 minutes;
  aafInt64 seconds;
  aafInt64 frames;
};

// The offset must lie within one day or below it; every division truncates
// toward zero and each remainder keeps the sign of its dividend.
Timecode nonDropTimecode(aafInt64 offset, aafInt64 rate, const DropFrameTable& table) {
  Timecode tc;
  tc.hours = offset / table.framesPerHour;
  aafInt64 rest = offset % table.framesPerHour;
  tc.minutes = rest / table.framesPerMinute;
  rest %= table.framesPerMinute;
  tc.seconds = rest / rate;
  tc.frames = rest % rate;
  return tc;
}

Timecode dropFrameTimecode(aafInt64 offset, aafInt64 rate, const DropFrameTable& table) {
  Timecode tc;
  tc.hours = offset / table.dropFramesPerHour;
  aafInt64 rest = offset % table.dropFramesPerHour;
  const aafInt64 tens = rest / table.dropFramesPer10Minutes;
  rest %= table.dropFramesPer10Minutes;

  // The first minute of every ten keeps all its frame numbers; each of the
  // other nine starts counting at frame 2.
  aafInt64 units = 0;
  const bool framesDropped = rest >= table.framesPerMinute;
  if (framesDropped) {
    rest -= table.framesPerMinute;
    units = rest / table.dropFramesPerMinute + 1;
    rest %= table.dropFramesPerMinute;
  }
  tc.minutes = 10 * tens + units;
  tc.seconds = rest / rate;
  tc.frames = rest % rate;
  if (framesDropped) {
    tc.frames += 2;
    if (tc.frames >= rate) {
      tc.frames -= rate;
      tc.seconds += 1;
    }
  }
  return tc;
}

// An end offset is the first frame after a component; the element shows the
// last frame inside it, borrowing from the seconds, minutes and hours in
// turn. The drop-frame names (ending in "D" but not "ND") start the seconds
// 0 of a dropping minute at frame 2. Nothing wraps back before 0:00:00:00.
void stepBackOneFrame(const char* name, aafInt16 rate, aafInt16& hours, aafInt16& minutes,
                      aafInt16& seconds, aafInt16& frames) {
  const size_t length = std::strlen(name);
  const bool dropFrameName = length >= 2 && name[length - 1] == 'D' && name[length - 2] != 'N';
  const aafInt16 lowestFrame = (dropFrameName && minutes % 10 != 0 && seconds == 0) ? 2 : 0;

  if (frames != lowestFrame) {
    frames = static_cast<aafInt16>(frames - 1);
    return;
  }
  frames = static_cast<aafInt16>(rate - 1);
  if (seconds != 0) {
    seconds = static_cast<aafInt16>(seconds - 1);
    return;
  }
  seconds = 59;
  if (minutes != 0) {
    minutes = static_cast<aafInt16>(minutes - 1);
    return;
  }
  minutes = 59;
  if (hours != 0) {
    hours = static_cast<aafInt16>(hours - 1);
    return;
  }
  hours = minutes = seconds = frames = 0;
}

}  // namespace

HRESULT frameOffsetToTimecode(aafInt64 offset, aafInt32 fps, aafInt32 drop, aafInt16& hours,
                              aafInt16& minutes, aafInt16& seconds, aafInt16& frames) {
  const aafInt16 rate = static_cast<aafInt16>(fps);
  if (rate < 1) {
    // A malformed rate has no timecode; 0:00:00:00 rather than a division by
    // zero.
    hours = minutes = seconds = frames = 0;
    return AAFRESULT_SUCCESS;
  }

  const DropFrameTable table = makeDropFrameTable(rate);
  const aafUInt32 framesPerDay =
      24u * static_cast<aafUInt32>(drop != 0 ? table.dropFramesPerHour : table.framesPerHour);
  const aafInt64 day = framesPerDay;
  if (offset < 0) offset += day;
  if (offset >= day) offset -= day;

  const Timecode tc = drop != 0 ? dropFrameTimecode(offset, rate, table)
                                : nonDropTimecode(offset, rate, table);
  hours = static_cast<aafInt16>(tc.hours);
  minutes = static_cast<aafInt16>(tc.minutes);
  seconds = static_cast<aafInt16>(tc.seconds);
  frames = static_cast<aafInt16>(tc.frames);
  return AAFRESULT_SUCCESS;
}

HRESULT writeTimecodeElement(const char* name, aafInt64 offset, aafInt32 fps, bool drop, int indent,
                             FILE* file) {
  try {
    writeIndent(indent, file);
    openElement(name, file);

    aafInt16 hours = 0, minutes = 0, seconds = 0, frames = 0;
    throwIfFailed(frameOffsetToTimecode(offset, fps, drop ? 1 : 0, hours, minutes, seconds, frames));
    if (std::strncmp(name, "endtime", 7) == 0)
      stepBackOneFrame(name, static_cast<aafInt16>(fps), hours, minutes, seconds, frames);

    printWide(file, "%ld:%02ld:%02ld:%02ld", static_cast<long>(hours), static_cast<long>(minutes),
              static_cast<long>(seconds), static_cast<long>(frames));
    closeElement(name, file);
    return AAFRESULT_SUCCESS;
  } catch (HRESULT status) {
    return status;
  }
}
