/*
 * Reads a written compound file two ways: through libgsf into a tree of StoredEntry, and straight
 * from its bytes to check the header's FAT and the sector chains it lists. Helpers decode a
 * properties stream and a stored name from raw bytes, with little-endian reads that throw past the
 * end.
 */
#include "CompoundFileReadBack.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>

#include <fstream>
#include <stdexcept>

namespace {

struct Unref {
  // Deleter for unique_ptr, so each GObject libgsf returns is unreferenced on every exit, throws
  // included.
  void operator()(void* p) const { g_object_unref(p); }
};

std::unique_ptr<StoredEntry> readEntry(GsfInput* input) {
  auto entry = std::make_unique<StoredEntry>();
  const int count = gsf_infile_num_children(GSF_INFILE(input));
  // A negative child count marks a stream, read whole; a storage gives zero or more.
  if (count < 0) {
    entry->bytes.resize(static_cast<std::size_t>(gsf_input_size(input)));
    // A zero-length stream skips the read.
    if (!entry->bytes.empty() && !gsf_input_read(input, entry->bytes.size(), entry->bytes.data()))
      throw std::runtime_error("cannot read a stream");
    return entry;
  }
  entry->isStorage = true;
  gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(input), entry->classId.data());
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<GsfInput, Unref> child(gsf_infile_child_by_index(GSF_INFILE(input), i));
    // Children are keyed by name, so a repeated name keeps only the entry read last.
    entry->children[gsf_input_name(child.get())] = readEntry(child.get());
  }
  return entry;
}

}  // namespace

std::unique_ptr<StoredEntry> readCompoundFile(const std::string& path) {
  GError* error = nullptr;
  std::unique_ptr<GsfInput, Unref> input(gsf_input_stdio_new(path.c_str(), &error));
  if (!input) throw std::runtime_error("cannot open " + path);
  std::unique_ptr<GsfInfile, Unref> file(gsf_infile_msole_new(input.get(), &error));
  if (!file) {
    // The message is copied before g_error_free; "?" stands in when libgsf gives no error.
    const std::string why = error ? error->message : "?";
    if (error) g_error_free(error);
    throw std::runtime_error("libgsf cannot read " + path + ": " + why);
  }
  return readEntry(GSF_INPUT(file.get()));
}

std::string sectorChainProblem(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const ByteString file((std::istreambuf_iterator<char>(in)), {});
  if (file.size() < 512) return "no header";
  // Offset 30 holds the sector shift: 9 gives 512-byte sectors, 12 gives 4096.
  const std::size_t sectorSize = std::size_t(1) << u16At(file, 30);
  const std::uint32_t fatSectors = u32At(file, 44);
  // Only the 109 FAT entries in the header's DIFAT at offset 76 are read, so a larger FAT is
  // reported instead of followed.
  if (fatSectors > 109) return "more FAT sectors than the header lists";
  // Counts the sectors after the header; a partial last sector is not counted.
  const std::size_t sectorCount = file.size() / sectorSize - 1;
  auto sectorAt = [&](std::uint32_t sector) { return (std::size_t(sector) + 1) * sectorSize; };
  std::vector<std::uint32_t> fat;
  for (std::uint32_t i = 0; i < fatSectors; ++i) {
    const std::uint32_t sector = u32At(file, 76 + 4 * i);
    if (sector >= sectorCount) return "FAT sector beyond the end of the file";
    // Concatenates the FAT sectors in listed order, so fat[s] is the sector after s in its chain.
    for (std::size_t at = 0; at < sectorSize; at += 4) fat.push_back(u32At(file, sectorAt(sector) + at));
  }
  // Each sector claimed by a chain is marked, so a second claim counts as a break.
  std::vector<bool> owned(sectorCount, false);
  // Follows a chain, claiming its sectors; returns its length or -1.
  auto follow = [&](std::uint32_t start) -> long {
    long length = 0;
    for (std::uint32_t s = start; s != 0xfffffffe; s = fat[s]) {
      // An out-of-range sector or one already owned returns -1; a loop is caught this way, since
      // its second visit finds the sector owned.
      if (s >= sectorCount || s >= fat.size() || owned[s]) return -1;
      owned[s] = true;
      ++length;
    }
    return length;
  };
  // Offset 48 is the first directory sector and offset 60 the first mini-FAT sector.
  if (follow(u32At(file, 48)) < 0) return "broken directory chain";
  const std::uint32_t miniFatStart = u32At(file, 60);
  if (miniFatStart != 0xfffffffe && follow(miniFatStart) < 0) return "broken mini-FAT chain";
  std::vector<std::uint32_t> directory;
  // Walked again without claiming, since follow took these sectors; its success keeps this walk in
  // range.
  for (std::uint32_t s = u32At(file, 48); s != 0xfffffffe; s = fat[s]) directory.push_back(s);
  for (std::uint32_t s : directory) {
    for (std::size_t at = sectorAt(s); at < sectorAt(s) + sectorSize; at += 128) {
      // In each 128-byte entry, byte 66 is the type, 116 the start sector and 120 the size; the
      // high half at 124 counts only for sectors other than 512 bytes.
      const std::uint8_t type = file[at + 66];
      const std::uint64_t size = u32At(file, at + 120) | std::uint64_t(sectorSize == 512 ? 0 : u32At(file, at + 124))
                                                             << 32;
      // The root (type 5) keeps its chain in regular sectors; a stream (type 2) does only from
      // 4096 bytes, below which it lies in the mini stream and is skipped.
      const bool inBigBlocks = type == 5 || (type == 2 && size >= 4096);
      if (!inBigBlocks || size == 0) continue;
      const long length = follow(u32At(file, at + 116));
      // Example: 5000 bytes in 4096-byte sectors need 2 sectors; a chain of any other length is
      // reported.
      if (length != long((size + sectorSize - 1) / sectorSize))
        return "a chain of " + std::to_string(length) + " sectors for " + std::to_string(size) + " bytes";
    }
  }
  return "";
}

ClassId headerClassId(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  ClassId id{};
  in.seekg(8);
  // A file shorter than 24 bytes leaves the unread part of the id zero.
  in.read(reinterpret_cast<char*>(id.data()), id.size());
  return id;
}

std::uint32_t u32At(const ByteString& b, std::size_t o) {
  // Throws instead of reading past the end, so callers may pass offsets taken from the file
  // itself.
  if (o + 4 > b.size()) throw std::runtime_error("read past the end");
  return std::uint32_t(b[o]) | std::uint32_t(b[o + 1]) << 8 | std::uint32_t(b[o + 2]) << 16 |
         std::uint32_t(b[o + 3]) << 24;
}

std::uint16_t u16At(const ByteString& b, std::size_t o) {
  if (o + 2 > b.size()) throw std::runtime_error("read past the end");
  return static_cast<std::uint16_t>(b[o] | b[o + 1] << 8);
}

std::vector<StoredProperty> parseProperties(const ByteString& stream) {
  // Bytes 0 and 1 must be 0x4c and 0x20; a 16-bit count of 6-byte index entries (pid, form,
  // length) follows.
  if (stream.size() < 4 || stream[0] != 0x4c || stream[1] != 0x20) throw std::runtime_error("bad properties head");
  const std::size_t count = u16At(stream, 2);
  // Values follow the index in entry order; e.g. count 2 puts the first value at byte 16.
  std::size_t valueAt = 4 + 6 * count;
  std::vector<StoredProperty> out;
  for (std::size_t i = 0; i < count; ++i) {
    StoredProperty p;
    p.pid = u16At(stream, 4 + 6 * i);
    p.form = u16At(stream, 6 + 6 * i);
    const std::size_t length = u16At(stream, 8 + 6 * i);
    if (valueAt + length > stream.size()) throw std::runtime_error("property value past the end");
    p.value.assign(stream.begin() + valueAt, stream.begin() + valueAt + length);
    valueAt += length;
    out.push_back(std::move(p));
  }
  // Bytes left after the last value are refused, so the lengths must account for the whole stream.
  if (valueAt != stream.size()) throw std::runtime_error("properties stream longer than its entries");
  return out;
}

std::string storedName(const ByteString& value) {
  std::string name;
  // Reads 16-bit units up to the first zero or the end; an odd last byte is ignored.
  for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
    const std::uint16_t unit = u16At(value, i);
    if (unit == 0) break;
    name.push_back(static_cast<char>(unit));  // the writer's names are ASCII
  }
  return name;
}
