#include "Directory.h"

#include <algorithm>

#include "DiskLayout.h"

namespace aafcfb {

namespace {

// Upper case of the letters of Basic Latin and Latin-1; other units are
// compared as they are. The order only has to be the same when the index
// is built and when it is searched.
char16_t upperCase(char16_t unit) {
  if (unit >= u'a' && unit <= u'z') return static_cast<char16_t>(unit - 0x20);
  if (unit >= 0xE0 && unit <= 0xFE && unit != 0xF7) return static_cast<char16_t>(unit - 0x20);
  return unit;
}

// UTF-8 to UTF-16 units, each sequence of up to three bytes giving one unit
// (so a lone surrogate written that way comes back), four bytes a
// surrogate pair. False for malformed text or more than `capacity` units.
bool utf16FromUtf8(const std::string& text, char16_t* out, std::size_t capacity, std::size_t& length) {
  length = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    constexpr std::size_t kMalformed = 4;
    const std::size_t extra = lead < 0x80   ? 0
                              : lead < 0xC0 ? kMalformed
                              : lead < 0xE0 ? 1
                              : lead < 0xF0 ? 2
                              : lead < 0xF8 ? 3
                                            : kMalformed;
    if (extra == kMalformed || text.size() - i <= extra) return false;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    i += extra + 1;
    const std::size_t units = code >= 0x10000 ? 2 : 1;
    if (code > 0x10FFFF || length + units > capacity) return false;
    if (units == 2) {
      out[length++] = static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      out[length++] = static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      out[length++] = static_cast<char16_t>(code);
    }
  }
  return true;
}

}  // namespace

int compareEntryNames(const char16_t* a, std::size_t aLength, const char16_t* b, std::size_t bLength) {
  if (aLength != bLength) return aLength < bLength ? -1 : 1;
  for (std::size_t i = 0; i < aLength; ++i) {
    const char16_t ua = upperCase(a[i]), ub = upperCase(b[i]);
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  for (std::size_t i = 0; i < aLength; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

std::uint32_t Directory::addStorage(const aafUID_t& clsid) {
  storages_.push_back(StorageNode{clsid});
  return static_cast<std::uint32_t>(storages_.size() - 1);
}

void Directory::beginChildren(std::uint32_t storage) {
  storages_[storage].firstChild = static_cast<std::uint32_t>(children_.size());
}

Directory::Entry& Directory::addChild(const char16_t* name, std::size_t nameLength) {
  Entry entry;
  entry.nameAt = static_cast<std::uint32_t>(names_.size());
  entry.nameLength = static_cast<std::uint8_t>(nameLength);
  names_.insert(names_.end(), name, name + nameLength);
  children_.push_back(static_cast<std::uint32_t>(entries_.size()));
  entries_.push_back(entry);
  return entries_.back();
}

void Directory::addStorageChild(const char16_t* name, std::size_t nameLength, std::uint32_t storage) {
  Entry& entry = addChild(name, nameLength);
  entry.isStorage = true;
  entry.storage = storage;
}

void Directory::addStreamChild(const char16_t* name, std::size_t nameLength, std::uint32_t start,
                               std::uint64_t size) {
  Entry& entry = addChild(name, nameLength);
  entry.start = start;
  entry.size = size;
}

void Directory::endChildren(std::uint32_t storage) {
  StorageNode& node = storages_[storage];
  node.childCount = static_cast<std::uint32_t>(children_.size() - node.firstChild);
  std::sort(children_.begin() + node.firstChild, children_.end(), [this](std::uint32_t a, std::uint32_t b) {
    const Entry& ea = entries_[a];
    const Entry& eb = entries_[b];
    return compareEntryNames(nameOf(ea), ea.nameLength, nameOf(eb), eb.nameLength) < 0;
  });
}

const Directory::Entry* Directory::child(std::uint32_t storage, const std::string& name) const {
  char16_t key[disk::kMaxEntryNameUnits];
  std::size_t keyLength = 0;
  if (!utf16FromUtf8(name, key, disk::kMaxEntryNameUnits, keyLength)) return nullptr;
  const StorageNode& node = storages_[storage];
  const auto first = children_.begin() + node.firstChild;
  const auto last = first + node.childCount;
  const auto found = std::lower_bound(first, last, 0u, [&](std::uint32_t child, unsigned) {
    const Entry& entry = entries_[child];
    return compareEntryNames(nameOf(entry), entry.nameLength, key, keyLength) < 0;
  });
  if (found == last) return nullptr;
  const Entry& entry = entries_[*found];
  return compareEntryNames(nameOf(entry), entry.nameLength, key, keyLength) == 0 ? &entry : nullptr;
}

}  // namespace aafcfb
