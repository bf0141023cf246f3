/*
 * Turns AAF identifiers, rationals and time stamps into fixed text with snprintf, and bytes into
 * lower-case hex. mobIdText joins the hex of the label, the length and instance bytes, and the
 * material AUID.
 */
#include "TextForms.h"

#include <cstdio>
#include <cstdlib>

std::string auidText(const aafUID_t& id) {
  // The AUID text is 36 characters, which fits in 40 with its terminator.
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", id.Data1, id.Data2,
                id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5],
                id.Data4[6], id.Data4[7]);
  return text;
}

std::string mobIdText(const aafMobID_t& id) {
  // "-xx-xxxxxx-" is 11 characters, which fits in 16 with its terminator.
  char instance[16];
  std::snprintf(instance, sizeof instance, "-%02x-%02x%02x%02x-", id.length, id.instanceHigh, id.instanceMid,
                id.instanceLow);
  return hexText(id.SMPTELabel, sizeof id.SMPTELabel) + instance + auidText(id.material);
}

std::string rationalText(const aafRational_t& value) {
  return std::to_string(value.numerator) + "/" + std::to_string(value.denominator);
}

std::string timeStampText(const aafTimeStamp_t& value) {
  const int year = value.date.year;
  char text[48];
  std::snprintf(text, sizeof text, "%s%04d-%02u-%02uT%02u:%02u:%02u.%02u", year < 0 ? "-" : "", std::abs(year),
                value.date.month, value.date.day, value.time.hour, value.time.minute, value.time.second,
                value.time.fraction);
  return text;
}

std::string hexText(const aafUInt8* bytes, std::size_t count) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    // High nibble first: 0x3A gives '3' then 'a'.
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0F];
  }
  return text;
}
