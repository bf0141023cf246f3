/*
 * Builds and parses the JSON values that the writer's descriptions use. Parser walks a UTF-8 text
 * with a single cursor, pos_, by recursive descent. parseValue looks at the first non-space
 * character and hands off to parseObject, parseArray, parseString or parseInteger; objects and
 * arrays call back into parseValue with the depth one higher. Every error goes through fail, which
 * throws ComposeError with the line and column of the cursor. parseJson parses one document and
 * refuses anything but spaces after it.
 */
#include "JsonValue.h"

#include <limits>

#include "ComposeError.h"
#include "Utf.h"

namespace aafwriter {

// Scans members in order and returns the first equal key. parseObject refuses duplicates, so a
// parsed object never has a second match.
const JsonValue* JsonValue::find(std::u16string_view key) const {
  if (!isObject()) return nullptr;
  for (const JsonMember& member : members())
    if (member.key == key) return &member.value;
  return nullptr;
}

// std::get throws std::bad_variant_access unless this holds an array. The returned reference
// points into the vector, so it stays valid only until the next push on the same array.
JsonValue& JsonValue::push(JsonValue value) {
  Array& array = std::get<Array>(value_);
  array.push_back(std::move(value));
  return array.back();
}

// Appends without looking for an existing key; parseObject checks for duplicates before calling
// this. Like push, it throws unless this is an object, and the reference lasts only until the next
// append.
JsonValue& JsonValue::set(std::u16string key, JsonValue value) {
  Object& object = std::get<Object>(value_);
  object.push_back(JsonMember{std::move(key), std::move(value)});
  return object.back().value;
}

namespace {

// Descriptions nest objects a few levels per AAF object; this bounds the
// recursion for a hostile or broken text.
constexpr int kMaxDepth = 512;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  JsonValue document() {
    JsonValue value = parseValue(0);
    skipSpace();
    if (pos_ != text_.size()) fail("text after the JSON value");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    throw ComposeError("JSON line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what);
  }

  void skipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }

  bool consume(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void expect(char c) {
    if (!consume(c)) fail(std::string("expected '") + c + "'");
  }

  // Unlike consume, this does not skip spaces first, because parseValue already has. It matches
  // only a prefix, so whatever follows the word is judged by the next token check.
  bool consumeWord(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  JsonValue parseValue(int depth) {
    // The top value is depth 0 and each object or array level adds one, so values nested to depth
    // 512 are accepted and depth 513 is refused.
    if (depth > kMaxDepth) fail("nested too deeply");
    skipSpace();
    if (pos_ >= text_.size()) fail("unexpected end of text");
    const char c = text_[pos_];
    if (c == '{') return parseObject(depth);
    if (c == '[') return parseArray(depth);
    if (c == '"') return JsonValue(parseString());
    if (c == '-' || (c >= '0' && c <= '9')) return JsonValue(parseInteger());
    if (consumeWord("true")) return JsonValue(true);
    if (consumeWord("false")) return JsonValue(false);
    if (consumeWord("null")) return JsonValue();
    // fail never returns, so no value is needed after it.
    fail("unexpected character");
  }

  JsonValue parseObject(int depth) {
    JsonValue object = JsonValue::object();
    expect('{');
    if (consume('}')) return object;
    do {
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_] != '"') fail("expected a member name");
      std::u16string key = parseString();
      // Duplicate keys are refused here, so find and set can rely on unique names. The key is
      // converted back to UTF-8 only to name it in the message.
      if (object.find(key)) fail("duplicate member \"" + utf8FromUtf16(key) + "\"");
      expect(':');
      object.set(std::move(key), parseValue(depth + 1));
    } while (consume(','));
    expect('}');
    return object;
  }

  JsonValue parseArray(int depth) {
    JsonValue array = JsonValue::array();
    expect('[');
    if (consume(']')) return array;
    do {
      array.push(parseValue(depth + 1));
    } while (consume(','));
    expect(']');
    return array;
  }

  std::int64_t parseInteger() {
    const bool negative = text_[pos_] == '-';
    if (negative) ++pos_;
    if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '9') fail("expected a digit");
    if (text_[pos_] == '0' && pos_ + 1 < text_.size() && text_[pos_ + 1] >= '0' && text_[pos_ + 1] <= '9')
      fail("leading zero in a number");
    // Accumulate the magnitude as unsigned so that the smallest int64 fits.
    std::uint64_t magnitude = 0;
    // The negative limit is one larger, because the smallest int64 has no positive counterpart.
    const std::uint64_t limit = negative ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                                         : std::uint64_t(std::numeric_limits<std::int64_t>::max());
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      const unsigned digit = unsigned(text_[pos_] - '0');
      // Checking before multiplying keeps magnitude*10+digit within limit. For
      // "9223372036854775808", the final 8 compares a magnitude of 922337203685477580 with
      // (limit-8)/10 = 922337203685477579 and fails. "-9223372036854775808" has a limit one
      // larger, so it passes and yields the smallest int64.
      if (magnitude > (limit - digit) / 10) fail("number out of the 64-bit range");
      magnitude = magnitude * 10 + digit;
      ++pos_;
    }
    // A fraction or exponent gets its own message here. Without this check, it would surface later
    // as unexpected text after the number.
    if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E'))
      fail("only integers are allowed");
    // Negating in unsigned arithmetic turns 2^63 into itself, which the conversion maps to the
    // smallest int64 without any signed overflow.
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  }

  unsigned hex4() {
    if (pos_ + 4 > text_.size()) fail("short \\u escape");
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= unsigned(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= unsigned(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= unsigned(c - 'A' + 10);
      else
        fail("bad hex digit in \\u escape");
    }
    return v;
  }

  // A string token; the UTF-8 between escapes is decoded strictly, and
  // \u escapes are kept as given, so "\ud800" stays an unpaired surrogate.
  std::u16string parseString() {
    ++pos_;  // opening quote
    std::u16string out;
    std::size_t runStart = pos_;
    // The raw bytes since the last escape are decoded as one UTF-8 run. When this runs, the cursor
    // sits on the closing quote or the backslash, so a malformed-UTF-8 error reports the end of
    // the run, not the bad byte.
    auto flushRun = [&] {
      if (pos_ > runStart) {
        try {
          out += utf16FromUtf8(text_.substr(runStart, pos_ - runStart));
        } catch (const ComposeError&) {
          fail("malformed UTF-8 in a string");
        }
      }
    };
    while (true) {
      if (pos_ >= text_.size()) fail("unterminated string");
      const unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        flushRun();
        ++pos_;
        return out;
      }
      // Raw bytes below 0x20 must be escaped. Bytes 0x80 and above pass here and are checked later
      // by the UTF-8 decode of the run.
      if (c < 0x20) fail("control character in a string");
      if (c != '\\') {
        ++pos_;
        continue;
      }
      flushRun();
      ++pos_;
      if (pos_ >= text_.size()) fail("unterminated string");
      const char e = text_[pos_++];
      switch (e) {
        case '"':
          out.push_back(u'"');
          break;
        case '\\':
          out.push_back(u'\\');
          break;
        case '/':
          out.push_back(u'/');
          break;
        case 'b':
          out.push_back(u'\b');
          break;
        case 'f':
          out.push_back(u'\f');
          break;
        case 'n':
          out.push_back(u'\n');
          break;
        case 'r':
          out.push_back(u'\r');
          break;
        case 't':
          out.push_back(u'\t');
          break;
        case 'u':
          out.push_back(static_cast<char16_t>(hex4()));
          break;
        default:
          fail("unknown escape");
      }
      // The next raw run starts just after the escape.
      runStart = pos_;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

JsonValue parseJson(std::string_view text) { return Parser(text).document(); }

}  // namespace aafwriter
