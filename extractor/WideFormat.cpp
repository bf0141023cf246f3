/*
 * The format is walked unit by unit: plain units are copied, and each '%' is parsed into a
 * Directive of flags, width, precision, length modifier and letter. Integer conversions rebuild a
 * narrow printf format from the Directive and widen the ASCII text that snprintf produces. '%s'
 * and '%c' work directly on UTF-16 units with blank padding. Arguments are taken from a va_copy of
 * the caller's list, in the order the directives use them.
 */
#include "WideFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

bool isFlag(unsigned short unit) {
  return unit == '-' || unit == '+' || unit == ' ' || unit == '#' || unit == '0';
}

bool isDigit(unsigned short unit) { return unit >= '0' && unit <= '9'; }

// One conversion of the format (flags, width, precision, length, letter).
struct Directive {
  std::string flags;
  int width = -1;
  int precision = -1;
  std::string length;
  unsigned short conversion = 0;
};

void appendAscii(WideText& out, const char* text) {
  for (; *text; ++text) out.push_back(static_cast<unsigned char>(*text));
}

int readNumber(const unsigned short*& p) {
  int value = 0;
  while (isDigit(*p)) value = value * 10 + (*p++ - '0');
  return value;
}

// The narrow printf format of an integer directive.
std::string narrowFormat(const Directive& directive) {
  // For example, flags "-", width 5, precision 2, length "l" and letter 'd' give "%-5.2ld".
  std::string format = "%" + directive.flags;
  if (directive.width >= 0) format += std::to_string(directive.width);
  if (directive.precision >= 0) format += "." + std::to_string(directive.precision);
  return format + directive.length + static_cast<char>(directive.conversion);
}

template <typename T>
void appendFormatted(WideText& out, const Directive& directive, T value) {
  std::string format = narrowFormat(directive);
  // The text is measured first with a null buffer, then written into a buffer one unit longer for
  // the terminator snprintf adds; resize then drops that terminator.
  int length = std::snprintf(nullptr, 0, format.c_str(), value);
  if (length < 0) return;
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(&text[0], text.size(), format.c_str(), value);
  text.resize(static_cast<size_t>(length));
  appendAscii(out, text.c_str());
}

void appendSigned(WideText& out, const Directive& directive, va_list& arguments) {
  const std::string& l = directive.length;
  // The length modifier chooses the C type taken from the list; "h", "hh" and no modifier read
  // int, the promoted type, and the "h" kept in the narrow format narrows the printed value.
  if (l == "ll") return appendFormatted(out, directive, va_arg(arguments, long long));
  if (l == "l") return appendFormatted(out, directive, va_arg(arguments, long));
  if (l == "j") return appendFormatted(out, directive, va_arg(arguments, intmax_t));
  if (l == "z" || l == "t") return appendFormatted(out, directive, va_arg(arguments, ptrdiff_t));
  appendFormatted(out, directive, va_arg(arguments, int));
}

void appendUnsigned(WideText& out, const Directive& directive, va_list& arguments) {
  const std::string& l = directive.length;
  if (l == "ll") return appendFormatted(out, directive, va_arg(arguments, unsigned long long));
  if (l == "l") return appendFormatted(out, directive, va_arg(arguments, unsigned long));
  if (l == "j") return appendFormatted(out, directive, va_arg(arguments, uintmax_t));
  if (l == "z" || l == "t") return appendFormatted(out, directive, va_arg(arguments, size_t));
  appendFormatted(out, directive, va_arg(arguments, unsigned int));
}

// A run of units, padded with blanks to the directive's width.
void appendPadded(WideText& out, const Directive& directive, const unsigned short* units, size_t count) {
  size_t width = directive.width > 0 ? static_cast<size_t>(directive.width) : 0;
  size_t padding = width > count ? width - count : 0;
  // The '0' flag has no effect here: text and characters are padded only with blanks.
  bool leftAligned = directive.flags.find('-') != std::string::npos;
  if (!leftAligned) out.append(padding, ' ');
  out.append(units, count);
  if (leftAligned) out.append(padding, ' ');
}

void appendText(WideText& out, const Directive& directive, const unsigned short* text) {
  static const unsigned short kNull[] = {'(', 'n', 'u', 'l', 'l', ')', 0};
  if (!text) text = kNull;
  size_t count = 0;
  while (text[count] != 0 && (directive.precision < 0 || count < static_cast<size_t>(directive.precision))) ++count;
  appendPadded(out, directive, text, count);
}

}  // namespace

WideText formatWide(const unsigned short* format, va_list arguments) {
  WideText out;
  va_list remaining;
  va_copy(remaining, arguments);
  const unsigned short* p = format;
  while (*p) {
    if (*p != '%') {
      out.push_back(*p++);
      continue;
    }
    const unsigned short* start = p++;
    if (*p == '%') {
      out.push_back('%');
      ++p;
      continue;
    }
    Directive directive;
    while (isFlag(*p)) directive.flags.push_back(static_cast<char>(*p++));
    if (*p == '*') {
      directive.width = va_arg(remaining, int);
      // A negative '*' width means left alignment, as in printf: -6 becomes the flag '-' with
      // width 6.
      if (directive.width < 0) {
        directive.flags.push_back('-');
        directive.width = -directive.width;
      }
      ++p;
    } else if (isDigit(*p)) {
      directive.width = readNumber(p);
    }
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        // A negative '*' precision stays negative, which both appendText and narrowFormat treat as
        // no precision.
        directive.precision = va_arg(remaining, int);
        ++p;
      } else {
        directive.precision = readNumber(p);
      }
    }
    while (*p == 'h' || *p == 'l' || *p == 'j' || *p == 'z' || *p == 't') {
      directive.length.push_back(static_cast<char>(*p++));
    }
    directive.conversion = *p;
    switch (directive.conversion) {
      case 'd':
      case 'i':
        appendSigned(out, directive, remaining);
        break;
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        appendUnsigned(out, directive, remaining);
        break;
      case 'c': {
        // The unit is read as int, the promoted type of a 16-bit argument, and then cut to 16
        // bits.
        unsigned short unit = static_cast<unsigned short>(va_arg(remaining, int));
        appendPadded(out, directive, &unit, 1);
        break;
      }
      case 's':
        appendText(out, directive, va_arg(remaining, const unsigned short*));
        break;
      default:
        // Not a conversion this formatter knows: the text stands as it is.
        out.append(start, static_cast<size_t>(p - start) + (*p ? 1 : 0));
        break;
    }
    // This steps past the letter but never past a terminator, so the loop ends there.
    if (*p) ++p;
  }
  va_end(remaining);
  return out;
}
