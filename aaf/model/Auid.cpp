/*
 * Converts AUIDs between the in-memory struct and the 16 bytes stored on disk, formats them as
 * text, and supplies the ordering and hash that containers keyed by AUID use. The ordering goes
 * through the byte form, so sorted AUIDs come out in stored-byte order rather than in the numeric
 * order of their fields.
 */
#include "Auid.h"

#include <cstdint>
#include <cstdio>

namespace aafmodel {

// Uses shifts rather than copying the struct, so the result is little-endian on any host. For
// example, Data1 0x11223344 becomes out[0..3] = 44 33 22 11.
void auidToBytes(const aafUID_t& id, aafUInt8 out[16]) {
  out[0] = static_cast<aafUInt8>(id.Data1);
  out[1] = static_cast<aafUInt8>(id.Data1 >> 8);
  out[2] = static_cast<aafUInt8>(id.Data1 >> 16);
  out[3] = static_cast<aafUInt8>(id.Data1 >> 24);
  out[4] = static_cast<aafUInt8>(id.Data2);
  out[5] = static_cast<aafUInt8>(id.Data2 >> 8);
  out[6] = static_cast<aafUInt8>(id.Data3);
  out[7] = static_cast<aafUInt8>(id.Data3 >> 8);
  std::memcpy(out + 8, id.Data4, 8);
}

// Inverse of auidToBytes: the bytes are reassembled little-endian, so auidFromBytes of
// auidToBytes(x) gives x back.
aafUID_t auidFromBytes(const aafUInt8 b[16]) {
  aafUID_t id{};
  id.Data1 = aafUInt32(b[0]) | aafUInt32(b[1]) << 8 | aafUInt32(b[2]) << 16 | aafUInt32(b[3]) << 24;
  id.Data2 = static_cast<aafUInt16>(b[4] | b[5] << 8);
  id.Data3 = static_cast<aafUInt16>(b[6] | b[7] << 8);
  std::memcpy(id.Data4, b + 8, 8);
  return id;
}

std::string auidText(const aafUID_t& id) {
  char text[40];
  // The formatted text is 36 characters plus the terminator, which fits in the 40-byte buffer.
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", id.Data1, id.Data2, id.Data3,
                id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6],
                id.Data4[7]);
  return text;
}

// Compares the byte forms, not the fields. Data1 0x00000100 stores as 00 01 00 00 and 0x00000001
// stores as 01 00 00 00, so the larger Data1 sorts first here.
bool AuidLess::operator()(const aafUID_t& a, const aafUID_t& b) const {
  aafUInt8 ab[16], bb[16];
  auidToBytes(a, ab);
  auidToBytes(b, bb);
  return std::memcmp(ab, bb, 16) < 0;
}

std::size_t AuidHash::operator()(const aafUID_t& id) const {
  // Two 64-bit words mixed by multiplication: class and type look-ups hash
  // an AUID for every object a walk or a master-mob query meets.
  const std::uint64_t head = std::uint64_t(id.Data1) | std::uint64_t(id.Data2) << 32 | std::uint64_t(id.Data3) << 48;
  std::uint64_t tail = 0;
  // Reads Data4 in host byte order, so hash values may differ between hosts; within one process
  // equal AUIDs still hash equally.
  std::memcpy(&tail, id.Data4, sizeof tail);
  // The tail is multiplied before the xor, so a head and a tail with equal bits do not cancel to
  // zero. The final xor-shift folds the high bits into the low bits that bucket indexes use.
  const std::uint64_t h = (head ^ tail * 0x9e3779b97f4a7c15u) * 0xbf58476d1ce4e5b9u;
  return static_cast<std::size_t>(h ^ h >> 31);
}

}  // namespace aafmodel
