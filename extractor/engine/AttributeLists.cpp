#include "AttributeLists.h"

#include "AttributeMap.h"
#include "DocumentOutput.h"
#include "ExtractionState.h"
#include "TextUtils.h"

namespace {

// The entity that stands for unit in XML text, or null for a unit kept as
// it is.
const char* entityFor(unsigned short unit) {
  switch (unit) {
    case u'&':
      return "&amp;";
    case u'>':
      return "&gt;";
    case u'<':
      return "&lt;";
    case u'\'':
      return "&apos;";
    case u'"':
      return "&quot;";
    default:
      return nullptr;
  }
}

// text with each unit replaced once, so an entity already in text has its
// ampersand escaped again.
WideText xmlEscaped(const unsigned short* text) {
  WideText escaped;
  for (; *text; ++text) {
    const char* entity = entityFor(*text);
    if (!entity) {
      escaped += *text;
      continue;
    }
    for (; *entity; ++entity) escaped += static_cast<unsigned short>(*entity);
  }
  return escaped;
}

// The text of one row: element, then type and value attributes.
WideText rowText(const WideText& element, const WideText& type, const WideText& value) {
  return element + wideFromAnsi(" type=\"") + type + wideFromAnsi("\" value=\"") + value + wideFromAnsi("\"");
}

void writeRow(const WideText& text, int level, FILE* file) {
  writeIndent(level, file);
  writeEmptyElement(text.c_str(), file);
}

const AttributeEntry* firstEntryNamed(const char* name) {
  const WideText wanted = wideFromAnsi(name);
  for (const AttributeEntry& entry : CoreAttributeList) {
    if (entry.name == wanted) return &entry;
  }
  return nullptr;
}

void writeCoreList(int indent, FILE* file) {
  writeIndent(indent + 1, file);
  openElement("core_attribute_list", file);
  for (const AttributeMapRow& row : AttributeMap) {
    if (!*row.taggedValueName || !*row.elementName || !*row.typeLabel) continue;
    const AttributeEntry* entry = firstEntryNamed(row.taggedValueName);
    if (!entry) continue;
    writeRow(rowText(wideFromAnsi(row.elementName), wideFromAnsi(row.typeLabel), entry->value), indent + 3, file);
  }
  writeIndent(indent + 1, file);
  closeElement("core_attribute_list", file);
}

void writeCustomList(int indent, FILE* file) {
  writeIndent(indent + 1, file);
  openElement("custom_attribute_list", file);
  for (const AttributeEntry& entry : CustomAttributeList) {
    writeRow(rowText(wideFromAnsi("attribute"), xmlEscaped(entry.name.c_str()), entry.value), indent + 3, file);
  }
  writeIndent(indent + 1, file);
  closeElement("custom_attribute_list", file);
}

}  // namespace

HRESULT writeAttributeLists(int indent, FILE* file) {
  try {
    if (CoreAttributeCount > 0) writeCoreList(indent, file);
    if (CustomAttributeCount > 0) writeCustomList(indent, file);
    return 0;
  } catch (HRESULT status) {
    return status;
  }
}

void escapeIntoValueBuffer(const unsigned short* text) { ValueBuffer.assign(xmlEscaped(text).c_str()); }
