// What a compound file written by libgsf still needs to be an AAF file.
#pragma once

#include <string>

namespace aafwriter {

// Writes the AAF signature for the sector size (512 or 4096) into the file
// header and completes the FAT where libgsf left it short. Throws
// ComposeError.
void completeCompoundFile(const std::string& path, unsigned sectorSize);

}  // namespace aafwriter
