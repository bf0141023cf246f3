#include "PulldownMapping.h"

namespace {

// Positions at or past the length (or past the 32 bits of the mask) are
// clear. Positions are 64-bit so that a phase near the top of the unsigned
// range does not wrap back onto the pattern.
bool positionIsSet(aafUInt32 mask, aafUInt64 position, aafUInt32 length) {
  if (position >= length || position >= 32) return false;
  return ((mask >> (31 - position)) & 1u) != 0;
}

}  // namespace

HRESULT pulldownMask(aafInt32 kind, aafUInt32& mask, aafUInt32& length, bool& oneToOne) {
  switch (kind) {
    case kAAFTwoThreePD:  // 1 1 0 1 1
      mask = 0xD8000000u;
      length = 5;
      break;
    case kAAFPALPD:  // twelve set, one clear, twelve set
      mask = 0xFFF7FF80u;
      length = 25;
      break;
    case kAAFTwentyFourToSixtyPD:  // 1 0 1 0 0 0 1 0 1 0
      mask = 0xA2800000u;
      length = 10;
      break;
    case kAAFTwoToOnePD:  // 1 0
      mask = 0x80000000u;
      length = 2;
      break;
    case kAAFOneToOneNTSC:
    case kAAFOneToOnePAL:
    case kAAFOneToOneHDSixty:
      oneToOne = true;
      return AAFRESULT_SUCCESS;
    default:
      return kPulldownKindNotSupported;
  }
  oneToOne = false;
  return AAFRESULT_SUCCESS;
}

aafInt32 countMaskOnes(aafUInt32 mask) {
  aafInt32 ones = 0;
  for (; mask != 0; mask &= mask - 1) ++ones;
  return ones;
}

aafInt32 narrowToInt32(aafInt64 offset) { return static_cast<aafInt32>(offset); }

aafInt32 countKeptFrames(aafUInt32 mask, aafUInt32 n, aafUInt32 phase, aafUInt32 length) {
  aafInt32 kept = 0;
  for (aafUInt32 i = 0; i < n; ++i)
    if (positionIsSet(mask, aafUInt64{phase} + i, length)) ++kept;
  return kept;
}

aafInt32 countPositionsForKept(aafUInt32 mask, aafUInt32 n, aafUInt32 phase, aafUInt32 length) {
  aafUInt64 position = phase;
  aafUInt32 budget = length;
  aafInt32 walked = 0;
  while (n > 0) {
    if (budget == 0) {
      position = 0;
      budget = length;
    }
    ++walked;
    if (positionIsSet(mask, position, length)) --n;
    ++position;
    --budget;
  }
  return walked;
}

HRESULT mapOffsetThroughPulldown(aafInt64 offset, bool reverse, aafInt32 kind, aafInt32 phase,
                                 aafInt32 direction, aafInt64& result) {
  aafUInt32 mask = 0;
  aafUInt32 length = 0;
  bool oneToOne = false;
  const HRESULT status = pulldownMask(kind, mask, length, oneToOne);
  if (AAFRESULT_FAILED(status)) return status;
  if (oneToOne) {
    result = offset;
    return AAFRESULT_SUCCESS;
  }

  const bool dropping = (direction == kAAFTapeToFilmSpeed) != reverse;
  const aafInt64 sign = offset < 0 ? -1 : 1;
  // The magnitude and everything built from it are 64-bit: the magnitude of
  // the lowest 32-bit value and the positions of a large offset do not fit
  // in 32 bits.
  const aafInt64 narrowed = narrowToInt32(offset);
  const aafInt64 magnitude = narrowed < 0 ? -narrowed : narrowed;
  const aafInt64 ones = countMaskOnes(mask);
  const aafUInt32 phasePosition = static_cast<aafUInt32>(phase);

  aafInt64 mapped = 0;
  if (dropping) {
    const aafInt64 rest = magnitude % length;
    mapped = magnitude / length * ones +
             countKeptFrames(mask, static_cast<aafUInt32>(rest), phasePosition, length);
  } else {
    const aafInt64 rest = magnitude % ones;
    mapped = magnitude / ones * length +
             countPositionsForKept(mask, static_cast<aafUInt32>(rest), phasePosition, length);
  }
  result = sign * mapped;
  return AAFRESULT_SUCCESS;
}
