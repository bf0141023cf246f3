// The directory of a compound file as the reader keeps it: for each entry
// reached from the root, its name and what it is (a storage, or a stream
// with its first sector and size), in 20 bytes and its name in UTF-8 (and,
// for the rare name holding a surrogate, its stored UTF-16 units too); each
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
    // The name holds a surrogate, so its UTF-8 form may stand for other
    // stored names too (an unpaired one reads as U+FFFD): its stored units
    // follow its UTF-8 name in the names.
    bool keepsStoredUnits = false;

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
  // Sorts each storage's children by name, once all are named: in the
  // lookup's order, and names that read the same in UTF-8 by their stored
  // units, those without a surrogate first.
  void sortChildren();
  // Whether, once sorted, no storage has two children whose names are the
  // same as stored, UTF-16 unit for unit (names that differ only in case
  // differ). Names that differ as stored but read the same in UTF-8 are
  // allowed; the lookup finds the first of them.
  bool childNamesUnique() const;
  // Lets the storages read their streams from the opened file.
  void attach(const OpenedFile& file);

  const DirectoryStorage& storage(std::uint32_t number) const { return storages_[number]; }
  // The child of a storage with exactly that name (UTF-8), or null. Of
  // siblings whose names read as that name (names that differ only in
  // unpaired surrogates, or in an unpaired surrogate and U+FFFD), the first
  // in the sorted order: the one truly named U+FFFD when there is one.
  const Entry* child(const DirectoryStorage& storage, const std::string& name) const;

 private:
  const char* nameOf(const Entry& entry) const { return names_.data() + entry.nameAt; }
  const char* storedUnitsOf(const Entry& entry) const { return nameOf(entry) + entry.nameBytes; }
  // The order of the lookup: negative, zero or positive as a comes before,
  // with or after b.
  int compare(const Entry& a, const Entry& b) const;
  // The lookup's order, then names that read the same told apart by their
  // stored units: zero only for names the same as stored.
  int compareAsStored(const Entry& a, const Entry& b) const;

  std::string names_;
  std::vector<Entry> entries_;
  std::vector<DirectoryStorage> storages_;
};

}  // namespace aafcfb
