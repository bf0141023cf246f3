#include "Directory.h"

#include <algorithm>
#include <cstring>

#include "DiskLayout.h"
#include "Utf8.h"

namespace aafcfb {

namespace {

int sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// Upper case of the letters of Basic Latin; other bytes are compared as
// they are. The order only has to be the same when the index is built and
// when it is searched.
unsigned char upperCase(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  return b >= 'a' && b <= 'z' ? static_cast<unsigned char>(b - 0x20) : b;
}

// Names in the order the format gives siblings: the shorter name (in UTF-16
// units) first, then character by character case-blind; names that differ
// only in case are told apart by their own bytes, so a lookup finds exactly
// the name asked for. UTF-8 keeps the order of the characters it encodes.
int compareNames(const char* a, std::size_t aBytes, std::size_t aUnits, const char* b, std::size_t bBytes,
                 std::size_t bUnits) {
  if (aUnits != bUnits) return aUnits < bUnits ? -1 : 1;
  const std::size_t common = std::min(aBytes, bBytes);
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char ua = upperCase(a[i]), ub = upperCase(b[i]);
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  if (aBytes != bBytes) return aBytes < bBytes ? -1 : 1;
  return sign(std::char_traits<char>::compare(a, b, common));
}

// The number of UTF-16 units of a UTF-8 text: one per character, two for
// those beyond the Basic Multilingual Plane (four-byte sequences).
std::size_t utf16Length(const std::string& text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

bool isSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

}  // namespace

static_assert(sizeof(Directory::Entry) == 20, "a directory entry is kept in 20 bytes");

void Directory::reserve(std::size_t storages, std::size_t children, std::size_t nameBytes) {
  storages_.reserve(storages);
  entries_.reserve(children);
  names_.reserve(nameBytes);
}

std::uint32_t Directory::addStorage() {
  storages_.emplace_back();
  return static_cast<std::uint32_t>(storages_.size() - 1);
}

void Directory::addChildSlots(std::uint32_t storage, std::uint32_t count) {
  DirectoryStorage& node = storages_[storage];
  node.firstChild_ = static_cast<std::uint32_t>(entries_.size());
  node.childCount_ = count;
  entries_.resize(entries_.size() + count);
}

void Directory::setName(Entry& entry, const char16_t* name, std::size_t length) {
  entry.nameAt = static_cast<std::uint32_t>(names_.size());
  entry.nameUnits = static_cast<std::uint8_t>(length);
  if (std::all_of(name, name + length, [](char16_t unit) { return unit < 0x80; })) {
    names_.append(name, name + length);  // ASCII, as AAF names are
  } else {
    names_ += aafmodel::utf16ToUtf8(name, length);
  }
  entry.nameBytes = static_cast<std::uint8_t>(names_.size() - entry.nameAt);
  // Without a surrogate the conversion is one-to-one, so the UTF-8 name
  // alone tells names apart; with one, the stored units are kept to do so.
  entry.keepsStoredUnits = std::any_of(name, name + length, isSurrogate);
  if (entry.keepsStoredUnits) names_.append(reinterpret_cast<const char*>(name), length * sizeof(char16_t));
}

int Directory::compare(const Entry& a, const Entry& b) const {
  return compareNames(nameOf(a), a.nameBytes, a.nameUnits, nameOf(b), b.nameBytes, b.nameUnits);
}

// Names equal in the lookup's order have the same UTF-8 bytes and the same
// number of units. A name without a surrogate comes first, as the only one
// of that UTF-8 form: it differs as stored from any name with one. Two with
// surrogates go by their stored units; any fixed order does, as long as
// names the same as stored come side by side.
int Directory::compareAsStored(const Entry& a, const Entry& b) const {
  const int byName = compare(a, b);
  if (byName != 0) return byName;
  if (a.keepsStoredUnits != b.keepsStoredUnits) return a.keepsStoredUnits ? 1 : -1;
  if (!a.keepsStoredUnits) return 0;
  return sign(std::memcmp(storedUnitsOf(a), storedUnitsOf(b), a.nameUnits * sizeof(char16_t)));
}

void Directory::sortChildren() {
  for (const DirectoryStorage& node : storages_) {
    const auto first = entries_.begin() + node.firstChild_;
    std::sort(first, first + node.childCount_,
              [this](const Entry& a, const Entry& b) { return compareAsStored(a, b) < 0; });
  }
}

bool Directory::childNamesUnique() const {
  return std::all_of(storages_.begin(), storages_.end(), [this](const DirectoryStorage& node) {
    const auto first = entries_.begin() + node.firstChild_;
    const auto last = first + node.childCount_;
    return std::adjacent_find(first, last, [this](const Entry& a, const Entry& b) {
             return compareAsStored(a, b) == 0;
           }) == last;
  });
}

void Directory::attach(const OpenedFile& file) {
  for (DirectoryStorage& node : storages_) node.file_ = &file;
}

const Directory::Entry* Directory::child(const DirectoryStorage& storage, const std::string& name) const {
  const std::size_t units = utf16Length(name);
  if (units > disk::kMaxEntryNameUnits) return nullptr;
  const auto compare = [&](const Entry& entry) {
    return compareNames(nameOf(entry), entry.nameBytes, entry.nameUnits, name.data(), name.size(), units);
  };
  const auto first = entries_.begin() + storage.firstChild_;
  const auto last = first + storage.childCount_;
  const auto found = std::lower_bound(first, last, 0, [&](const Entry& entry, int) { return compare(entry) < 0; });
  return found != last && compare(*found) == 0 ? &*found : nullptr;
}

}  // namespace aafcfb
