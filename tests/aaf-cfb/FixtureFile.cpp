/*
 * Builds small compound files in memory with libgsf's MS-OLE writer, then reads and patches their
 * raw bytes so tests can break one structure at a time. Both builders make a memory sink, write
 * streams into a root outfile and pass sink and root to closedWithSignature, which closes them,
 * copies the bytes out and writes a 16-byte signature over header bytes 8 to 23. The navigation
 * helpers decode the header in place: sector shift at byte 30, first directory sector at 48, first
 * mini-FAT sector at 60, DIFAT entries from 76. Every lookup rereads the current bytes, so edits
 * made through set16 or set32 change later lookups.
 */
#include "FixtureFile.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-output-memory.h>

#include <algorithm>
#include <stdexcept>

namespace aafcfb::test {
namespace {

constexpr std::uint8_t kRootClass[16] = {0xa5, 0x98, 0xb3, 0xb3, 0x90, 0x1c, 0xd4, 0x11,
                                         0x80, 0x53, 0x08, 0x00, 0x36, 0x21, 0x08, 0x04};
constexpr std::uint8_t kChildClass[16] = {0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x08, 0x07,
                                          0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10};
constexpr std::uint8_t kSignature512[16] = {0x41, 0x41, 0x46, 0x42, 0x0d, 0x00, 0x4f, 0x4d,
                                            0x06, 0x0e, 0x2b, 0x34, 0x01, 0x01, 0x01, 0xff};
constexpr std::uint8_t kSignature4096[16] = {0x01, 0x02, 0x01, 0x0d, 0x00, 0x02, 0x00, 0x00,
                                             0x06, 0x0e, 0x2b, 0x34, 0x03, 0x02, 0x01, 0x01};

// Byte i is (i * step) mod 256, so with step 7 byte 40 holds 280 - 256 = 24; each stream uses its
// own step, so the contents of different streams differ.
std::vector<std::uint8_t> pattern(std::size_t size, unsigned step) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * step);
  return bytes;
}

// FALSE makes a plain stream rather than a storage; the stream is closed and released before the
// caller makes its next sibling.
void writeStream(GsfOutfile* parent, const char* name, const std::vector<std::uint8_t>& content) {
  GsfOutput* stream = gsf_outfile_new_child(parent, name, FALSE);
  gsf_output_write(stream, content.size(), content.data());
  gsf_output_close(stream);
  g_object_unref(stream);
}

// Closes the root storage and takes the bytes written, with the AAF
// signature in the header.
std::vector<std::uint8_t> closedWithSignature(GsfOutput* sink, GsfOutfile* root, const std::uint8_t* signature) {
  // Only closing the root writes the finished file into the sink, so the bytes are taken after
  // this.
  gsf_output_close(GSF_OUTPUT(root));
  g_object_unref(root);
  const std::uint8_t* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink));
  std::vector<std::uint8_t> bytes(data, data + gsf_output_size(sink));
  g_object_unref(sink);  // closed with the file
  // The signature is written into the copied vector, after libgsf has finished writing.
  std::copy(signature, signature + 16, bytes.begin() + 8);
  return bytes;
}

// Little-endian: the bytes 00 02 00 00 give 512.
std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

}  // namespace

// The sizes straddle the 4096-byte mini-stream cutoff: 100 and 10 bytes go to the mini stream,
// 4500 and the default 5000 go to full sectors.
std::vector<std::uint8_t> smallContent() { return pattern(100, 1); }
std::vector<std::uint8_t> bigContent(std::size_t size) { return pattern(size, 7); }
std::vector<std::uint8_t> innerContent() { return pattern(4500, 3); }
std::vector<std::uint8_t> tinyContent() { return pattern(10, 5); }

FixtureFile FixtureFile::write(std::uint32_t sectorSize, std::size_t bigBytes) {
  GsfOutput* sink = gsf_output_memory_new();
  // The last argument is the 64-byte mini sector size; sectorSize is the full sector size.
  GsfOutfile* root = gsf_outfile_msole_new_full(sink, sectorSize, 64);
  gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(root), kRootClass);
  writeStream(root, "small", smallContent());
  writeStream(root, "big", bigContent(bigBytes));
  // TRUE makes "child" a storage, which gets its own class id before its streams are written.
  GsfOutput* child = gsf_outfile_new_child(root, "child", TRUE);
  gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(child), kChildClass);
  writeStream(GSF_OUTFILE(child), "inner", innerContent());
  writeStream(GSF_OUTFILE(child), "tiny", tinyContent());
  // The storage is closed before the root is closed in closedWithSignature.
  gsf_output_close(child);
  g_object_unref(child);
  // Any sector size other than 512 gets the 4096 signature.
  return FixtureFile(closedWithSignature(sink, root, sectorSize == 512 ? kSignature512 : kSignature4096));
}

// A stream named "ab" holds the two bytes of its name; all these streams use 512-byte sectors.
FixtureFile FixtureFile::withStreamsNamed(const std::vector<std::string>& names) {
  GsfOutput* sink = gsf_output_memory_new();
  GsfOutfile* root = gsf_outfile_msole_new_full(sink, 512, 64);
  for (const std::string& name : names) {
    writeStream(root, name.c_str(), std::vector<std::uint8_t>(name.begin(), name.end()));
  }
  return FixtureFile(closedWithSignature(sink, root, kSignature512));
}

std::uint32_t FixtureFile::get32(std::size_t offset) const {
  // Throws rather than reading past the end; set16 throws the same way through at().
  if (offset + 4 > bytes_.size()) throw std::out_of_range("read past the fixture");
  return le32(bytes_.data() + offset);
}

void FixtureFile::set16(std::size_t offset, std::uint16_t value) {
  bytes_.at(offset) = static_cast<std::uint8_t>(value);
  bytes_.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void FixtureFile::set32(std::size_t offset, std::uint32_t value) {
  set16(offset, static_cast<std::uint16_t>(value));
  set16(offset + 2, static_cast<std::uint16_t>(value >> 16));
}

// The shift byte 9 gives 512 and 12 gives 4096.
std::uint32_t FixtureFile::sectorSize() const { return 1u << bytes_.at(30); }

std::size_t FixtureFile::fatEntryOffset(std::uint32_t sector) const {
  const std::uint32_t perSector = sectorSize() / 4;
  // With 512-byte sectors there are 128 entries per FAT sector, so sector 200 uses the DIFAT entry
  // at 76 + 4 * 1 = 80 and slot 72, at offset 288 within that FAT sector.
  const std::uint32_t fatSector = get32(76 + 4 * (sector / perSector));  // header DIFAT entries only
  return sectorOffset(fatSector) + 4 * (sector % perSector);
}

std::size_t FixtureFile::miniFatEntryOffset(std::uint32_t miniSector) const {
  const std::uint32_t perSector = sectorSize() / 4;
  // The mini-FAT is itself a FAT chain; at() throws when the mini sector lies past that chain.
  const std::uint32_t miniFatSector = fatChain(get32(60)).at(miniSector / perSector);
  return sectorOffset(miniFatSector) + 4 * (miniSector % perSector);
}

std::vector<std::uint32_t> FixtureFile::fatChain(std::uint32_t start) const {
  std::vector<std::uint32_t> chain;
  // A start of kEndOfChain gives an empty chain.
  for (std::uint32_t s = start; s != kEndOfChain; s = get32(fatEntryOffset(s))) chain.push_back(s);
  return chain;
}

std::vector<std::uint32_t> FixtureFile::miniFatChain(std::uint32_t start) const {
  std::vector<std::uint32_t> chain;
  for (std::uint32_t m = start; m != kEndOfChain; m = get32(miniFatEntryOffset(m))) chain.push_back(m);
  return chain;
}

std::vector<std::uint32_t> FixtureFile::directorySectors() const { return fatChain(get32(48)); }

std::uint32_t FixtureFile::entryIndex(const std::string& name) const {
  // Directory entries are 128 bytes: 4 in a 512-byte sector, 32 in a 4096-byte one.
  const std::uint32_t perSector = sectorSize() / 128;
  std::uint32_t index = 0;
  for (std::uint32_t sector : directorySectors()) {
    for (std::uint32_t slot = 0; slot < perSector; ++slot, ++index) {
      const std::uint8_t* entry = &bytes_.at(sectorOffset(sector) + 128 * slot);
      // Byte 64 holds the name length in bytes with its terminating zero: "big" gives 8.
      if (entry[64] != 2 * (name.size() + 1)) continue;
      bool same = true;
      // Each ASCII character must match a UTF-16LE unit with a zero high byte, so the comparison
      // is case-sensitive.
      for (std::size_t i = 0; i < name.size(); ++i) same = same && entry[2 * i] == name[i] && entry[2 * i + 1] == 0;
      // The index counts every slot, unused ones too, so it addresses the entry in directory
      // order; the first match wins.
      if (same) return index;
    }
  }
  throw std::runtime_error("no directory entry " + name);
}

std::size_t FixtureFile::entryOffset(const std::string& name) const { return entryOffset(entryIndex(name)); }

std::size_t FixtureFile::entryOffset(std::uint32_t index) const {
  const std::uint32_t perSector = sectorSize() / 128;
  // With 512-byte sectors, index 5 lies in directory sector 1 at slot 1, 128 bytes into it.
  return sectorOffset(directorySectors().at(index / perSector)) + 128 * (index % perSector);
}

std::uint32_t FixtureFile::startOf(const std::string& name) const { return get32(entryOffset(name) + kStart); }

void FixtureFile::rename(const std::string& from, const std::string& to) {
  // Each byte is widened to its own unit, so a multi-byte UTF-8 character becomes several units.
  rename(from, std::u16string(to.begin(), to.end()));
}

void FixtureFile::rename(const std::string& from, const std::u16string& to) {
  const std::size_t entry = entryOffset(from);
  // The whole 64-byte name field is zeroed first, so no units of a longer old name remain.
  std::fill_n(bytes_.begin() + entry, 64, 0);
  for (std::size_t i = 0; i < to.size(); ++i) set16(entry + 2 * i, to[i]);
  // The length counts the terminating zero: "ab" gives 6.
  set16(entry + 64, static_cast<std::uint16_t>(2 * (to.size() + 1)));
}

}  // namespace aafcfb::test
