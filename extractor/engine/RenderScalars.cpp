// Integers, characters, enumerations and extendible enumerations. Integers
// and enumerations leave their value in LastInteger, from which the walk
// reads slot identifiers, lengths, timecode fields and application codes.
#include <cstring>
#include <vector>

#include "AtOnceOutput.h"
#include "ExtractionState.h"
#include "NarrowFormat.h"
#include "PropertyAccess.h"
#include "PropertyRenderer.h"
#include "RenderCategories.h"

namespace {

// From -2^31 through 2^32 - 1: signed and unsigned 32-bit values alike.
bool inThirtyTwoBitRange(aafUInt32 high, aafUInt32 low) {
  // A high word of 0 means the value fits in 32 bits unsigned. A high word of all ones together
  // with the low word's top bit set means a negative value that fits in 32 bits signed. For
  // example, -1 (high 0xFFFFFFFF, low 0xFFFFFFFF) is in range, but 0x100000000 (high 1) is not.
  return high == 0 || (high == 0xFFFFFFFFu && (low & 0x80000000u) != 0);
}

// Reads a name of the enumeration into an owned text: bytes is the name's
// length in bytes, terminator included.
template <class ReadName>
WideText enumerationName(aafUInt32 bytes, ReadName readName) {
  // bytes/2 units are sized plus one extra zero unit, so the name stays terminated even when the
  // reader fills every byte. For example, 10 bytes gives 6 units.
  std::vector<unsigned short> units(bytes / 2 + 1, 0);
  throwIfFailed(readName(units.data(), bytes));
  return WideText(units.data());
}

}  // namespace

// The integer's bytes are copied into a 64-bit value in host byte order and split into two 32-bit
// halves for the range test.
void renderInteger(const RenderCall& call) {
  auto integer = queryInterface<IAAFTypeDefInt>(call.type, IID_IAAFTypeDefInt);
  aafUInt8 bytes[8] = {};
  throwIfFailed(integer->GetInteger(call.value, bytes, sizeof bytes));
  aafUInt64 widened = 0;
  std::memcpy(&widened, bytes, sizeof widened);
  const aafUInt32 high = static_cast<aafUInt32>(widened >> 32);
  const aafUInt32 low = static_cast<aafUInt32>(widened);

  if (inThirtyTwoBitRange(high, low)) {
    LastInteger = static_cast<int32_t>(low);
    // Header and sequence modes print at once, and every other mode leaves the hex text in
    // ValueBuffer, so 26 becomes "0x1a".
    if (WalkMode == kWalkHeader || WalkMode == kWalkSequence) {
      printAtOnce(call.file, "0x%lx", static_cast<unsigned long>(low));
    } else {
      ValueBuffer.assignAnsi(formatNarrow("0x%x", low).c_str());
    }
    return;
  }
  // Values wider than 32 bits leave LastInteger unchanged. In tagged-value mode they write
  // nothing; elsewhere they print 16 hex digits, so high 1 and low 0 give "0x0000000100000000".
  if (WalkMode == kWalkTaggedValue) return;
  printAtOnce(call.file, "0x%08x%08x", high, low);
}

void renderCharacter(const RenderCall& call) {
  auto character = queryInterface<IAAFTypeDefCharacter>(call.type, IID_IAAFTypeDefCharacter);
  aafCharacter unit = 0;
  throwIfFailed(character->GetCharacter(call.value, &unit));
  printAtOnce(call.file, "0x%x", unit);
}

// LastInteger takes the low 32 bits of the value. Timecode mode needs only that number and skips
// the name lookup, which asks for the name's length first and then reads the name.
void renderEnumeration(const RenderCall& call) {
  auto enumeration = queryInterface<IAAFTypeDefEnum>(call.type, IID_IAAFTypeDefEnum);
  aafInt64 value = 0;
  throwIfFailed(enumeration->GetIntegerValue(call.value, &value));
  LastInteger = static_cast<int32_t>(static_cast<aafUInt32>(value));
  if (WalkMode == kWalkTimecode) return;
  aafUInt32 bytes = 0;
  throwIfFailed(enumeration->GetNameBufLenFromInteger(value, &bytes));
  WideText name = enumerationName(bytes, [&](aafCharacter* buffer, aafUInt32 size) {
    return enumeration->GetNameFromInteger(value, buffer, size);
  });
  emitText(name.c_str(), call.file);
}

// Unlike renderEnumeration, this one leaves LastInteger untouched. The AUID value is turned into
// its name, using the same length-then-read steps.
void renderExtendibleEnumeration(const RenderCall& call) {
  auto enumeration = queryInterface<IAAFTypeDefExtEnum>(call.type, IID_IAAFTypeDefExtEnum);
  aafUID_t value = {};
  throwIfFailed(enumeration->GetAUIDValue(call.value, &value));
  aafUInt32 bytes = 0;
  throwIfFailed(enumeration->GetNameBufLenFromAUID(value, &bytes));
  WideText name = enumerationName(bytes, [&](aafCharacter* buffer, aafUInt32 size) {
    return enumeration->GetNameFromAUID(value, buffer, size);
  });
  emitText(name.c_str(), call.file);
}
