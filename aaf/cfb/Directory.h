// The directory of a compound file as the reader keeps it: for each entry
// reached from the root, its name and what it is (a storage, or a stream
// with its first sector and size), in about 20 bytes and its name; each
// storage's children side by side, sorted by name once, so that a child is
// found by name in logarithmic time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DirectoryStorage.h"

namespace aafcfb {

class OpenedFile;

class Directory {
 public:
  static constexpr std::uint32_t kRoot = 0;

  struct Entry {
    std::uint32_t sizeLow = 0;  // of a stream
    std::uint32_t sizeHigh = 0;
    std::uint32_t startOrStorage = 0;  // a stream's first (mini) sector, or a storage's number
    std::uint32_t nameAt = 0;          // where its UTF-8 name starts in the names
    std::uint8_t nameBytes = 0;        // of the UTF-8 name
    std::uint8_t nameUnits = 0;        // of the name as stored (UTF-16)
    bool isStorage = false;

    std::uint64_t size() const { return std::uint64_t(sizeHigh) << 32 | sizeLow; }
  };

  // Building. Storages are numbered as added, the root first; children are
  // given a slot each, every storage's children in consecutive slots.
  void reserve(std::size_t storages, std::size_t children, std::size_t nameBytes);
  std::uint32_t addStorage();
  // The storage's children take the next `count` slots.
  void addChildSlots(std::uint32_t storage, std::uint32_t count);
  void setClsid(std::uint32_t storage, const aafUID_t& clsid) { storages_[storage].setClsid(clsid); }
  Entry& slot(std::uint32_t index) { return entries_[index]; }
  // Gives an entry its name, `length` UTF-16 units (at most 32).
  void setName(Entry& entry, const char16_t* name, std::size_t length);
  // Sorts each storage's children by name, once all are named.
  void sortChildren();
  // Whether, once sorted, no storage has two children of the same name as
  // the lookup compares them: the lookup would find only one of them.
  bool childNamesUnique() const;
  // Lets the storages read their streams from the opened file.
  void attach(const OpenedFile& file);

  const DirectoryStorage& storage(std::uint32_t number) const { return storages_[number]; }
  // The child of a storage with exactly that name (UTF-8), or null.
  const Entry* child(const DirectoryStorage& storage, const std::string& name) const;

 private:
  const char* nameOf(const Entry& entry) const { return names_.data() + entry.nameAt; }
  // The order of the lookup: negative, zero or positive as a comes before,
  // with or after b.
  int compare(const Entry& a, const Entry& b) const;

  std::string names_;
  std::vector<Entry> entries_;
  std::vector<DirectoryStorage> storages_;
};

}  // namespace aafcfb
