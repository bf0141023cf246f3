// The directory of a compound file as the reader keeps it: for each entry
// reached from the root, its name and what it is (a storage, or a stream
// with its first sector and size), in a few bytes; each storage's children
// in one index, sorted by name once, so that a child is found by name in
// logarithmic time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "AAFTypes.h"

namespace aafcfb {

// Entry names are compared the way the format orders siblings: the shorter
// name first, then code unit by code unit upper-cased; names that differ
// only in case are told apart by their own code units, so a lookup finds
// exactly the name asked for.
int compareEntryNames(const char16_t* a, std::size_t aLength, const char16_t* b, std::size_t bLength);

class Directory {
 public:
  static constexpr std::uint32_t kRoot = 0;

  struct Entry {
    std::uint64_t size = 0;     // of a stream
    std::uint32_t start = 0;    // a stream's first sector, or mini sector
    std::uint32_t storage = 0;  // a storage's number
    std::uint32_t nameAt = 0;   // where its name starts in names_
    std::uint8_t nameLength = 0;
    bool isStorage = false;
  };

  // Building, one storage at a time: a storage is added (the root first)
  // and numbered; its children are added between beginChildren and
  // endChildren, with no other storage's children in between.
  std::uint32_t addStorage(const aafUID_t& clsid);
  void beginChildren(std::uint32_t storage);
  // A child named by `nameLength` UTF-16 units (at most 32).
  void addStorageChild(const char16_t* name, std::size_t nameLength, std::uint32_t storage);
  void addStreamChild(const char16_t* name, std::size_t nameLength, std::uint32_t start, std::uint64_t size);
  void endChildren(std::uint32_t storage);

  std::size_t storageCount() const { return storages_.size(); }
  const aafUID_t& clsid(std::uint32_t storage) const { return storages_[storage].clsid; }
  // The child of a storage with exactly that name (UTF-8), or null.
  const Entry* child(std::uint32_t storage, const std::string& name) const;

 private:
  struct StorageNode {
    aafUID_t clsid;
    std::uint32_t firstChild = 0;  // in children_
    std::uint32_t childCount = 0;
  };

  Entry& addChild(const char16_t* name, std::size_t nameLength);
  const char16_t* nameOf(const Entry& entry) const { return names_.data() + entry.nameAt; }

  std::vector<char16_t> names_;
  std::vector<Entry> entries_;
  // Entry numbers, each storage's children side by side, sorted by name.
  std::vector<std::uint32_t> children_;
  std::vector<StorageNode> storages_;
};

}  // namespace aafcfb
