// Writing the collected attribute lists, and the XML escaping of collected
// texts.
#pragma once

#include <cstdio>

#include "AAFResult.h"

// Writes core_attribute_list (rows in AttributeMap order) when
// CoreAttributeCount is positive and custom_attribute_list (rows in
// collection order) when CustomAttributeCount is positive, the lists at
// indent + 1 and their rows at indent + 3. Returns 0 or the failure status
// caught inside.
HRESULT writeAttributeLists(int indent, FILE* file);

// ValueBuffer := text with & > < ' " replaced by their entities, in one pass.
// text may be ValueBuffer's own text; the buffer grows to hold the result.
void escapeIntoValueBuffer(const unsigned short* text);
