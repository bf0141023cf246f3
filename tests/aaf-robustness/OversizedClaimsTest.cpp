// Structures that claim far more of a file than its own sectors: a FAT
// claiming nearly every sector of a 1 GiB file, a mini-FAT claiming nearly
// all of it for a mini stream of two mini sectors, a properties stream of
// nearly 1 GiB whose index accounts for a few bytes. Each file is sparse (a
// few megabytes on disk) and is refused with the status of its damage.
#include <gtest/gtest.h>

#include <memory>

#include "AAFResult.h"
#include "CompoundFile.h"
#include "CompoundFileBytes.h"
#include "HostileFiles.h"
#include "SparseFile.h"
#include "StoredObject.h"

namespace robustness {
namespace {

using namespace aafcfb::disk;

constexpr std::uint64_t kFileBytes = std::uint64_t(1) << 30;
// The sectors after the header.
constexpr auto kFileSectors = static_cast<std::uint32_t>((kFileBytes - kSectorSize) / kSectorSize);

std::uint64_t sectorAt(std::uint32_t sector) { return (std::uint64_t(sector) + 1) * kSectorSize; }

// How many DIFAT sectors list the FAT sectors beyond the header's 109.
constexpr std::uint32_t kListedPerDifatSector = kEntriesPerFatSector - 1;
std::uint32_t difatSectorsFor(std::uint32_t fatSectors) {
  return fatSectors <= kHeaderDifatEntries
             ? 0
             : (fatSectors - kHeaderDifatEntries + kListedPerDifatSector - 1) / kListedPerDifatSector;
}

// The header and the DIFAT of a file whose FAT sectors follow one another
// from `firstFat` on and its DIFAT sectors from `firstDifat` on; `header`
// gives the other fields.
FilePieces fatListed(HeaderFields header, std::uint32_t firstFat, std::uint32_t fatSectors, std::uint32_t firstDifat) {
  header.fatSectors = fatSectors;
  header.difatSectors = difatSectorsFor(fatSectors);
  header.firstDifatSector = header.difatSectors > 0 ? firstDifat : kEndOfChain;
  for (std::uint32_t i = 0; i < fatSectors && i < kHeaderDifatEntries; ++i) header.listedFatSectors.push_back(firstFat + i);
  Bytes first(kSectorSize);
  putHeader(first, header);
  FilePieces pieces{{0, std::move(first)}};
  std::uint32_t listed = kHeaderDifatEntries;
  for (std::uint32_t d = 0; d < header.difatSectors; ++d) {
    Bytes difat(kSectorSize, 0xFF);  // free entries
    for (std::uint32_t i = 0; i < kListedPerDifatSector && listed < fatSectors; ++i, ++listed) {
      put32(difat, 4 * i, firstFat + listed);
    }
    put32(difat, 4 * kListedPerDifatSector, d + 1 < header.difatSectors ? firstDifat + d + 1 : kEndOfChain);
    pieces.emplace_back(sectorAt(firstDifat + d), std::move(difat));
  }
  return pieces;
}

// Nearly every sector is a FAT sector: the DIFAT sectors come first, then
// the FAT, then the directory in the last sector. The FAT is a hole, so
// the directory's chain leads into the first DIFAT sector.
FilePieces fatClaimingNearlyEverySector() {
  std::uint32_t difatSectors = 0;
  while (difatSectorsFor(kFileSectors - 1 - difatSectors) > difatSectors) ++difatSectors;
  HeaderFields header;
  header.firstDirectorySector = kFileSectors - 1;
  return fatListed(header, difatSectors, kFileSectors - 1 - difatSectors, 0);
}

// Files whose FAT is written whole: its sectors first, then a DIFAT
// sector, the directory, a sector for the mini stream, and one chain that
// runs to the end of the file.
constexpr std::uint32_t kFatSectors = (kFileSectors + kEntriesPerFatSector - 1) / kEntriesPerFatSector;
constexpr std::uint32_t kDifatSector = kFatSectors;
constexpr std::uint32_t kDirectorySector = kDifatSector + 1;
constexpr std::uint32_t kMiniStreamSector = kDirectorySector + 1;
constexpr std::uint32_t kChainStart = kMiniStreamSector + 1;
constexpr std::uint64_t kChainBytes = std::uint64_t(kFileSectors - kChainStart) * kSectorSize;

FilePieces withLongChain(HeaderFields header, const std::vector<EntryFields>& entries) {
  header.firstDirectorySector = kDirectorySector;
  FilePieces pieces = fatListed(header, 0, kFatSectors, kDifatSector);
  Bytes fat(std::size_t(kFatSectors) * kSectorSize, 0xFF);  // free entries
  for (std::uint32_t s = 0; s < kFatSectors; ++s) put32(fat, 4 * s, kFatSectorMark);
  put32(fat, 4 * kDifatSector, kDifatSectorMark);
  put32(fat, 4 * kDirectorySector, kEndOfChain);
  put32(fat, 4 * kMiniStreamSector, kEndOfChain);
  for (std::uint32_t s = kChainStart; s < kFileSectors; ++s) {
    put32(fat, 4 * std::size_t(s), s + 1 < kFileSectors ? s + 1 : kEndOfChain);
  }
  pieces.emplace_back(sectorAt(0), std::move(fat));
  Bytes directory(kSectorSize, 0);
  for (std::size_t i = 0; i < entries.size(); ++i) putDirectoryEntry(directory, i * kDirectoryEntrySize, entries[i]);
  pieces.emplace_back(sectorAt(kDirectorySector), std::move(directory));
  return pieces;
}

// The chain is the mini-FAT, for a mini stream of two mini sectors that
// holds the root's properties. The mini-FAT is a hole, so that stream's
// mini chain loops.
FilePieces miniFatBeyondTheMiniStream() {
  HeaderFields header;
  header.firstMiniFatSector = kChainStart;
  header.miniFatSectors = kFileSectors - kChainStart;
  return withLongChain(header, {{"Root Entry", kRootEntry, kNoEntry, kNoEntry, 1, kMiniStreamSector, 2 * kMiniSectorSize},
                                {"properties", kStreamEntry, kNoEntry, kNoEntry, kNoEntry, 0, 100}});
}

TEST(OversizedClaims, AreRefusedAsDamagedStructure) {
  const struct {
    const char* what;
    FilePieces (*pieces)();
  } cases[] = {
      {"a FAT claiming nearly every sector", fatClaimingNearlyEverySector},
      {"a mini-FAT claiming far more than the mini stream", miniFatBeyondTheMiniStream},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SparseFile file(kFileBytes, c.pieces());
    std::unique_ptr<aafcfb::CompoundFile> opened;
    EXPECT_EQ(statusHex(aafcfb::openCompoundFile(file.path(), opened)), statusHex(AAFRESULT_OPEN_FAILURE));
  }
}

// The chain is the root's properties stream; its first sector holds the
// header (with the byte order given) and an index of two values of 10 and
// 20 bytes.
FilePieces hugePropertiesStream(std::uint8_t byteOrder) {
  FilePieces pieces = withLongChain({}, {{"Root Entry", kRootEntry, kNoEntry, kNoEntry, 1},
                                         {"properties", kStreamEntry, kNoEntry, kNoEntry, kNoEntry, kChainStart,
                                          kChainBytes}});
  pieces.emplace_back(sectorAt(kChainStart), concat({{byteOrder, 0x20}, le16(2), le16(0x3c01), le16(0x82), le16(10),
                                                     le16(0x3c02), le16(0x82), le16(20)}));
  return pieces;
}

TEST(OversizedClaims, AHugePropertiesStreamWhoseIndexDoesNotFitIsRefused) {
  const struct {
    const char* what;
    std::uint8_t byteOrder;
    HRESULT expected;
  } cases[] = {
      {"values that fill 30 bytes of it", 0x4c, AAFRESULT_BAD_PROP},
      {"a big-endian header", 0x42, AAFRESULT_INVALID_BYTEORDER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SparseFile file(kFileBytes, hugePropertiesStream(c.byteOrder));
    std::unique_ptr<aafcfb::CompoundFile> opened;
    ASSERT_EQ(aafcfb::openCompoundFile(file.path(), opened), AAFRESULT_SUCCESS);
    std::shared_ptr<const aafstored::StoredObject> root;
    EXPECT_EQ(statusHex(aafstored::StoredObject::load(opened->root(), root)), statusHex(c.expected));
  }
}

}  // namespace
}  // namespace robustness
