// The whole canonical dump of an AAF file: {"format": 1, "header": ...},
// the Header and everything below it by strong references.
#pragma once

#include <string>

#include "AAF.h"
#include "JsonNode.h"

// The dump document of an open file's Header.
JsonNode dumpDocument(IAAFHeader* header);

// Opens the file read-only (path in UTF-8), walks it, closes it and returns
// the canonical text. Throws DumpError on any failure.
std::string dumpAafFile(const std::string& path);
