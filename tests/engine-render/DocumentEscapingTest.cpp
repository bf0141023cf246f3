// The characters that XML cannot hold at all, unit by unit at the edges of
// the ranges it can: each becomes U+FFFD, and nothing else changes.
#include <gtest/gtest.h>

#include <string>

#include "DocumentEscaping.h"

namespace {

WideText wide(const std::u16string& text) { return WideText(text.begin(), text.end()); }

TEST(XmlCharactersOnly, ReplacesEachCharacterXmlCannotHold) {
  const struct {
    const char* what;
    std::u16string text;
    std::u16string expected;
  } cases[] = {
      {"controls around tab, line feed and carriage return", u"\u0001\u0008\t\n\u000B\u000C\r\u000E\u001F ",
       u"\uFFFD\uFFFD\t\n\uFFFD\uFFFD\r\uFFFD\uFFFD "},
      {"the last characters of the plane", u"\uFFFC\uFFFD\uFFFE\uFFFF", u"\uFFFC\uFFFD\uFFFD\uFFFD"},
      {"around the surrogates", u"\uD7FF\uE000", u"\uD7FF\uE000"},
      {"a pair, the first and last possible", u"\xD800\xDC00\xDBFF\xDFFF", u"\xD800\xDC00\xDBFF\xDFFF"},
      {"a lone high surrogate before a pair", u"\xD800\xD83D\xDE00", u"\uFFFD\xD83D\xDE00"},
      {"a lone low surrogate after a pair", u"\xD83D\xDE00\xDC00", u"\xD83D\xDE00\uFFFD"},
      {"a high surrogate ending the text", u"a\xDBFF", u"a\uFFFD"},
      {"two low surrogates", u"\xDC00\xDFFF", u"\uFFFD\uFFFD"},
      {"markup, which escaping handles", u"<&>\"'", u"<&>\"'"},
  };
  for (const auto& c : cases) EXPECT_EQ(xmlCharactersOnly(wide(c.text)), wide(c.expected)) << c.what;
}

}  // namespace
