// The timecode elements of an enhancement clip or locator: one family per
// frame rate and way of counting, written for the timecode tracks that the
// collecting pass found.
#pragma once

#include <cstdio>

#include "AAFTypes.h"

// Timeline mode (slotKind "TimelineMobSlot") writes a starttime_ and an
// endtime_ element for start and end; event mode ("EventMobSlot") writes a
// position_ element for position; any other slot kind writes nothing. With
// one timecode track only its 25, 30D or 30ND family is written; with more,
// every family that a track provides, in ascending order of frame rate, the
// first track of a rate deciding. Returns 0 or the failure status thrown
// while writing; elements written before a failure stay.
HRESULT writeTimecodeAttributes(aafInt64 start, aafInt64 end, aafInt64 position,
                                const char* slotKind, int indent, FILE* file);
