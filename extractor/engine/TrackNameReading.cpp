/*
 * Reads the name a timeline slot's attribute list gives its track. The list is rendered as usual
 * first. Each of its tagged values is then walked again: its "Name" is rendered in tagged-value
 * mode and compared, ignoring case, with "_TRACK_NAME", and the matching "Value" is rendered with
 * the document set aside. WalkMode is shared: every read here sets tagged-value mode.
 */
#include "TrackNameReading.h"

#include "ExtractionState.h"
#include "PropertyAccess.h"
#include "PropertyRenderer.h"
#include "SetAsideRendering.h"

namespace {

// Renders a tagged value's "Name" or "Value" in tagged-value mode, which
// keeps its text out of the document, and gives the text it left.
WideText taggedValueText(IAAFProperty* property, IAAFDictionary* dictionary, int indent, FILE* file) {
  WalkMode = kWalkTaggedValue;
  return renderValueText(property, dictionary, indent, file);
}

// The value of the tagged value when it is named "_TRACK_NAME"; its "Name"
// comes before its "Value".
std::optional<WideText> trackNameOf(IAAFObject* taggedValue, IAAFDictionary* dictionary, int indent, FILE* file) {
  bool named = false;
  std::optional<WideText> value;
  forEachPropertyOf(taggedValue, [&](IAAFProperty* property, const std::string& name) {
    if (ansiCompareNoCase(name.c_str(), "Name") == 0) {
      // Each "Name" resets named, so a "Value" is read only when the latest "Name" before it
      // matched.
      named = wideAnsiCompareNoCase(taggedValueText(property, dictionary, indent, file).c_str(), "_TRACK_NAME") == 0;
    } else if (named && ansiCompareNoCase(name.c_str(), "Value") == 0) {
      value = readTrackNameValue(property, dictionary, indent);
    }
    return true;
  });
  return value;
}

}  // namespace

std::optional<WideText> readTrackNameValue(IAAFProperty* value, IAAFDictionary* dictionary, int indent) {
  WalkMode = kWalkTaggedValue;
  SetAsideValue rendered = renderWithDocumentAside(value, dictionary, indent);
  // Text written at once is not a name, so the result is absent; an empty buffer still gives an
  // empty name.
  if (!rendered.writtenAtOnce.empty()) return std::nullopt;
  return rendered.bufferText;
}

std::optional<WideText> readAttributeListTrackName(IAAFProperty* list, IAAFDictionary* dictionary, int indent,
                                                   FILE* file) {
  IAAFSmartPointer<IAAFPropertyValue> listValue = propertyValueOf(list);
  throwIfFailed(emitPropertyValue(listValue, dictionary, true, indent, file));
  // Saved because each tagged value read below switches WalkMode to tagged-value mode; it is
  // restored after the loop.
  const int32_t modeAfterList = WalkMode;

  IAAFSmartPointer<IAAFTypeDef> type;
  throwIfFailed(listValue->GetType(&type));
  auto array = queryInterface<IAAFTypeDefVariableArray>(type, IID_IAAFTypeDefVariableArray);
  aafUInt32 count = 0;
  throwIfFailed(array->GetCount(listValue, &count));
  std::optional<WideText> trackName;
  for (aafUInt32 i = 0; i < count; ++i) {
    IAAFSmartPointer<IAAFPropertyValue> element;
    throwIfFailed(array->GetElementValue(listValue, i, &element));
    std::optional<WideText> named = trackNameOf(referencedObjectOf(element), dictionary, indent + 1, file);
    // A later match replaces an earlier one, so the last naming "_TRACK_NAME" wins; an absent
    // result keeps the earlier name.
    if (named) trackName = named;
  }
  WalkMode = modeAfterList;
  return trackName;
}
