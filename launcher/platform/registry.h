#pragma once
// Stand-ins for the three Windows registry calls the launcher makes
// (RegOpenKeyExA, RegQueryValueExA, RegCloseKey), with the Windows result
// codes and room rules, over a registry file in the Windows registry export
// format ("Windows Registry Editor Version 5.00" or "REGEDIT4").
//
// The file is the one named by the environment variable LUMASET_REGISTRY when
// it is set and not empty, else /etc/lumaset/registry.reg. It is read afresh
// by every RegOpenKeyExA; the opened key keeps its values until RegCloseKey.
// A file that is missing, unreadable or lacks the export header holds no keys.
//
// What the file may hold:
//   [HKEY_LOCAL_MACHINE\Path\To\Key]   a key (its parent keys exist with it)
//   [-HKEY_LOCAL_MACHINE\Path]         removes that key and every key below it
//   "Name"="text"   REG_SZ: the text with \\ and \" escapes, stored with its
//                   terminating zero byte
//   @="text"        the key's default (unnamed) value
//   "Name"=dword:0000002a              REG_DWORD, four bytes little-endian
//   "Name"=hex:41,42   "Name"=hex(2):.. raw bytes of type REG_BINARY or of
//                   the type given; a line ending in \ goes on on the next one.
//                   In a version 5.00 file hex(1), hex(2) and hex(7) data are
//                   UTF-16LE and are handed out as UTF-8, as the 8-bit (A)
//                   call hands out text in the 8-bit code page.
//   "Name"=-        removes the value
//   ; comment
// Key and value names compare ignoring (ASCII) case, as in Windows. Lines that
// fit none of these are skipped. The file may be UTF-8 (with or without a
// byte-order mark) or UTF-16LE with a byte-order mark, as regedit writes it.
// There is no 32-bit/64-bit registry redirection: the file is the view the
// launcher sees.

#include <cstdint>

namespace platform {

using LONG = std::int32_t;
using DWORD = std::uint32_t;
using BYTE = unsigned char;
using REGSAM = DWORD;

struct RegistryKey;
using HKEY = RegistryKey*;

// The predefined root keys: always open, never closed.
extern const HKEY HKEY_CLASSES_ROOT;
extern const HKEY HKEY_CURRENT_USER;
extern const HKEY HKEY_LOCAL_MACHINE;
extern const HKEY HKEY_USERS;
extern const HKEY HKEY_CURRENT_CONFIG;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_BAD_PATHNAME = 161;
constexpr LONG ERROR_MORE_DATA = 234;

constexpr REGSAM KEY_READ = 0x20019;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;

// Opens the key subKey below hKey (a root key or an open key). A sub-key name
// is a path of names separated by backslashes; it must not start with one
// (ERROR_BAD_PATHNAME); an empty or null subKey opens hKey's own key again.
// ERROR_FILE_NOT_FOUND when the key does not exist. The access asked for is
// not checked: the registry is only read.
LONG RegOpenKeyExA(HKEY hKey, const char* subKey, DWORD options, REGSAM samDesired, HKEY* result);

// Reads the value valueName (null or "" for the default value) of an open key.
// *type, when type is not null, gets the value's type. With data null,
// *dataSize gets the size of the value's data. Otherwise *dataSize is the room
// of data on entry; when the data fit they are copied and *dataSize gets their
// size, else ERROR_MORE_DATA, data untouched and *dataSize the size needed.
// ERROR_FILE_NOT_FOUND when the key has no such value.
LONG RegQueryValueExA(HKEY hKey, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* dataSize);

// Closes a key that RegOpenKeyExA opened; closing a root key does nothing.
LONG RegCloseKey(HKEY hKey);

// The path of the registry file: LUMASET_REGISTRY, else the default.
const char* registryFilePath();

}  // namespace platform
