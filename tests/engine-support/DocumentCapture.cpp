/*
 * Turns the UTF-16LE bytes an engine writer produced into UTF-8 for comparison. An odd byte count,
 * or text that does not survive a round trip, is reported to the running test.
 */
#include "DocumentCapture.h"

#include <gtest/gtest.h>

#include "platform/CodePage.h"

std::string decodeDocumentBytes(const std::string& bytes) {
  if (bytes.size() % 2 != 0) ADD_FAILURE() << "odd number of bytes in the document";
  WideText units;
  // Each pair is read low byte first, and a trailing odd byte is dropped. Example: the bytes 0x41
  // 0x00 give the unit 0x0041.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units.push_back(static_cast<unsigned short>(static_cast<unsigned char>(bytes[i]) |
                                                (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  std::string text = utf16ToUtf8(units.data(), units.size());
  // Encoding the decoded text again must give back the same units, so any input the conversion
  // cannot reproduce fails the test.
  if (utf8ToUtf16(text.data(), text.size()) != units) ADD_FAILURE() << "the document is not UTF-16 text";
  return text;
}
