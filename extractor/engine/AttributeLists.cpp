#include "AttributeLists.h"

#include "AttributeMap.h"
#include "DocumentEscaping.h"
#include "DocumentOutput.h"
#include "ExtractionState.h"
#include "TextUtils.h"

namespace {

// The text of one row: element, then type and value attributes.
WideText rowText(const WideText& element, const WideText& type, const WideText& value) {
  return element + wideFromAnsi(" type=\"") + type + wideFromAnsi("\" value=\"") + value + wideFromAnsi("\"");
}

// The row's type and value come from the file, escaped when collected: the
// characters XML cannot hold are replaced only here, so that the filter
// compares the values as they were read.
void writeRow(const WideText& text, int level, FILE* file) {
  writeIndent(level, file);
  writeEmptyElement(xmlCharactersOnly(text).c_str(), file);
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
