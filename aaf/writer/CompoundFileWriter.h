// Writes objects to an AAF compound file through libgsf: one storage per
// object, named after the property that holds it, with its "properties"
// stream, the index streams of its collections and its children; then the
// AAF signature in the file header, which libgsf leaves zero.
#pragma once

#include <string>

#include "OutObject.h"

namespace aafwriter {

// Writes the root object (the Root class's object) and the root stream
// "referenced properties". sectorSize is 512 or 4096. Throws ComposeError.
void writeCompoundFile(const OutObject& root, const Bytes& referencedProperties, const std::string& path,
                       unsigned sectorSize);

}  // namespace aafwriter
