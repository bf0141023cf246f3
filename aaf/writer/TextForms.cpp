/*
 * Parses the text forms of AUIDs, MobIDs, rationals, timestamps and hex bytes using small hex and
 * decimal digit readers. Each put...Text function checks the whole text before appending anything,
 * so a false return leaves the output unchanged.
 */
#include "TextForms.h"

#include <cstdint>
#include <limits>

namespace aafwriter {

namespace {

int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Reads `digits` hex digits at text[pos].
std::optional<std::uint64_t> hexAt(std::u16string_view text, std::size_t pos, std::size_t digits) {
  // Text that runs past the end, or any non-hex character, gives no value; up to 16 digits fit in
  // the 64-bit result.
  if (pos + digits > text.size()) return std::nullopt;
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const int d = hexDigit(text[pos + i]);
    if (d < 0) return std::nullopt;
    v = v << 4 | unsigned(d);
  }
  return v;
}

// Reads a decimal integer of at least `minDigits` digits from text[pos],
// optionally signed, and moves pos past it.
std::optional<std::int64_t> decimalAt(std::u16string_view text, std::size_t& pos, bool allowSign,
                                      std::size_t minDigits = 1) {
  bool negative = false;
  if (allowSign && pos < text.size() && text[pos] == u'-') {
    negative = true;
    ++pos;
  }
  std::size_t digits = 0;
  std::int64_t v = 0;
  while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
    // Stops before v * 10 + 9 could overflow, so values this close to the 64-bit maximum are
    // rejected; a lone '-' with no digits fails the minimum-digit check.
    if (v > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return std::nullopt;
    v = v * 10 + (text[pos] - u'0');
    ++pos;
    ++digits;
  }
  if (digits < minDigits) return std::nullopt;
  return negative ? -v : v;
}

bool expectChar(std::u16string_view text, std::size_t& pos, char16_t c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<aafUID_t> parseAuidText(std::u16string_view text) {
  if (text.size() == 38 && text.front() == u'{' && text.back() == u'}') text = text.substr(1, 36);
  if (text.size() != 36 || text[8] != u'-' || text[13] != u'-' || text[18] != u'-' || text[23] != u'-')
    return std::nullopt;
  aafUID_t id{};
  auto d1 = hexAt(text, 0, 8), d2 = hexAt(text, 9, 4), d3 = hexAt(text, 14, 4);
  if (!d1 || !d2 || !d3) return std::nullopt;
  id.Data1 = static_cast<aafUInt32>(*d1);
  id.Data2 = static_cast<aafUInt16>(*d2);
  id.Data3 = static_cast<aafUInt16>(*d3);
  // The last eight bytes are read at offsets 19 and 21, before the fourth '-', and at 24, 26, ...
  // 34 after it.
  for (int i = 0; i < 8; ++i) {
    auto byte = hexAt(text, i < 2 ? 19 + 2 * i : 24 + 2 * (i - 2), 2);
    if (!byte) return std::nullopt;
    id.Data4[i] = static_cast<aafUInt8>(*byte);
  }
  return id;
}

bool putMobIdText(Bytes& out, std::u16string_view text) {
  // 24 + 1 + 2 + 1 + 6 + 1 + 36 characters.
  if (text.size() != 71 || text[24] != u'-' || text[27] != u'-' || text[34] != u'-') return false;
  // Bytes are gathered locally and appended only if every part parses: 12 label bytes, 1 length
  // byte, 3 instance bytes and 16 material bytes make 32.
  Bytes bytes;
  if (!putHexText(bytes, text.substr(0, 24), 12) || !putHexText(bytes, text.substr(25, 2), 1) ||
      !putHexText(bytes, text.substr(28, 6), 3))
    return false;
  auto material = parseAuidText(text.substr(35));
  if (!material) return false;
  putAuid(bytes, *material);
  out.insert(out.end(), bytes.begin(), bytes.end());
  return true;
}

void putNumberedMobId(Bytes& out, std::uint64_t n) {
  if (n == 0) {
    // The zero MobID has the same 32-byte length as a numbered one: 12 + 1 + 3 + 4 + 2 + 2 + 8.
    out.insert(out.end(), 32, 0);
    return;
  }
  static const aafUInt8 kLabel[12] = {0x06, 0x0a, 0x2b, 0x34, 0x01, 0x01, 0x01, 0x05, 0x01, 0x01, 0x0f, 0x20};
  out.insert(out.end(), kLabel, kLabel + 12);
  putU8(out, 0x13);             // length of the rest
  out.insert(out.end(), 3, 0);  // instance high, mid, low
  // Material: Data1 to Data3 fixed, Data4 the number big-endian.
  putU32(out, 0x4c4d5341);
  putU16(out, 0x4f43);
  putU16(out, 0x0001);
  // The most significant byte comes first, so n = 5 ends in seven zero bytes followed by 0x05.
  for (int shift = 56; shift >= 0; shift -= 8) putU8(out, n >> shift);
}

bool putRationalText(Bytes& out, std::u16string_view text) {
  std::size_t pos = 0;
  auto numerator = decimalAt(text, pos, true);
  if (!numerator || !expectChar(text, pos, u'/')) return false;
  auto denominator = decimalAt(text, pos, true);
  if (!denominator || pos != text.size()) return false;
  // "30000/1001" gives 30000 and 1001. Each must fit a signed 32-bit integer, and negatives are
  // stored in two's complement through the unsigned cast.
  for (std::int64_t v : {*numerator, *denominator})
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
  putU32(out, static_cast<std::uint32_t>(*numerator));
  putU32(out, static_cast<std::uint32_t>(*denominator));
  return true;
}

bool putTimeStampText(Bytes& out, std::u16string_view text) {
  std::size_t pos = 0;
  // The year needs at least four digits, may be negative, and must fit a signed 16-bit value.
  auto year = decimalAt(text, pos, true, 4);
  if (!year || *year < -32768 || *year > 32767) return false;
  std::int64_t fields[6];
  const char16_t separators[6] = {u'-', u'-', u'T', u':', u':', u'.'};
  for (int i = 0; i < 6; ++i) {
    if (!expectChar(text, pos, separators[i])) return false;
    auto v = decimalAt(text, pos, false, 2);
    // Month, day, hour, minute, second and fraction each need at least two digits and must fit in
    // one byte.
    if (!v || *v > 255) return false;
    fields[i] = *v;
  }
  if (pos != text.size()) return false;
  // The timestamp is stored in 8 bytes: two for the year, then one byte for each of the six
  // fields.
  putU16(out, static_cast<std::uint16_t>(*year));
  for (std::int64_t v : fields) putU8(out, static_cast<std::uint64_t>(v));
  return true;
}

bool putHexText(Bytes& out, std::u16string_view text, std::size_t size) {
  // Size 0 accepts any even length, including empty text; "0a1B" appends 0x0a and 0x1b.
  if (text.size() % 2 != 0 || (size != 0 && text.size() != 2 * size)) return false;
  Bytes bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    auto byte = hexAt(text, i, 2);
    if (!byte) return false;
    bytes.push_back(static_cast<aafUInt8>(*byte));
  }
  out.insert(out.end(), bytes.begin(), bytes.end());
  return true;
}

}  // namespace aafwriter
