// The fixed table that maps the tagged-value names beginning "_META_" to the
// rows of core_attribute_list. Its order is the order of the rows written.
#pragma once

constexpr int kAttributeMapRows = 30;

// One row: the tagged-value name, the XML element name of the row and the
// label written in its type attribute. Rows past the filled ones hold empty
// texts, which match no collected name and are never written.
struct AttributeMapRow {
  const char* taggedValueName;
  const char* elementName;
  const char* typeLabel;
};

extern const AttributeMapRow AttributeMap[kAttributeMapRows];

// The tagged-value names of the two rows the enhancement filter tests.
extern const char kMetaTypeName[];
extern const char kMetaSubTypeName[];
