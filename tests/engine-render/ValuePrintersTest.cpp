// The value printers: timestamps, AUIDs, the two MobID forms, and the
// listing of stream bytes.
#include <vector>

#include "DocumentCapture.h"
#include "EngineTest.h"
#include "FakeTypes.h"
#include "PropertyRenderer.h"
#include "ValuePrinters.h"

namespace {

class ValuePrinters : public EngineTest {};

// Day, time and hundredths are fixed at 6, 7:08:09 and 05; only the year and month vary between
// cases.
aafTimeStamp_t timeStamp(aafInt16 year, aafUInt8 month) { return aafTimeStamp_t{{year, month, 6}, {7, 8, 9, 5}}; }

// Months 1 to 12 get their short names, 0 and 13 are written as "Month n", and a negative year
// keeps its sign.
TEST_F(ValuePrinters, TimeStampNamesTheMonthOrNumbersOneOutsideTheYear) {
  auto print = [](const aafTimeStamp_t& t) { return captureDocument([&](FILE* f) { emitTimeStamp(t, f); }); };
  EXPECT_EQ(print(timeStamp(2024, 1)), "Jan 6, 2024 7:08:09.05 GMT");
  EXPECT_EQ(print(timeStamp(2024, 12)), "Dec 6, 2024 7:08:09.05 GMT");
  EXPECT_EQ(print(timeStamp(2024, 0)), "Month 0 6, 2024 7:08:09.05 GMT");
  EXPECT_EQ(print(timeStamp(2024, 13)), "Month 13 6, 2024 7:08:09.05 GMT");
  EXPECT_EQ(print(timeStamp(-12, 5)), "May 6, -12 7:08:09.05 GMT");
}

// 0xabc is padded to 0x00000abc and 0x0e00 stays four digits, while the byte 0x00 is written as
// 0x0.
TEST_F(ValuePrinters, AuidPadsItsFieldsButNotItsBytes) {
  const aafUID_t auid = {0xabc, 0x0001, 0x0e00, {0x00, 0x0e, 0x2b, 0x34, 0x01, 0x04, 0x01, 0xff}};
  EXPECT_EQ(captureDocument([&](FILE* f) { emitAuid(auid, f); }),
            "{ 0x00000abc, 0x0001, 0x0e00, {0x0, 0xe, 0x2b, 0x34, 0x1, 0x4, 0x1, 0xff } }");
}

aafMobID_t sampleMobId() {
  aafMobID_t id = {{0x06, 0x0a, 0x2b, 0x34, 0x01, 0x01, 0x01, 0x05, 0x01, 0x01, 0x0f, 0x20},
                   0x13, 0x00, 0x01, 0x02,
                   {0x12345678, 0x9abc, 0x0def, {0, 1, 2, 3, 4, 5, 6, 0xff}}};
  return id;
}

// In enhancement clip mode the text form goes only to ValueBuffer, and the document gets nothing.
TEST_F(ValuePrinters, MobIdTextFormInEnhancementClipModeGoesToValueBufferOnly) {
  WalkMode = kWalkEnhancementClip;
  EXPECT_EQ(captureDocument([](FILE* f) { emitMobId(sampleMobId(), f); }), "");
  EXPECT_EQ(valueBufferText(),
            "{ {0x6,0xa,0x2b,0x34,0x1,0x1,0x1,0x5,0x1,0x1,0xf,0x20}0x13, 0x0, 0x1, 0x2, "
            "{ 0x12345678, 0x9abc, 0x0def, { 0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0xff } } }");
}

TEST_F(ValuePrinters, MobIdDocumentFormEmptiesValueBuffer) {
  WalkMode = kWalkMob;
  CurrentMobClass = "CompositionMob";
  ValueBuffer.assignAnsi("before");
  EXPECT_EQ(captureDocument([](FILE* f) { emitMobId(sampleMobId(), f); }),
            "{ {0x6 ,0xa ,0x2b ,0x34 ,0x1 ,0x1 ,0x1 ,0x5 ,0x1 ,0x1 ,0xf ,0x20 }0x13, 0x0, 0x1, 0x2, "
            "{ 0x12345678, 0x9abc, 0x0def, {0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0xff } } }");
  // Writing the document form empties ValueBuffer; in the collecting pass nothing is written at
  // all.
  EXPECT_EQ(valueBufferText(), "");
  InCollectingPass = true;
  EXPECT_EQ(captureDocument([](FILE* f) { emitMobId(sampleMobId(), f); }), "");
}

// The listing of a stand-in stream holding bytes (its size faked when asked).
std::string listing(const std::vector<aafUInt8>& bytes, aafInt64 size, HRESULT* status, long failAfter = -1) {
  // The stream type reports size, which may differ from the number of bytes, and its reads fail
  // once failAfter bytes have been read; the default -1 is used where every read succeeds.
  auto type = fakeStreamType(bytes, size, failAfter);
  auto value = fakeValueOf(type);
  return captureDocument([&](FILE* f) { *status = emitStreamBytes(type, value, f); });
}

// Bytes 'A', 'B' and so on; the tests ask for at most 20, so every byte stays a letter.
std::vector<aafUInt8> lettersFromA(size_t count) {
  std::vector<aafUInt8> bytes;
  for (size_t i = 0; i < count; ++i) bytes.push_back(static_cast<aafUInt8>('A' + i));
  return bytes;
}

// The runs of six blanks of the empty places of a line.
std::string blanks(int places) { return std::string(6 * static_cast<size_t>(places), ' '); }

// With no bytes, the listing is just the size comment and the closing "};".
TEST_F(ValuePrinters, EmptyStreamListsOnlyItsSize) {
  HRESULT status = -1;
  EXPECT_EQ(listing({}, 0, &status), "{/* size: 0 bytes */\n};\n");
  EXPECT_EQ(status, 0);
}

const char kFirstSixteen[] =
    " /*       0 */ 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x4b, 0x4c, 0x4d, 0x4e, 0x4f, 0x50";

// Each line holds sixteen bytes, with the offset in an eight-wide comment first and the printable
// characters last; with exactly sixteen bytes, the last one takes no comma.
TEST_F(ValuePrinters, StreamListsSixteenBytesALine) {
  HRESULT status = -1;
  EXPECT_EQ(listing(lettersFromA(16), 16, &status),
            std::string("{/* size: 16 bytes */\n") + kFirstSixteen + "  /*ABCDEFGHIJKLMNOP*/\n};\n");
  EXPECT_EQ(status, 0);

  // A line's last byte takes a comma while more bytes follow; the short last
  // line fills its empty places with blanks.
  EXPECT_EQ(listing(lettersFromA(20), 20, &status),
            std::string("{/* size: 20 bytes */\n") + kFirstSixteen + ", /*ABCDEFGHIJKLMNOP*/\n" +
                " /*      16 */ 0x51, 0x52, 0x53, 0x54 " + blanks(12) + " /*QRST*/\n};\n");
}

// The size is (1 << 32) + 5; a warning comes first, then the low 32 bits, 5, are used as the size,
// so five bytes are listed and the line is filled with 16 - 5 = 11 runs of blanks.
TEST_F(ValuePrinters, StreamBeyondFourGigabytesListsTheLowThirtyTwoBitsOfItsSize) {
  HRESULT status = -1;
  EXPECT_EQ(listing(lettersFromA(5), (aafInt64(1) << 32) + 5, &status),
            "Large (64-bit) stream not supported in ascii dump!\n"
            "WARNING: Stream will be truncated!\n"
            "{/* size: 5 bytes */\n"
            " /*       0 */ 0x41, 0x42, 0x43, 0x44, 0x45 " +
                blanks(11) + " /*ABCDE*/\n};\n");
  EXPECT_EQ(status, 0);
}

// After the first sixteen bytes the read fails: the full line stays, a failure note follows, the
// listing is still closed with "};", and the read status is returned.
TEST_F(ValuePrinters, FailedReadClosesTheListingAndReturnsTheStatus) {
  HRESULT status = 0;
  EXPECT_EQ(listing(lettersFromA(20), 20, &status, 16),
            std::string("{/* size: 20 bytes */\n") + kFirstSixteen + ", /*ABCDEFGHIJKLMNOP*/\n" +
                "  // FAILED after reading 16 bytes.\n};\n");
  EXPECT_EQ(status, AAFRESULT_READ_FAILURE);
}

// In the character column <, & and > become entities, 0x00 and 0x7f become dots, and z is kept;
// six bytes leave ten runs of blanks.
TEST_F(ValuePrinters, StreamCharacterColumnEscapesMarkupAndDotsTheRest) {
  HRESULT status = -1;
  EXPECT_EQ(listing({'<', '&', '>', 0x00, 0x7f, 'z'}, 6, &status),
            "{/* size: 6 bytes */\n /*       0 */ 0x3c, 0x26, 0x3e, 0x00, 0x7f, 0x7a " + blanks(10) +
                " /*&lt;&amp;&gt;..z*/\n};\n");
}

// Through emitPropertyValue, with a null dictionary, the stream is listed in slot mode; in the
// collecting pass nothing is written.
TEST_F(ValuePrinters, RendererListsStreamsOutsideTheCollectingPassOnly) {
  auto type = fakeStreamType(lettersFromA(1), 1);
  const std::string expected = "{/* size: 1 bytes */\n /*       0 */ 0x41 " + blanks(15) + " /*A*/\n};\n";
  WalkMode = kWalkSlot;
  EXPECT_EQ(captureDocument([&](FILE* f) { EXPECT_EQ(emitPropertyValue(fakeValueOf(type), nullptr, true, 0, f), 0); }),
            expected);
  InCollectingPass = true;
  EXPECT_EQ(captureDocument([&](FILE* f) { emitPropertyValue(fakeValueOf(type), nullptr, true, 0, f); }), "");
}

}  // namespace
