/*
 * Writes compound-file structures byte by byte into caller-sized buffers. put16 and put32 store
 * little-endian values at an offset without growing the vector, and putHeader and
 * putDirectoryEntry build on them to fill the header sector and one directory entry.
 */
#include "CompoundFileBytes.h"

#include <algorithm>

namespace robustness {

using namespace aafcfb::disk;

// The low byte comes first, so 0x1234 is stored as 0x34, 0x12.
void put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  // Shifts of 0, 8, 16 and 24 place the lowest byte first.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void putHeader(std::vector<std::uint8_t>& file, const HeaderFields& fields) {
  // The AAF signature of files with 4096-byte sectors.
  static const std::uint8_t kSignature[16] = {0x01, 0x02, 0x01, 0x0d, 0x00, 0x02, 0x00, 0x00,
                                              0x06, 0x0e, 0x2b, 0x34, 0x03, 0x02, 0x01, 0x01};
  // The whole first sector is zeroed first, so any field not written below reads as zero; file
  // must hold at least kSectorSize bytes.
  std::fill_n(file.begin(), kSectorSize, 0);
  std::copy(std::begin(kMagic), std::end(kMagic), file.begin());
  std::copy(std::begin(kSignature), std::end(kSignature), file.begin() + kHeaderClsidOffset);
  put16(file, 24, 0x3E);  // minor version
  put16(file, kMajorVersionOffset, 4);
  put16(file, kByteOrderOffset, kByteOrderMark);
  // A shift of 12 gives 2^12 = 4096-byte sectors, matching kSectorSize.
  put16(file, kSectorShiftOffset, 12);
  put16(file, kMiniSectorShiftOffset, kMiniSectorShift);
  put32(file, 40, fields.directorySectors);
  put32(file, kFatSectorCountOffset, fields.fatSectors);
  put32(file, kFirstDirectorySectorOffset, fields.firstDirectorySector);
  put32(file, kMiniStreamCutoffOffset, kMiniStreamCutoff);
  put32(file, kFirstMiniFatSectorOffset, fields.firstMiniFatSector);
  put32(file, kMiniFatSectorCountOffset, fields.miniFatSectors);
  put32(file, kFirstDifatSectorOffset, fields.firstDifatSector);
  // The DIFAT sector count sits in the 4 bytes after the first DIFAT sector.
  put32(file, kFirstDifatSectorOffset + 4, fields.difatSectors);
  for (std::uint32_t i = 0; i < kHeaderDifatEntries; ++i) {
    // Listed sectors beyond kHeaderDifatEntries are ignored; unlisted slots are marked free.
    put32(file, kHeaderDifatOffset + 4 * i, i < fields.listedFatSectors.size() ? fields.listedFatSectors[i] : kFreeSector);
  }
}

void putDirectoryEntry(std::vector<std::uint8_t>& bytes, std::size_t at, const EntryFields& entry) {
  // The name terminator is not written, so the bytes after the name must already be zero.
  for (std::size_t i = 0; i < entry.name.size(); ++i) put16(bytes, at + 2 * i, static_cast<std::uint8_t>(entry.name[i]));
  // The length counts bytes including the terminator, so "Root" gives 2 * (4 + 1) = 10.
  put16(bytes, at + kEntryNameLengthOffset, static_cast<std::uint16_t>(2 * (entry.name.size() + 1)));
  bytes[at + kEntryTypeOffset] = entry.type;
  bytes[at + kEntryTypeOffset + 1] = 1;  // black
  put32(bytes, at + kEntryLeftOffset, entry.left);
  put32(bytes, at + kEntryRightOffset, entry.right);
  put32(bytes, at + kEntryChildOffset, entry.child);
  put32(bytes, at + kEntryStartSectorOffset, entry.start);
  put32(bytes, at + kEntrySizeOffset, static_cast<std::uint32_t>(entry.size));
  // The 64-bit size is stored as a low half then a high half, so 0x100000002 gives 2, then 1.
  put32(bytes, at + kEntrySizeOffset + 4, static_cast<std::uint32_t>(entry.size >> 32));
}

}  // namespace robustness
