// A small AAF compound file written with libgsf, and edits of its bytes
// that break one structure at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace aafcfb::test {

// Contents of the fixture's streams.
std::vector<std::uint8_t> smallContent();                  // "small": 100 bytes
std::vector<std::uint8_t> bigContent(std::size_t size);    // "big"
std::vector<std::uint8_t> innerContent();                  // "child/inner": 4500 bytes
std::vector<std::uint8_t> tinyContent();                   // "child/tiny": 10 bytes

constexpr std::size_t kBigStreamBytes = 5000;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;

class FixtureFile {
 public:
  // The root storage (class {b3b398a5-1c90-11d4-8053-080036210804}) holds
  // the streams "small" (in the mini stream) and "big" (in sectors) and the
  // storage "child" (class {01020304-0506-0708-090a-0b0c0d0e0f10}) with the
  // streams "inner" (in sectors) and "tiny" (in the mini stream). The header
  // carries the AAF signature matching the sector size (512 or 4096).
  static FixtureFile write(std::uint32_t sectorSize, std::size_t bigBytes = kBigStreamBytes);
  // A file whose root holds one small stream per name (UTF-8), each holding
  // its own name's bytes.
  static FixtureFile withStreamsNamed(const std::vector<std::string>& names);

  std::vector<std::uint8_t>& bytes() { return bytes_; }
  std::uint32_t sectorSize() const;

  std::uint32_t get32(std::size_t offset) const;
  void set16(std::size_t offset, std::uint16_t value);
  void set32(std::size_t offset, std::uint32_t value);

  // The directory entry with that name: its offset in the file, its number.
  std::size_t entryOffset(const std::string& name) const;
  std::size_t entryOffset(std::uint32_t index) const;
  std::uint32_t entryIndex(const std::string& name) const;
  // Where the FAT (mini-FAT) entry of a sector (mini sector) lies.
  std::size_t fatEntryOffset(std::uint32_t sector) const;
  std::size_t miniFatEntryOffset(std::uint32_t miniSector) const;
  // The sectors of a chain through the FAT (mini-FAT).
  std::vector<std::uint32_t> fatChain(std::uint32_t start) const;
  std::vector<std::uint32_t> miniFatChain(std::uint32_t start) const;
  // The first sector of a directory entry's chain.
  std::uint32_t startOf(const std::string& name) const;
  // Gives the directory entry named `from` the ASCII name `to`, or the
  // name of exactly those UTF-16 units (any unit but 0, paired or not).
  void rename(const std::string& from, const std::string& to);
  void rename(const std::string& from, const std::u16string& to);

  // Directory entry fields.
  static constexpr std::size_t kLeft = 68, kRight = 72, kChild = 76, kStart = 116, kSize = 120;

 private:
  explicit FixtureFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::size_t sectorOffset(std::uint32_t sector) const { return (std::size_t(sector) + 1) * sectorSize(); }
  std::vector<std::uint32_t> directorySectors() const;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace aafcfb::test
