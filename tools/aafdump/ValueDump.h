// Dump of one property value, by the category of its type: integers as
// numbers, references as nested objects or identification texts, the four
// records with a text form as text, and so on (the canonical dump rules).
#pragma once

#include "AAF.h"
#include "JsonWriter.h"

void dumpValue(IAAFPropertyValue* value, JsonWriter& out);
