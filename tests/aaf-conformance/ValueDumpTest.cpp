// Value rules that no shared file exercises, on hand-built types: single
// characters, character arrays as string lists, opaque values, byte arrays
// against byte sets, unnamed extendible enumeration values, and the path
// a failure reports.
#include <gtest/gtest.h>

#include <cstring>

#include "DumpError.h"
#include "FakeTypes.h"
#include "ValueDump.h"

namespace {

using namespace std::string_literals;

// Writes one value through a JsonWriter into a string and calls finish() before reading it. Every
// expected text therefore ends with a newline.
std::string dumped(IAAFPropertyValue* value) {
  StringSink text;
  JsonWriter out(text);
  dumpValue(value, out);
  out.finish();
  return text.text();
}

// Makes one fake character value per UTF-16 unit, stored as two bytes with the low byte first.
std::vector<ValuePointer> characters(IAAFTypeDef* type, const std::u16string& text) {
  std::vector<ValuePointer> elements;
  for (char16_t unit : text) {
    elements.push_back(fakeValue(type, {static_cast<aafUInt8>(unit & 0xff), static_cast<aafUInt8>(unit >> 8)}));
  }
  return elements;
}

TEST(ValueDump, CharacterIsAStringOfThatCharacter) {
  const TypePointer character = fakeCharacterType();
  EXPECT_EQ(dumped(fakeValue(character, {0xe9, 0x00})), "\"\xc3\xa9\"\n");
  EXPECT_EQ(dumped(fakeValue(character, {0x00, 0x00})), "\"\\u0000\"\n");
}

TEST(ValueDump, CharacterArrayIsTheListOfTextsBeforeEachZero) {
  const TypePointer character = fakeCharacterType();
  const TypePointer array = fakeVariableArrayType(character);
  // The s suffix keeps the embedded zeros in the u16string. The list splits at each zero unit into
  // "ab", an empty text between the two zeros, and the CJK character plus the emoji. "tail" has no
  // zero after it and is dropped.
  EXPECT_EQ(dumped(fakeElements(array, characters(character, u"ab\0\0\u65e5\U0001F600\0tail"s))),
            "[\n \"ab\",\n \"\",\n \"\xe6\x97\xa5\xf0\x9f\x98\x80\"\n]\n");
  EXPECT_EQ(dumped(fakeElements(array, {})), "[]\n");
}

TEST(ValueDump, ByteArraysAreHexButByteSetsAreLists) {
  const TypePointer byte = fakeUInt8Type();
  std::vector<ValuePointer> bytes = {fakeValue(byte, {0x00}), fakeValue(byte, {0xff}), fakeValue(byte, {0x1a})};
  // A variable array of UInt8 becomes one hex string, which is empty for no elements. A set of the
  // same bytes becomes a JSON list of numbers.
  EXPECT_EQ(dumped(fakeElements(fakeVariableArrayType(byte), bytes)), "\"00ff1a\"\n");
  EXPECT_EQ(dumped(fakeElements(fakeVariableArrayType(byte), {})), "\"\"\n");
  EXPECT_EQ(dumped(fakeElements(fakeSetType(byte), bytes)), "[\n 0,\n 255,\n 26\n]\n");
}

TEST(ValueDump, OpaqueIsItsTypeIdAndTheSizeAfterTheHead) {
  // The stored form is a one-byte head, then the 16 bytes of the actual type AUID with Data1 to
  // Data3 little-endian, then the data. Only the 3 bytes after those 17 count as the size.
  std::vector<aafUInt8> stored = {0x4c, 0x00, 0x07, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00,
                                  0x06, 0x0e, 0x2b, 0x34, 0x01, 0x04, 0x01, 0x01};
  stored.insert(stored.end(), {1, 2, 3});
  EXPECT_EQ(dumped(fakeValue(fakeOpaqueType(), stored)),
            "{\n \"opaque_type\": \"01010700-0000-0000-060e-2b3401040101\",\n \"size\": 3\n}\n");
}

// The stored bytes are the AUID as laid out in memory. Flipping byte 0 (0x02 ^ 0xff = 0xfd)
// changes the low byte of Data1 to give 0d0101fd, which no element names, so the AUID text is
// written instead.
TEST(ValueDump, ExtEnumValueIsItsNameOrElseItsAuid) {
  const aafUID_t named = {0x0d010102, 0x0101, 0x0100, {0x06, 0x0e, 0x2b, 0x34, 0x04, 0x01, 0x01, 0x01}};
  const TypePointer extEnum = fakeExtEnumType(named, {'E', 'f', 'f', 'e', 'c', 't'});
  std::vector<aafUInt8> stored(sizeof named);
  std::memcpy(stored.data(), &named, sizeof named);
  EXPECT_EQ(dumped(fakeValue(extEnum, stored)), "\"Effect\"\n");
  stored[0] ^= 0xff;
  EXPECT_EQ(dumped(fakeValue(extEnum, stored)), "\"0d0101fd-0101-0100-060e-2b3404010101\"\n");
}

TEST(ValueDump, FailureNamesTheStatusAndThePathOfTheElement) {
  const TypePointer byte = fakeUInt8Type();
  const TypePointer unknown = fakeUnknownCategoryType();
  // The element at index 1 has no known category, so the dump fails there after writing element 0.
  const ValuePointer value = fakeElements(fakeSetType(byte), {fakeValue(byte, {7}), fakeValue(unknown, {})});
  try {
    StringSink text;
    JsonWriter out(text);
    dumpValue(value, out);
    // Reached only when dumpValue returns without throwing.
    FAIL() << "a value of no known category was dumped";
  } catch (const DumpError& error) {
    EXPECT_EQ(error.status(), AAFRESULT_BAD_TYPE_CATEGORY);
    // The path is the element's index within the set, written with a leading slash. The message
    // repeats the category number, the status in hex with its name, and that path.
    EXPECT_EQ(error.where(), "/1");
    EXPECT_STREQ(error.what(),
                 "dumping a value of type category 0 failed with status 0x801200D5 "
                 "(AAFRESULT_BAD_TYPE_CATEGORY) at /1");
  }
}

}  // namespace
