/*
 * Decodes little-endian UTF-16 byte pairs into u16 strings, either one text or a list of
 * zero-terminated texts.
 */
#include "StoredText.h"

namespace aafstored {

std::u16string decodeText(const aafUInt8* bytes, std::size_t size) {
  std::u16string text;
  // A trailing odd byte is ignored, since each unit needs both bytes.
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    char16_t unit = static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    if (unit == 0) break;
    text += unit;
  }
  return text;
}

std::vector<std::u16string> decodeTextList(const aafUInt8* bytes, std::size_t size) {
  std::vector<std::u16string> texts;
  std::u16string current;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    char16_t unit = static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    // Adjacent zeros give empty texts: units a, 0, 0 give the list "a", "".
    if (unit == 0) {
      texts.push_back(std::move(current));
      current.clear();
    } else {
      current += unit;
    }
  }
  return texts;
}

}  // namespace aafstored
