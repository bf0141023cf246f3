// The text forms of values a description writes as strings, the same forms
// the dump tool prints: AUIDs, MobIDs, rationals, timestamps and hex bytes.
// Each parser appends the stored bytes and returns false on malformed text.
#pragma once

#include <optional>
#include <string_view>

#include "Bytes.h"

namespace aafwriter {

// "0d010101-0101-2f00-060e-2b3402060101", braces allowed around it.
std::optional<aafUID_t> parseAuidText(std::u16string_view text);

// "060a2b340101010501010f20-13-000000-<AUID>": label, length, instance
// bytes (high, mid, low), material; 32 stored bytes.
bool putMobIdText(Bytes& out, std::u16string_view text);

// The MobID the writer makes for a number: n > 0 is a fixed label and
// instance with n in the last material bytes (so MobIDs sort by n); 0 is the
// all-zero MobID that a clip without a source names.
void putNumberedMobId(Bytes& out, std::uint64_t n);

// "30000/1001": two signed 32-bit integers.
bool putRationalText(Bytes& out, std::u16string_view text);

// "2024-05-06T07:08:09.00": year, month, day, hour, minute, second, fraction.
bool putTimeStampText(Bytes& out, std::u16string_view text);

// Two hex digits per byte, no separators; exactly `size` bytes unless size is 0.
bool putHexText(Bytes& out, std::u16string_view text, std::size_t size);

}  // namespace aafwriter
