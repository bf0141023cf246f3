// Dump of one AAF object: its class name and every property it holds,
// keyed by the property definition's name, with the values below it.
#pragma once

#include "AAF.h"
#include "JsonWriter.h"

// {"class": <class name>, "properties": {<name>: <value>, ...}}
void dumpObject(IAAFObject* object, JsonWriter& out);
