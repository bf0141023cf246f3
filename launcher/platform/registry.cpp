/*
 * Emulates the registry functions over a .reg text file. RegOpenKeyExA parses the whole file
 * through readRegistry into a map from canonical key paths to values, and the opened key gets a
 * heap copy of its values. RegQueryValueExA reads from that copy and RegCloseKey deletes it. The
 * five root keys are static and marked predefined, so closing one never frees it. Key paths
 * compare in ASCII lower case and value names through equalIgnoringCase.
 */
#include "registry.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// data holds the bytes as stored: text with its terminating zero, or a dword with its low byte
// first.
struct RegistryValue {
  std::string name;
  DWORD type;
  std::vector<BYTE> data;
};

// Either a static root or a copy made by RegOpenKeyExA; predefined tells RegCloseKey which.
struct RegistryKey {
  std::string path;  // canonical: lower case, names joined by single backslashes
  bool predefined;
  std::vector<RegistryValue> values;
};

namespace {

// The roots hold no values of their own; their paths are the first names of canonical paths.
RegistryKey classesRoot{"hkey_classes_root", true, {}};
RegistryKey currentUser{"hkey_current_user", true, {}};
RegistryKey localMachine{"hkey_local_machine", true, {}};
RegistryKey users{"hkey_users", true, {}};
RegistryKey currentConfig{"hkey_current_config", true, {}};

constexpr char kDefaultRegistryFile[] = "/etc/lumaset/registry.reg";

// Canonical key path -> the key's values. A key's parents exist with it.
using KeyMap = std::map<std::string, std::vector<RegistryValue>>;

// Only A to Z are folded, so other bytes compare exactly.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

// Lower case, split on backslashes, empty names dropped, joined again.
std::string canonicalPath(std::string_view raw) {
  // Example: "HKEY_Local_Machine\\Software\" gives "hkey_local_machine\software". The loop runs
  // one step past the last backslash, so the final name is taken.
  std::string path;
  size_t start = 0;
  while (start <= raw.size()) {
    size_t end = raw.find('\\', start);
    if (end == std::string_view::npos) end = raw.size();
    if (end > start) {
      if (!path.empty()) path += '\\';
      for (size_t i = start; i < end; ++i) path += asciiLower(raw[i]);
    }
    start = end + 1;
  }
  return path;
}

// Only an exact canonical root name matches.
bool isRootName(std::string_view name) {
  for (const RegistryKey* root : {&classesRoot, &currentUser, &localMachine, &users, &currentConfig})
    if (name == root->path) return true;
  return false;
}

void appendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16LE to UTF-8; an unpaired surrogate becomes '?', an odd last byte is dropped.
std::string utf8FromUtf16le(const BYTE* bytes, size_t size) {
  std::string out;
  // Bytes are paired low byte first; i + 1 < size drops an odd last byte.
  for (size_t i = 0; i + 1 < size; i += 2) {
    std::uint32_t unit = bytes[i] | (bytes[i + 1] << 8);
    // A high surrogate joins with a following low surrogate; otherwise it falls through to '?'.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < size) {
      std::uint32_t low = bytes[i + 2] | (bytes[i + 3] << 8);
      if (low >= 0xDC00 && low < 0xE000) {
        appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (unit >= 0xD800 && unit < 0xE000)
      out += '?';
    else
      appendUtf8(out, unit);
  }
  return out;
}

// Trailing carriage returns are removed as well, so a file with CRLF line ends reads like one with
// LF.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The file's text as lines, a line ending in a backslash joined with the next.
std::vector<std::string> logicalLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string pending;
  bool continuing = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line = trimmed(std::string_view(text).substr(start, end - start));
    start = end + 1;
    if (continuing) {
      pending += line;
    } else {
      pending.assign(line);
    }
    continuing = !pending.empty() && pending.back() == '\\' && pending.front() != ';';
    if (continuing) {
      pending.pop_back();
    } else {
      lines.push_back(pending);
    }
  }
  // A file that ends on a continuation still keeps its last line.
  if (continuing) lines.push_back(pending);
  return lines;
}

// A quoted text at s[pos] with \\ and \" escapes (any other backslash stands
// for itself); pos moves past the closing quote.
bool parseQuoted(std::string_view s, size_t& pos, std::string& out) {
  if (pos >= s.size() || s[pos] != '"') return false;
  out.clear();
  for (size_t i = pos + 1; i < s.size(); ++i) {
    if (s[i] == '"') {
      pos = i + 1;
      return true;
    }
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) ++i;
    out += s[i];
  }
  // Without a closing quote the parse fails and pos is left unchanged.
  return false;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = asciiLower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One to maxDigits hex digits, the whole of s.
bool parseHexNumber(std::string_view s, size_t maxDigits, std::uint32_t& value) {
  s = trimmed(s);
  // maxDigits bounds the value: 8 digits fill 32 bits, 2 fill a byte.
  if (s.empty() || s.size() > maxDigits) return false;
  value = 0;
  for (char c : s) {
    int d = hexDigit(c);
    if (d < 0) return false;
    value = value * 16 + static_cast<std::uint32_t>(d);
  }
  return true;
}

// "41,42, 43" -> bytes; an empty list is no bytes.
bool parseHexBytes(std::string_view s, std::vector<BYTE>& bytes) {
  // Each comma-separated item must be one or two hex digits, so an empty item, as after a trailing
  // comma, fails the whole list.
  bytes.clear();
  if (trimmed(s).empty()) return true;
  size_t start = 0;
  while (true) {
    size_t end = s.find(',', start);
    std::uint32_t byte;
    if (!parseHexNumber(s.substr(start, end == std::string_view::npos ? end : end - start), 2, byte))
      return false;
    bytes.push_back(static_cast<BYTE>(byte));
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

enum class ValueLine { Set, Delete, Invalid };

// The data after "=": a quoted text, -, dword:, hex: or hex(type):.
ValueLine parseValueData(std::string_view data, bool unicodeFile, RegistryValue& value) {
  // Quoted text is stored as its bytes plus a zero with type REG_SZ, and dword: as four bytes, low
  // byte first. Example: dword:00000102 gives 02 01 00 00.
  if (data == "-") return ValueLine::Delete;
  if (!data.empty() && data.front() == '"') {
    size_t pos = 0;
    std::string text;
    if (!parseQuoted(data, pos, text)) return ValueLine::Invalid;
    value.type = REG_SZ;
    value.data.assign(text.begin(), text.end());
    value.data.push_back(0);
    return ValueLine::Set;
  }
  if (data.substr(0, 6) == "dword:") {
    std::uint32_t number;
    if (!parseHexNumber(data.substr(6), 8, number)) return ValueLine::Invalid;
    value.type = REG_DWORD;
    value.data = {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8), static_cast<BYTE>(number >> 16),
                  static_cast<BYTE>(number >> 24)};
    return ValueLine::Set;
  }
  if (data.substr(0, 3) != "hex") return ValueLine::Invalid;
  data.remove_prefix(3);
  // hex: alone gives REG_BINARY; hex(n): uses n as the type.
  value.type = REG_BINARY;
  if (!data.empty() && data.front() == '(') {
    size_t close = data.find(')');
    if (close == std::string_view::npos || !parseHexNumber(data.substr(1, close - 1), 8, value.type))
      return ValueLine::Invalid;
    data.remove_prefix(close + 1);
  }
  if (data.empty() || data.front() != ':' || !parseHexBytes(data.substr(1), value.data)) return ValueLine::Invalid;
  // In a Unicode file the hex data of the text types is UTF-16LE and is converted here, so every
  // text value is stored as UTF-8, with a 00 00 terminator becoming one zero byte.
  bool textType = value.type == REG_SZ || value.type == REG_EXPAND_SZ || value.type == REG_MULTI_SZ;
  if (unicodeFile && textType) {
    std::string text = utf8FromUtf16le(value.data.data(), value.data.size());
    value.data.assign(text.begin(), text.end());
  }
  return ValueLine::Set;
}

void applyValueLine(std::string_view line, bool unicodeFile, std::vector<RegistryValue>& values) {
  RegistryValue value;
  size_t pos = 0;
  // @ names the default value, whose name stays empty.
  if (line.front() == '@') {
    pos = 1;
  } else if (!parseQuoted(line, pos, value.name)) {
    return;
  }
  std::string_view rest = trimmed(line.substr(pos));
  if (rest.empty() || rest.front() != '=') return;
  ValueLine kind = parseValueData(trimmed(rest.substr(1)), unicodeFile, value);
  if (kind == ValueLine::Invalid) return;
  // Names match regardless of case: a later line replaces an earlier value or deletes it, and
  // deleting an absent name does nothing.
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (equalIgnoringCase(it->name, value.name)) {
      if (kind == ValueLine::Delete)
        values.erase(it);
      else
        *it = std::move(value);
      return;
    }
  }
  if (kind == ValueLine::Set) values.push_back(std::move(value));
}

// Removes the key and every key below it. Since the map is sorted, all paths starting with path
// and a backslash follow lower_bound one after another. The added backslash keeps a sibling such
// as ...\ab from being taken for a child of ...\a.
void deleteKeyTree(KeyMap& keys, const std::string& path) {
  keys.erase(path);
  const std::string below = path + '\\';
  auto it = keys.lower_bound(below);
  while (it != keys.end() && it->first.compare(0, below.size(), below) == 0) it = keys.erase(it);
}

// The keys of the registry file, in the order of its lines.
KeyMap readRegistry() {
  KeyMap keys;
  std::ifstream in(registryFilePath(), std::ios::binary);
  std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string text;
  // A UTF-16LE byte order mark makes the whole file UTF-16LE, a UTF-8 mark is dropped, and
  // anything else is read as bytes. A missing file reads as empty and yields no keys.
  if (raw.size() >= 2 && static_cast<BYTE>(raw[0]) == 0xFF && static_cast<BYTE>(raw[1]) == 0xFE) {
    text = utf8FromUtf16le(reinterpret_cast<const BYTE*>(raw.data()) + 2, raw.size() - 2);
  } else if (raw.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    text = raw.substr(3);
  } else {
    text = std::move(raw);
  }

  std::vector<std::string> lines = logicalLines(text);
  size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  if (first == lines.size()) return keys;
  bool unicodeFile;
  // The first non-empty line picks the format: the version 5.00 header means hex text data is
  // UTF-16LE, REGEDIT4 means it is not, and any other header yields no keys.
  if (lines[first] == "Windows Registry Editor Version 5.00")
    unicodeFile = true;
  else if (lines[first] == "REGEDIT4")
    unicodeFile = false;
  else
    return keys;

  std::vector<RegistryValue>* current = nullptr;
  for (size_t i = first + 1; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.empty() || line.front() == ';') continue;
    // A section line resets current, so the value lines after a malformed or foreign section are
    // ignored.
    if (line.front() == '[') {
      current = nullptr;
      size_t close = line.rfind(']');
      if (close == std::string_view::npos) continue;
      std::string_view name = line.substr(1, close - 1);
      bool remove = !name.empty() && name.front() == '-';
      if (remove) name.remove_prefix(1);
      std::string path = canonicalPath(name);
      // Only paths under one of the five roots are kept.
      if (!isRootName(path.substr(0, path.find('\\')))) continue;
      // keys[path] creates the key if it is absent, so a section without values still makes its
      // key exist, and a repeated section adds to the same values; std::map keeps the pointer
      // valid as other keys are added.
      if (remove)
        deleteKeyTree(keys, path);
      else
        current = &keys[path];
    } else if (current && (line.front() == '"' || line.front() == '@')) {
      applyValueLine(line, unicodeFile, *current);
    }
  }
  return keys;
}

// A key exists when it is a root, was named in a section, or has a key below it, so an
// intermediate key never named still opens, with no values.
bool keyExists(const KeyMap& keys, const std::string& path) {
  if (isRootName(path) || keys.count(path)) return true;
  const std::string below = path + '\\';
  auto it = keys.lower_bound(below);
  return it != keys.end() && it->first.compare(0, below.size(), below) == 0;
}

}  // namespace

const HKEY HKEY_CLASSES_ROOT = &classesRoot;
const HKEY HKEY_CURRENT_USER = &currentUser;
const HKEY HKEY_LOCAL_MACHINE = &localMachine;
const HKEY HKEY_USERS = &users;
const HKEY HKEY_CURRENT_CONFIG = &currentConfig;

// An unset or empty variable selects the default file.
const char* registryFilePath() {
  const char* path = std::getenv("LUMASET_REGISTRY");
  return path && *path ? path : kDefaultRegistryFile;
}

// options and access are ignored. A subkey starting with a backslash is refused, while other empty
// names are dropped by canonicalPath. Example: HKEY_LOCAL_MACHINE with "Software\X" gives
// "hkey_local_machine\software\x".
LONG RegOpenKeyExA(HKEY hKey, const char* subKey, DWORD /*options*/, REGSAM /*samDesired*/, HKEY* result) {
  if (!hKey) return ERROR_INVALID_HANDLE;
  if (!result) return ERROR_INVALID_PARAMETER;
  if (subKey && *subKey == '\\') return ERROR_BAD_PATHNAME;
  std::string path = hKey->path;
  if (subKey && *subKey) path = canonicalPath(path + '\\' + subKey);

  // The file is read again at each open, so each opened key reflects the file as it is at that
  // moment.
  KeyMap keys = readRegistry();
  if (!keyExists(keys, path)) return ERROR_FILE_NOT_FOUND;
  // The values are moved out of the local map, which is then discarded; the caller owns the new
  // key until RegCloseKey.
  auto found = keys.find(path);
  *result = new RegistryKey{path, false, found != keys.end() ? std::move(found->second) : std::vector<RegistryValue>{}};
  return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY hKey, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* dataSize) {
  if (!hKey) return ERROR_INVALID_HANDLE;
  // A data buffer needs a size; with neither a buffer nor a size, only type is filled in.
  if (reserved || (data && !dataSize)) return ERROR_INVALID_PARAMETER;
  // A null or empty name finds the default value, the one written with @.
  std::string_view name = valueName ? valueName : "";
  for (const RegistryValue& value : hKey->values) {
    if (!equalIgnoringCase(value.name, name)) continue;
    const DWORD size = static_cast<DWORD>(value.data.size());
    if (type) *type = value.type;
    // Without a buffer, only the needed size is reported.
    if (!data) {
      if (dataSize) *dataSize = size;
      return ERROR_SUCCESS;
    }
    // A buffer that is too small is left untouched, and the needed size comes back with
    // ERROR_MORE_DATA.
    if (*dataSize < size) {
      *dataSize = size;
      return ERROR_MORE_DATA;
    }
    if (size) std::memcpy(data, value.data.data(), size);
    *dataSize = size;
    return ERROR_SUCCESS;
  }
  return ERROR_FILE_NOT_FOUND;
}

LONG RegCloseKey(HKEY hKey) {
  if (!hKey) return ERROR_INVALID_HANDLE;
  // The predefined roots are static and are never deleted.
  if (!hKey->predefined) delete hKey;
  return ERROR_SUCCESS;
}

}  // namespace platform
