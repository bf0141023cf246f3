// Dump of one AAF object: its class name and every property it holds,
// keyed by the property definition's name, with the values below it.
#pragma once

#include "AAF.h"
#include "JsonNode.h"

// {"class": <class name>, "properties": {<name>: <value>, ...}}
JsonNode dumpObject(IAAFObject* object);
