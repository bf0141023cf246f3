#include "TaggedValues.h"

#include <string>
#include <vector>

#include "AttributeLists.h"
#include "AttributeMap.h"
#include "ExtractionState.h"
#include "PropertyAccess.h"
#include "SetAsideRendering.h"
#include "Status.h"
#include "TextUtils.h"
#include "TrackNameReading.h"

namespace {

constexpr size_t kMetaPrefixLength = 6;

bool isProperty(const std::string& name, const char* wanted) { return ansiCompareNoCase(name.c_str(), wanted) == 0; }

bool namedNoCase(const unsigned short* name, const char* wanted) { return wideAnsiCompareNoCase(name, wanted) == 0; }

bool listHoldsName(const std::vector<AttributeEntry>& list, const unsigned short* name) {
  for (const AttributeEntry& entry : list) {
    if (entry.name == name) return true;
  }
  return false;
}

// Longer than "_META_" and beginning with it, letter case counting.
bool hasMetaPrefix(const unsigned short* name) {
  if (wideLength(name) <= kMetaPrefixLength) return false;
  const char* prefix = "_META_";
  for (size_t i = 0; i < kMetaPrefixLength; ++i) {
    if (name[i] != static_cast<unsigned short>(prefix[i])) return false;
  }
  return true;
}

bool isAttributeMapName(const unsigned short* name) {
  for (const AttributeMapRow& row : AttributeMap) {
    if (*row.taggedValueName && ansiWideCompare(row.taggedValueName, name) == 0) return true;
  }
  return false;
}

// Renders a tagged value's "Value" that is kept, with the document set
// aside, and gives the working entry its escaped form, which ValueBuffer
// holds too. A value that the renderer writes at once (an AUID, a record, a
// timestamp...) is the text it wrote; any other is the text it left in
// ValueBuffer.
void takeEscapedValue(AttributeEntry& entry, IAAFProperty* value, IAAFDictionary* dictionary, int indent) {
  const SetAsideValue rendered = renderWithDocumentAside(value, dictionary, indent);
  const WideText& text = rendered.writtenAtOnce.empty() ? rendered.bufferText : rendered.writtenAtOnce;
  escapeIntoValueBuffer(text.c_str());
  entry.value = ValueBuffer.text();
}

// Hands each property of a tagged value, with its name, to read, in
// tagged-value mode, until read answers false: the tagged value is not kept,
// the rest of it is not read and the mode stays. After the last property the
// walk is idle again; a failure inside also leaves it idle, and its status is
// returned.
template <typename Read>
HRESULT readTaggedValue(IAAFObject* object, Read read) {
  try {
    WalkMode = kWalkTaggedValue;
    if (forEachPropertyOf(object, read)) WalkMode = kWalkIdle;
    return 0;
  } catch (HRESULT status) {
    WalkMode = kWalkIdle;
    return status;
  }
}

}  // namespace

HRESULT collectTaggedValue(IAAFSmartPointer<IAAFObject> object, IAAFDictionary* dictionary, int indent, FILE* file) {
  AttributeEntry entry;
  bool core = false;
  return readTaggedValue(object, [&](IAAFProperty* property, const std::string& propertyName) {
    if (isProperty(propertyName, "Name")) {
      renderProperty(property, dictionary, indent + 1, file);
      const unsigned short* name = ValueBuffer.text();
      if (namedNoCase(name, "_COMMENT")) {
        // Never looked up: every comment is kept.
        entry.name = name;
        return true;
      }
      // The first value of a name wins; a tagged value not kept ends the
      // reading of its object.
      if (CoreAttributeCount != 0 && listHoldsName(CoreAttributeList, name)) return false;
      if (CustomAttributeCount != 0 && listHoldsName(CustomAttributeList, name)) return false;
      if (!hasMetaPrefix(name)) return false;
      core = isAttributeMapName(name);
      entry.name = name;
    } else if (isProperty(propertyName, "Value")) {
      takeEscapedValue(entry, property, dictionary, indent + 1);
      (core ? CoreAttributeList : CustomAttributeList).push_back(std::move(entry));
      entry = AttributeEntry();
      core = false;
    }
    return true;
  });
}

HRESULT collectNestedTaggedValues(IAAFSmartPointer<IAAFObject> object, IAAFDictionary* dictionary, int indent,
                                  FILE* file) {
  AttributeEntry entry;
  bool named = false;
  bool trackName = false;
  return readTaggedValue(object, [&](IAAFProperty* property, const std::string& propertyName) {
    if (isProperty(propertyName, "Name")) {
      renderProperty(property, dictionary, indent + 1, file);
      const unsigned short* name = ValueBuffer.text();
      if (namedNoCase(name, "_COMMENT")) {
        entry.name = wideFromAnsi("_COMMENT");
        named = true;
      } else if (SlotNameSeen && namedNoCase(name, "_TRACK_NAME")) {
        trackName = true;
      } else if (UserCommentsSeen) {
        entry.name = name;
        named = true;
      } else if (!namedNoCase(name, "_META")) {
        return false;  // not kept: the rest of the object is not read
      }
    } else if (isProperty(propertyName, "Value")) {
      if (!named && !trackName && !UserCommentsSeen) return true;
      if (trackName) {
        // A slot's name is being read: the value never reaches the document,
        // and a name stays in ValueBuffer, unescaped, for the slot's reader.
        readTrackNameValue(property, dictionary, indent + 1);
        return true;
      }
      takeEscapedValue(entry, property, dictionary, indent + 1);
      CustomAttributeList.push_back(std::move(entry));
      entry = AttributeEntry();
      named = false;
    } else if (isProperty(propertyName, "TaggedValueAttributeList")) {
      InNestedTaggedValues = true;
      TaggedValueArrayDepth = 1;
      AttributeListSeen = false;
      renderProperty(property, dictionary, indent + 1, file);
      AttributeListSeen = true;
      TaggedValueArrayDepth = 0;
    }
    return true;
  });
}
