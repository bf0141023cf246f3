// The entry of the renderer: the mode rule of emitText, and the dispatch of
// a value on its type category.
#include "PropertyRenderer.h"

#include "AtOnceOutput.h"
#include "DocumentEscaping.h"
#include "ExtractionState.h"
#include "RenderCategories.h"
#include "Status.h"

namespace {

// Categories that render nothing at all while the print flag is clear.
bool silentWithoutPrint(eAAFTypeCategory_t category) {
  // Strong references, renames, fixed and variable arrays and sets fall to the default case, so
  // they are still dispatched while print is false.
  switch (category) {
    case kAAFTypeCatInt:
    case kAAFTypeCatCharacter:
    case kAAFTypeCatWeakObjRef:
    case kAAFTypeCatEnum:
    case kAAFTypeCatRecord:
    case kAAFTypeCatStream:
    case kAAFTypeCatString:
    case kAAFTypeCatExtEnum:
    case kAAFTypeCatIndirect:
    case kAAFTypeCatOpaque:
      return true;
    default:
      return false;
  }
}

// Each category goes to its own renderer with the call unchanged: value, type, dictionary, print
// flag, indent and file.
void dispatch(const RenderCall& call, eAAFTypeCategory_t category) {
  switch (category) {
    case kAAFTypeCatInt:
      return renderInteger(call);
    case kAAFTypeCatCharacter:
      return renderCharacter(call);
    case kAAFTypeCatStrongObjRef:
      return renderStrongReference(call);
    case kAAFTypeCatWeakObjRef:
      return renderWeakReference(call);
    case kAAFTypeCatRename:
      return renderRename(call);
    case kAAFTypeCatEnum:
      return renderEnumeration(call);
    case kAAFTypeCatFixedArray:
      return renderFixedArray(call);
    case kAAFTypeCatVariableArray:
      return renderVariableArray(call);
    case kAAFTypeCatSet:
      return renderSet(call);
    case kAAFTypeCatRecord:
      return renderRecord(call);
    case kAAFTypeCatStream:
      return renderStream(call);
    case kAAFTypeCatString:
      return renderString(call);
    case kAAFTypeCatExtEnum:
      return renderExtendibleEnumeration(call);
    case kAAFTypeCatIndirect:
      return renderIndirect(call);
    case kAAFTypeCatOpaque:
      return renderOpaque(call);
    default:
      // An unknown category is written to the output and then thrown as E_FAIL, which
      // emitPropertyValue catches and returns.
      printAtOnce(call.file, "***Unknown type category %d.***\n", static_cast<int>(category));
      throw E_FAIL;
  }
}

}  // namespace

// Text reaches the document only outside the collecting pass. Slot, enhancement clip, tagged value
// and locator modes keep it back, and sequence or filler mode lets it through only while
// IsMetaSegment is set. Every other mode, idle and mob included, lets it through.
bool textReachesDocument() {
  if (InCollectingPass) return false;
  switch (WalkMode) {
    case kWalkSlot:
    case kWalkEnhancementClip:
    case kWalkTaggedValue:
    case kWalkLocator:
      return false;
    case kWalkSequence:
    case kWalkFiller:
      return IsMetaSegment;
    default:
      return true;
  }
}

HRESULT emitText(const unsigned short* text, FILE* file) {
  // ValueBuffer is filled even when nothing is written, so callers can read the last rendered text
  // in any mode.
  ValueBuffer.assign(text);
  if (textReachesDocument()) writeEscapedWide(file, ValueBuffer.text());
  return 0;
}

void renderInnerValue(const RenderCall& call, const IAAFSmartPointer<IAAFPropertyValue>& inner, int indent) {
  throwIfFailed(emitPropertyValue(inner, call.dictionary, call.print, indent, call.file));
}

HRESULT emitPropertyValue(IAAFSmartPointer<IAAFPropertyValue> value, IAAFDictionary* dictionary, bool print,
                          int indent, FILE* file) {
  try {
    IAAFSmartPointer<IAAFTypeDef> type;
    // A null value, a failed GetType or a null type returns E_FAIL directly, without going through
    // the throw path.
    if (!value || value->GetType(&type) < 0 || !type) return E_FAIL;
    eAAFTypeCategory_t category = kAAFTypeCatUnknown;
    throwIfFailed(type->GetTypeCategory(&category));
    // An integer rendered with print false returns 0 here before any renderer runs, so ValueBuffer
    // keeps its earlier text.
    if (!print && silentWithoutPrint(category)) return 0;
    dispatch(RenderCall{value, type.get(), dictionary, print, indent, file}, category);
    return 0;
  } catch (HRESULT status) {
    return status;
  }
}
