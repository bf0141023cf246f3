// Timecode arithmetic: a frame offset becomes hours, minutes, seconds and
// frames at a frame rate, counted non-drop or drop frame, and one timecode
// value element of the document is written from it.
#pragma once

#include <cstdio>

#include "AAFTypes.h"

// Frame counts of one frame rate. Drop-frame counting drops the frame
// numbers 0 and 1 at the start of every minute that is not a multiple of
// ten, at every rate (also two, not four, at 60 frames per second).
struct DropFrameTable {
  aafInt32 framesPerMinute;         // 60 x f
  aafInt32 framesPerHour;           // 3600 x f
  aafInt32 dropFramesPerMinute;     // 60 x f - 2
  aafInt32 dropFramesPer10Minutes;  // 600 x f - 18
  aafInt32 dropFramesPerHour;       // 3600 x f - 108
};

DropFrameTable makeDropFrameTable(aafInt16 fps);

// Converts offset (frames from 0:00:00:00) at the rate given by the low 16
// bits of fps, drop frame when drop is non-zero. The offset is brought into
// the day once in each direction and no further, so it may give hours of 24
// or more, or negative fields. A rate below 1 gives 0:00:00:00. Always 0.
HRESULT frameOffsetToTimecode(aafInt64 offset, aafInt32 fps, aafInt32 drop, aafInt16& hours,
                              aafInt16& minutes, aafInt16& seconds, aafInt16& frames);

// Writes the value element name, on one line at level indent, holding the
// timecode of offset as "h:mm:ss:ff". An "endtime" name shows the last frame
// before offset rather than offset itself. Returns 0 or the failure status
// thrown while writing.
HRESULT writeTimecodeElement(const char* name, aafInt64 offset, aafInt32 fps, bool drop, int indent,
                             FILE* file);
