// Strings: of characters (UTF-16 text, through the mode rule between double
// quotes) or of integers (bytes as narrow text, or 16-bit units as text).
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "AtOnceOutput.h"
#include "DocumentEscaping.h"
#include "DocumentOutput.h"
#include "ExtractionState.h"
#include "PropertyAccess.h"
#include "PropertyRenderer.h"
#include "RenderCategories.h"

namespace {

// The stored elements of the string, each unitSize bytes, in a zero-filled
// buffer one element longer than the stored count, so that the text is
// always terminated.
std::vector<aafUInt8> storedElements(IAAFTypeDefString* string, IAAFPropertyValue* value, aafUInt32 unitSize) {
  aafUInt32 count = 0;
  throwIfFailed(string->GetCount(value, &count));
  const uint64_t bytes = (static_cast<uint64_t>(count) + 1) * unitSize;
  throwUnless(bytes <= UINT32_MAX, AAFRESULT_NOMEMORY);
  std::vector<aafUInt8> buffer;
  try {
    buffer.assign(static_cast<size_t>(bytes), 0);
  } catch (const std::bad_alloc&) {
    throw AAFRESULT_NOMEMORY;
  }
  throwIfFailed(string->GetElements(value, buffer.data(), static_cast<aafUInt32>(buffer.size())));
  return buffer;
}

// The 16-bit units of the buffer up to the first zero.
WideText textOfUnits(const std::vector<aafUInt8>& buffer) {
  WideText text;
  for (size_t i = 0; i + 1 < buffer.size(); i += 2) {
    unsigned short unit = 0;
    std::memcpy(&unit, &buffer[i], sizeof unit);
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

void renderCharacterString(const RenderCall& call, IAAFTypeDefString* string, IAAFTypeDef* elementType) {
  queryInterface<IAAFTypeDefCharacter>(elementType, IID_IAAFTypeDefCharacter);
  const WideText text = textOfUnits(storedElements(string, call.value, 2));
  // The quotes are written under the same condition as the text; only the
  // text goes into ValueBuffer.
  const bool written = textReachesDocument();
  if (written) printWide(call.file, "\"");
  emitText(text.c_str(), call.file);
  if (written) printWide(call.file, "\"");
}

void renderIntegerString(const RenderCall& call, IAAFTypeDefString* string, IAAFTypeDef* elementType) {
  auto integer = queryInterface<IAAFTypeDefInt>(elementType, IID_IAAFTypeDefInt);
  aafUInt32 size = 0;
  throwIfFailed(integer->GetSize(&size));
  const std::vector<aafUInt8> buffer = storedElements(string, call.value, size);
  if (size == 1) {
    if (InCollectingPass) return;
    writeIndent(call.indent, call.file);
    printWide(call.file, "\"");
    writeEscapedAnsi(call.file, reinterpret_cast<const char*>(buffer.data()));
    printWide(call.file, "\"");
  } else if (size == 2) {
    printAtOnce(call.file, "\"");
    emitText(textOfUnits(buffer).c_str(), call.file);
    printAtOnce(call.file, "\"");
  }
}

}  // namespace

void renderString(const RenderCall& call) {
  auto string = queryInterface<IAAFTypeDefString>(call.type, IID_IAAFTypeDefString);
  IAAFSmartPointer<IAAFTypeDef> elementType;
  throwIfFailed(string->GetType(&elementType));
  eAAFTypeCategory_t category = kAAFTypeCatUnknown;
  throwIfFailed(elementType->GetTypeCategory(&category));
  if (category == kAAFTypeCatCharacter) {
    renderCharacterString(call, string, elementType);
  } else if (category == kAAFTypeCatInt) {
    renderIntegerString(call, string, elementType);
  }
}
