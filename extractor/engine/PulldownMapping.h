// Mapping of frame offsets through an AAF pulldown. A pulldown kind with a
// pattern repeats a run of positions: every position is a frame of the
// faster count, the set ones are the frames kept in the slower count.
// Position i of a pattern is bit 31 - i of its mask; positions at or past
// its length are clear. Pure arithmetic: no state, no output.
#pragma once

#include "AAFResult.h"
#include "AAFTypes.h"

// Integer values of the AAF pulldown kind enumeration.
enum : aafInt32 {
  kAAFTwoThreePD = 0,
  kAAFPALPD = 1,
  kAAFOneToOneNTSC = 2,
  kAAFOneToOnePAL = 3,
  kAAFVideoTapNTSC = 4,
  kAAFOneToOneHDSixty = 5,
  kAAFTwentyFourToSixtyPD = 6,
  kAAFTwoToOnePD = 7,
};

// Integer values of the AAF pulldown direction enumeration.
enum : aafInt32 {
  kAAFTapeToFilmSpeed = 0,
  kAAFFilmToTapeSpeed = 1,
};

// The status of a pulldown kind that has no pattern and is not one to one.
constexpr HRESULT kPulldownKindNotSupported = AAF_STATUS(0x8012011Eu);

// The pattern of kind: for a kind with a pattern sets mask and length and
// clears oneToOne; for a one-to-one kind sets only oneToOne. Any other kind
// (kAAFVideoTapNTSC among them) gives kPulldownKindNotSupported and sets
// nothing.
HRESULT pulldownMask(aafInt32 kind, aafUInt32& mask, aafUInt32& length, bool& oneToOne);

aafInt32 countMaskOnes(aafUInt32 mask);

// The low 32 bits of offset as a signed value.
aafInt32 narrowToInt32(aafInt64 offset);

// The number of set positions among the n positions starting at position
// phase. The count does not wrap to the start of the pattern.
aafInt32 countKeptFrames(aafUInt32 mask, aafUInt32 n, aafUInt32 phase, aafUInt32 length);

// The number of positions walked from position phase until n set positions
// have been passed. The first pass runs length positions from phase, every
// later pass the whole pattern from its start.
aafInt32 countPositionsForKept(aafUInt32 mask, aafUInt32 n, aafUInt32 phase, aafUInt32 length);

// Maps offset through the pulldown of kind, phase and direction. The mapping
// drops frames (positions to kept frames) for kAAFTapeToFilmSpeed without
// reverse and for any other direction with reverse; otherwise it keeps them
// (kept frames to positions). A one-to-one kind gives offset itself; a kind
// with a pattern maps the low 32 bits of offset. result is written only
// when the status is 0.
HRESULT mapOffsetThroughPulldown(aafInt64 offset, bool reverse, aafInt32 kind, aafInt32 phase,
                                 aafInt32 direction, aafInt64& result);
