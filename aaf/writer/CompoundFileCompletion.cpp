#include "CompoundFileCompletion.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Auid.h"
#include "ComposeError.h"

namespace aafwriter {

namespace {

// The header class id that marks an AAF file, by sector size.
constexpr aafUID_t kSignature512 = aafmodel::auid("42464141-000d-4d4f-060e-2b34010101ff");
constexpr aafUID_t kSignature4096 = aafmodel::auid("0d010201-0200-0000-060e-2b3403020101");
constexpr long kHeaderClassIdOffset = 8;
// Compound-file header fields: the FAT sector count and the first 109 FAT
// sector numbers.
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kFatSectorCountOffset = 44;
constexpr std::size_t kFatListOffset = 76;
constexpr aafUInt32 kHeaderFatEntries = 109;

}  // namespace

// libgsf leaves the header class id zero, and with 4096-byte sectors it can
// list one FAT sector more than it writes (the file then ends where that
// sector should start). The listed sector would only map sectors beyond the
// end of the file, so it is added as all free entries (0xff bytes).
void completeCompoundFile(const std::string& path, unsigned sectorSize) {
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (!file) throw ComposeError("cannot reopen " + path + " to finish it");
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(file, std::fclose);
  aafUInt8 header[kHeaderSize];
  if (std::fread(header, 1, sizeof header, file) != sizeof header) throw ComposeError("short file " + path);

  auto u32At = [&](std::size_t offset) {
    return aafUInt32(header[offset]) | aafUInt32(header[offset + 1]) << 8 | aafUInt32(header[offset + 2]) << 16 |
           aafUInt32(header[offset + 3]) << 24;
  };
  const aafUInt32 fatSectors = std::min<aafUInt32>(u32At(kFatSectorCountOffset), kHeaderFatEntries);
  aafUInt32 lastFatSector = 0;
  for (aafUInt32 i = 0; i < fatSectors; ++i) lastFatSector = std::max(lastFatSector, u32At(kFatListOffset + 4 * i));
  const long wanted = long(lastFatSector + 2) * long(sectorSize);  // the header occupies one sector
  if (std::fseek(file, 0, SEEK_END) != 0) throw ComposeError("cannot finish " + path);
  const long size = std::ftell(file);
  if (size < wanted) {
    const long sectorsMapped = long(fatSectors - 1) * long(sectorSize / 4);
    if (size != wanted - long(sectorSize) || sectorsMapped <= long(lastFatSector))
      throw ComposeError("the compound file " + path + " is incomplete");
    const std::vector<unsigned char> freeEntries(sectorSize, 0xff);
    if (std::fwrite(freeEntries.data(), 1, freeEntries.size(), file) != freeEntries.size())
      throw ComposeError("cannot finish " + path);
  }

  aafUInt8 signature[16];
  aafmodel::auidToBytes(sectorSize == 512 ? kSignature512 : kSignature4096, signature);
  if (std::fseek(file, kHeaderClassIdOffset, SEEK_SET) != 0 ||
      std::fwrite(signature, 1, sizeof signature, file) != sizeof signature)
    throw ComposeError("cannot sign " + path);
  closer.release();
  if (std::fclose(file) != 0) throw ComposeError("cannot finish " + path);
}

}  // namespace aafwriter
