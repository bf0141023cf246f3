// Damage that only the structural check sees: each case breaks one
// structure of an intact fixture, and opening must refuse the file.
#include <gtest/gtest.h>

#include <functional>

#include "AAFResult.h"
#include "CompoundFile.h"
#include "FixtureFile.h"
#include "TestFiles.h"

namespace aafcfb::test {
namespace {

HRESULT openBytes(const std::vector<std::uint8_t>& bytes) {
  const TempFile file(bytes);
  std::unique_ptr<CompoundFile> opened;
  return openCompoundFile(file.path(), opened);
}

struct Damage {
  const char* what;
  std::function<void(FixtureFile&)> apply;
};

constexpr std::size_t kMajorVersion = 26, kByteOrder = 28, kSectorShift = 30, kMiniSectorShift = 32, kFatSectorCount = 44,
                      kFirstDirectorySector = 48, kMiniStreamCutoff = 56, kFirstMiniFatSector = 60,
                      kMiniFatSectorCount = 64, kFirstDifatSector = 68, kHeaderDifat = 76;
constexpr std::size_t kEntryType = 66, kEntryNameLength = 64;
constexpr std::uint32_t kUnusedEntry = 6;  // the fixture has six entries, 0 to 5

void relinkLast(FixtureFile& f, const std::string& stream, std::uint32_t to) {
  f.set32(f.fatEntryOffset(f.fatChain(f.startOf(stream)).back()), to);
}

// Appends a sector that the file ends inside, and gives its number.
std::uint32_t appendSectorCutShort(FixtureFile& f) {
  const auto appended = static_cast<std::uint32_t>(f.bytes().size() / f.sectorSize() - 1);
  f.bytes().resize(f.bytes().size() + 100, 0);
  return appended;
}

const std::vector<Damage> kDamages = {
    // Header.
    {"unsupported major version", [](FixtureFile& f) { f.set16(kMajorVersion, 5); }},
    {"sectors of 1024 bytes", [](FixtureFile& f) { f.set16(kSectorShift, 10); }},
    {"byte order mark reversed", [](FixtureFile& f) { f.set16(kByteOrder, 0xFEFF); }},
    {"mini sectors of 128 bytes", [](FixtureFile& f) { f.set16(kMiniSectorShift, 7); }},
    {"mini-stream cutoff of 2048", [](FixtureFile& f) { f.set32(kMiniStreamCutoff, 2048); }},
    // FAT.
    {"more FAT sectors than the file has", [](FixtureFile& f) { f.set32(kFatSectorCount, 0x7FFFFFFF); }},
    {"FAT sector outside the file", [](FixtureFile& f) { f.set32(kHeaderDifat, 100000); }},
    {"FAT sector listed twice",
     [](FixtureFile& f) {
       f.set32(kFatSectorCount, 2);
       f.set32(kHeaderDifat + 4, f.get32(kHeaderDifat));
     }},
    // The fixture's first FAT sector describes all its sectors: a second
    // one is not read, but must still lie whole in the file.
    {"FAT sector beyond those read, cut short",
     [](FixtureFile& f) {
       f.set32(kFatSectorCount, 2);
       f.set32(kHeaderDifat + 4, appendSectorCutShort(f));
     }},
    // Directory chain and tree.
    {"no directory", [](FixtureFile& f) { f.set32(kFirstDirectorySector, kEndOfChain); }},
    {"directory outside the file", [](FixtureFile& f) { f.set32(kFirstDirectorySector, 100000); }},
    {"directory chain loops",
     [](FixtureFile& f) {
       const std::uint32_t first = f.get32(kFirstDirectorySector);
       f.set32(f.fatEntryOffset(f.fatChain(first).back()), first);
     }},
    {"first entry is not the root", [](FixtureFile& f) { f.bytes()[f.entryOffset("Root Entry") + kEntryType] = 1; }},
    {"sibling link out of range", [](FixtureFile& f) { f.set32(f.entryOffset("big") + FixtureFile::kLeft, 1000); }},
    {"link to an unused entry",
     [](FixtureFile& f) {
       f.set32(f.entryOffset(kUnusedEntry) + FixtureFile::kLeft, 0xFFFFFFFF);
       f.set32(f.entryOffset(kUnusedEntry) + FixtureFile::kRight, 0xFFFFFFFF);
       f.set32(f.entryOffset(kUnusedEntry) + FixtureFile::kChild, 0xFFFFFFFF);
       f.set32(f.entryOffset("small") + FixtureFile::kRight, kUnusedEntry);
     }},
    {"storage linking back to the root",
     [](FixtureFile& f) { f.set32(f.entryOffset("child") + FixtureFile::kChild, 0); }},
    {"entry reached from two parents",
     [](FixtureFile& f) { f.set32(f.entryOffset("child") + FixtureFile::kChild, f.entryIndex("big")); }},
    {"stream with a child",
     [](FixtureFile& f) {
       // An otherwise unreached, empty stream entry under "small".
       std::copy_n(f.bytes().begin() + f.entryOffset("tiny"), 128, f.bytes().begin() + f.entryOffset(kUnusedEntry));
       f.set32(f.entryOffset(kUnusedEntry) + FixtureFile::kSize, 0);
       f.set32(f.entryOffset(kUnusedEntry) + FixtureFile::kLeft, 0xFFFFFFFF);
       f.set32(f.entryOffset(kUnusedEntry) + FixtureFile::kRight, 0xFFFFFFFF);
       f.set32(f.entryOffset("small") + FixtureFile::kChild, kUnusedEntry);
     }},
    {"name longer than 31 characters", [](FixtureFile& f) { f.set16(f.entryOffset("big") + kEntryNameLength, 66); }},
    // Names are unique within a storage: the lookup would find only one of
    // the two, another reader perhaps the other.
    {"two streams of one name in the root", [](FixtureFile& f) { f.rename("big", "small"); }},
    {"two streams of one name in a child storage", [](FixtureFile& f) { f.rename("tiny", "inner"); }},
    {"a storage and a stream of one name", [](FixtureFile& f) { f.rename("child", "small"); }},
    // Names are compared as stored, unit for unit, surrogates included.
    {"two streams of one name with an unpaired high surrogate",
     [](FixtureFile& f) {
       f.rename("big", u"A\xD800");
       f.rename("small", u"A\xD800");
     }},
    {"two streams of one name with an unpaired low surrogate, in a child storage",
     [](FixtureFile& f) {
       f.rename("tiny", u"\xDC00z");
       f.rename("inner", u"\xDC00z");
     }},
    {"two streams of one name with a surrogate pair",
     [](FixtureFile& f) {
       f.rename("big", u"\xD83D\xDE00");
       f.rename("small", u"\xD83D\xDE00");
     }},
    // Streams in sectors.
    {"stream starting outside the file",
     [](FixtureFile& f) { f.set32(f.entryOffset("big") + FixtureFile::kStart, 100000); }},
    {"stream longer than its chain",
     [](FixtureFile& f) {
       f.set32(f.entryOffset("big") + FixtureFile::kSize, std::uint32_t(kBigStreamBytes + 2 * f.sectorSize()));
     }},
    {"stream chain ending in a free sector", [](FixtureFile& f) { relinkLast(f, "big", kFreeSector); }},
    {"stream chain looping", [](FixtureFile& f) { relinkLast(f, "big", f.startOf("big")); }},
    {"two streams sharing sectors",
     [](FixtureFile& f) { f.set32(f.entryOffset("inner") + FixtureFile::kStart, f.startOf("big")); }},
    {"stream's last sector cut short",
     [](FixtureFile& f) {
       // Move the last sector of "big" to a new sector that the file ends inside.
       const std::vector<std::uint32_t> chain = f.fatChain(f.startOf("big"));
       const std::uint32_t appended = appendSectorCutShort(f);
       f.set32(f.fatEntryOffset(chain[chain.size() - 2]), appended);
       f.set32(f.fatEntryOffset(appended), kEndOfChain);
     }},
    // The mini stream and streams in it.
    {"mini stream longer than its chain",
     [](FixtureFile& f) { f.set32(f.entryOffset("Root Entry") + FixtureFile::kSize, 1000000); }},
    {"mini-FAT outside the file", [](FixtureFile& f) { f.set32(kFirstMiniFatSector, 100000); }},
    {"mini-FAT shorter than the header says", [](FixtureFile& f) { f.set32(kMiniFatSectorCount, 5); }},
    // The mini stream needs only the first mini-FAT sector; the one added
    // is not read, but must still lie whole in the file.
    {"mini-FAT sector beyond those read, cut short",
     [](FixtureFile& f) {
       const std::uint32_t last = f.fatChain(f.get32(kFirstMiniFatSector)).back();
       const std::uint32_t appended = appendSectorCutShort(f);
       f.set32(f.fatEntryOffset(last), appended);
       f.set32(f.fatEntryOffset(appended), kEndOfChain);
     }},
    {"small stream starting beyond the mini stream",
     [](FixtureFile& f) { f.set32(f.entryOffset("small") + FixtureFile::kStart, 1000); }},
    {"small stream longer than its mini chain",
     [](FixtureFile& f) { f.set32(f.entryOffset("small") + FixtureFile::kSize, 1000); }},
    {"mini chain looping",
     [](FixtureFile& f) {
       const std::vector<std::uint32_t> chain = f.miniFatChain(f.startOf("small"));
       f.set32(f.miniFatEntryOffset(chain.back()), chain.front());
     }},
    {"two small streams sharing mini sectors",
     [](FixtureFile& f) { f.set32(f.entryOffset("tiny") + FixtureFile::kStart, f.startOf("small")); }},
};

class StructureDamage : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(StructureDamage, IntactFixtureOpens) {
  EXPECT_EQ(openBytes(FixtureFile::write(GetParam()).bytes()), AAFRESULT_SUCCESS);
}

TEST_P(StructureDamage, EachDamageIsRefused) {
  for (const Damage& damage : kDamages) {
    FixtureFile fixture = FixtureFile::write(GetParam());
    damage.apply(fixture);
    EXPECT_EQ(openBytes(fixture.bytes()), AAFRESULT_OPEN_FAILURE) << damage.what;
  }
}

INSTANTIATE_TEST_SUITE_P(SectorSizes, StructureDamage, ::testing::Values(512u, 4096u));

// With 512-byte sectors, a file over about 7 MB lists FAT sectors beyond the
// header's 109 in DIFAT sectors.
class DifatChain : public ::testing::Test {
 protected:
  static constexpr std::size_t kBigBytes = 7500000;
  FixtureFile fixture_ = FixtureFile::write(512, kBigBytes);
};

TEST_F(DifatChain, LargeFileOpensAndReads) {
  ASSERT_GT(fixture_.get32(kFatSectorCount), 109u);
  const TempFile file(fixture_.bytes());
  std::unique_ptr<CompoundFile> opened;
  ASSERT_EQ(openCompoundFile(file.path(), opened), AAFRESULT_SUCCESS);
  std::vector<std::uint8_t> big;
  ASSERT_EQ(opened->root().readStream("big", big), AAFRESULT_SUCCESS);
  EXPECT_TRUE(big == bigContent(kBigBytes));
}

TEST_F(DifatChain, DamagedChainIsRefused) {
  const std::vector<Damage> damages = {
      {"DIFAT sector outside the file", [](FixtureFile& f) { f.set32(kFirstDifatSector, 1000000); }},
      {"DIFAT chain leading into a FAT sector",
       [](FixtureFile& f) { f.set32(kFirstDifatSector, f.get32(kHeaderDifat)); }},
      {"DIFAT chain ending early", [](FixtureFile& f) { f.set32(kFirstDifatSector, kEndOfChain); }},
  };
  for (const Damage& damage : damages) {
    FixtureFile fixture = fixture_;
    damage.apply(fixture);
    EXPECT_EQ(openBytes(fixture.bytes()), AAFRESULT_OPEN_FAILURE) << damage.what;
  }
}

}  // namespace
}  // namespace aafcfb::test
