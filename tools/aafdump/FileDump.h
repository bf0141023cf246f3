// The whole canonical dump of an AAF file: {"format": 1, "header": ...},
// the Header and everything below it by strong references, written as the
// walk goes.
#pragma once

#include <string>

#include "AAF.h"
#include "JsonWriter.h"

// Writes the dump document of an open file's Header (without the final
// LF of the text: JsonWriter::finish()).
void dumpDocument(IAAFHeader* header, JsonWriter& out);

// Opens the file read-only (path in UTF-8), walks it writing the canonical
// text to the sink, and closes it. Throws DumpError on any failure; the
// sink then has at most a beginning of the document, never its end.
void dumpAafFile(const std::string& path, TextSink& sink);

// The canonical text of the file, as one string.
std::string dumpAafFile(const std::string& path);
