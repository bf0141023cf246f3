// Writes an AAF file from a description (JSON):
//
//   {
//     "Mobs": [ <mob objects, in the order of the content storage> ],
//     "DataDefinitions": [ {"Name": ..., "Identification": ..., "Description": ...} ],  (optional)
//     "Header": { <Header properties to set or override> },                            (optional)
//     "Identification": { <Identification properties to set or override> }             (optional)
//   }
//
// An object is {"class": <class>, <property>: <value>, ...}; ObjectComposer.h
// says how values are written. The writer adds what every file needs: the
// Header (byte order, times, version, one Identification), the Dictionary
// with every data definition named, the meta-dictionary and the referenced
// properties. A mob without MobID gets the numbered MobID of its position
// (1, 2, ...), and MobID, Slots, LastModified and CreationTime default too.
#pragma once

#include <string>

#include "JsonValue.h"

namespace aafwriter {

struct ComposeOptions {
  unsigned sectorSize = 4096;  // or 512
};

// Throws ComposeError for a description it cannot write or a file it cannot create.
void composeFile(const JsonValue& description, const std::string& path, const ComposeOptions& options = {});

}  // namespace aafwriter
