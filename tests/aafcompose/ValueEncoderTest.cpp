/*
 * Checks how ValueEncoder turns parsed JSON into the bytes of a type found by name in a
 * WriterModel. Each test case looks up the type, encodes into a fresh byte vector, and compares
 * the exact bytes or the text of the ComposeError thrown. The fixture's usedTypes set is shared
 * with the encoder and collects the types that indirect values actually hold.
 */
#include <gtest/gtest.h>

#include "ComposeError.h"
#include "ValueEncoder.h"

namespace aafwriter {
namespace {

class ValueEncoderTest : public ::testing::Test {
 protected:
  // The type must exist in the model, because the pointer returned by findTypeNamed is
  // dereferenced without a check.
  Bytes encode(const char16_t* typeName, const char* json) {
    Bytes out;
    encoder.encode(out, *model.findTypeNamed(typeName), parseJson(json));
    return out;
  }
  // Returns "accepted" when nothing is thrown. A case the encoder wrongly takes then fails its
  // substring check, and the output shows "accepted".
  std::string failure(const char16_t* typeName, const char* json) {
    try {
      encode(typeName, json);
    } catch (const ComposeError& e) {
      return e.what();
    }
    return "accepted";
  }

  WriterModel model;
  std::set<aafUID_t, aafmodel::AuidLess> usedTypes;
  // Declared after model and usedTypes because members are built in declaration order, so both
  // already exist when the encoder receives them.
  ValueEncoder encoder{model, usedTypes};
};

TEST_F(ValueEncoderTest, IndirectValueHoldsByteOrderTypeAndValue) {
  const Bytes expected = {0x4c, 0x00, 0x07, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x06, 0x0e,
                          0x2b, 0x34, 0x01, 0x04, 0x01, 0x01, 0x02, 0x00, 0x00, 0x00};
  EXPECT_EQ(encode(u"aafIndirect", R"({"type": "aafInt32", "value": 2})"), expected);
  EXPECT_EQ(encode(u"aafIndirect", "2"), expected) << "an integer is an aafInt32";
  const Bytes text = encode(u"aafIndirect", R"("ab")");
  // The first 17 bytes come before the value, as in the integer case. The string is then written
  // as UTF-16 units, low byte first, with a zero terminator: "ab" becomes 6 bytes.
  EXPECT_EQ(Bytes(text.begin() + 17, text.end()), (Bytes{'a', 0, 'b', 0, 0, 0})) << "a string is an aafString";
  // The three encodes record aafInt32 twice and aafString once, and the set keeps each only once,
  // which gives 2.
  EXPECT_EQ(usedTypes.size(), 2u) << "the meta-dictionary must define the actual types";
}

TEST_F(ValueEncoderTest, EncodesByCategory) {
  // -2 is written as two's complement, low byte first: 0xfffe becomes fe ff.
  EXPECT_EQ(encode(u"aafInt16", "-2"), (Bytes{0xfe, 0xff}));
  EXPECT_EQ(encode(u"aafLengthType", "1"), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(encode(u"Boolean", R"("True")"), (Bytes{1}));
  EXPECT_EQ(encode(u"PulldownKindType", "9"), (Bytes{9})) << "unlisted values are allowed as integers";
  // The JSON lists minor before major, yet major comes out first because members follow the type's
  // order.
  EXPECT_EQ(encode(u"VersionType", R"({"minor": 2, "major": 1})"), (Bytes{1, 2})) << "members in type order";
  EXPECT_EQ(encode(u"aafUInt8Array8", R"("0102030405060708")"), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(encode(u"aafUInt32Array", "[1, 2]"), (Bytes{1, 0, 0, 0, 2, 0, 0, 0}));
  EXPECT_EQ(encode(u"aafString", R"("")"), (Bytes{0, 0}));
  // A lone high surrogate is kept as the single unit 0xd800 rather than refused.
  EXPECT_EQ(encode(u"aafString", R"("\ud800")"), (Bytes{0x00, 0xd8, 0, 0}));
  // A named value encodes to the same 16 bytes as its identifier written as text.
  EXPECT_EQ(encode(u"UsageType", R"("Usage_TopLevel")"), encode(u"AUID", R"("0d010102-0101-0700-060e-2b3404010101")"));
}

TEST_F(ValueEncoderTest, RefusesValuesThatDoNotFit) {
  const struct {
    const char16_t* type;
    const char* json;
    const char* message;
  } cases[] = {
      {u"aafUInt8", "256", "does not fit type aafUInt8"},
      {u"aafInt8", "-129", "does not fit type aafInt8"},
      {u"aafUInt32", "-1", "does not fit"},
      {u"aafInt32", R"("1")", "must be an integer"},
      {u"Boolean", R"("Yes")", "one of False, True"},
      {u"VersionType", R"({"major": 1})", "member minor of VersionType is missing"},
      {u"VersionType", R"({"major": 1, "minor": 1, "patch": 0})", "has no member patch"},
      {u"aafUInt8Array12", R"("0102")", "hex text of 12 bytes"},
      {u"aafUInt8Array8", "[1, 2]", "a list of 8 elements"},
      {u"Rational", R"("25")", "numerator/denominator"},
      {u"TimeStamp", R"("yesterday")", "YYYY-MM-DDThh:mm:ss.ff"},
      {u"MobIDType", "-1", "MobID text or a mob number"},
      {u"aafIndirect", R"({"type": "NoSuchType", "value": 1})", "unknown type NoSuchType"},
      {u"aafIndirect", R"({"type": "aafIndirect", "value": 1})", "cannot be held by an indirect value"},
      {u"aafIndirect", "[1]", "an indirect value must be"},
      {u"aafCharacter", R"("ab")", "one UTF-16 unit"},
      {u"Stream", R"("00")", "cannot be written"},
  };
  // Only a substring of the message is checked, so its wording around the quoted part may change.
  for (const auto& c : cases) {
    const std::string message = failure(c.type, c.json);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.json << " gave " << message;
  }
}

}  // namespace
}  // namespace aafwriter
