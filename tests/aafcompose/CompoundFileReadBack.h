// Reads a written compound file back through libgsf, whole, so that tests
// can look at its storages, streams and class ids.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

using ByteString = std::vector<std::uint8_t>;
using ClassId = std::array<std::uint8_t, 16>;

struct StoredEntry {
  bool isStorage = false;
  ClassId classId{};                                             // storages
  ByteString bytes;                                              // streams
  std::map<std::string, std::unique_ptr<StoredEntry>> children;  // storages, by name

  const StoredEntry* child(const std::string& name) const {
    auto it = children.find(name);
    return it == children.end() ? nullptr : it->second.get();
  }
};

// The root storage with everything below it; throws std::runtime_error
// when libgsf cannot open the file.
std::unique_ptr<StoredEntry> readCompoundFile(const std::string& path);

// Checks the sector chains of the file's FAT on its own (libgsf reads
// some broken chains without complaint): every chain ends where its size
// says, and no sector belongs to two chains. Returns the first problem, or
// an empty text.
std::string sectorChainProblem(const std::string& path);

// Bytes 8..23 of the file: the header class id.
ClassId headerClassId(const std::string& path);

// One entry of a "properties" stream.
struct StoredProperty {
  std::uint16_t pid = 0;
  std::uint16_t form = 0;
  ByteString value;
};

// The entries of a "properties" stream; throws std::runtime_error when the
// stream is malformed (byte order, version, lengths).
std::vector<StoredProperty> parseProperties(const ByteString& stream);

// The UTF-8 form of a stored UTF-16LE name with its terminator.
std::string storedName(const ByteString& value);

std::uint32_t u32At(const ByteString& bytes, std::size_t offset);
std::uint16_t u16At(const ByteString& bytes, std::size_t offset);
