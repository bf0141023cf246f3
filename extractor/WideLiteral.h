// A UTF-16 text fixed at compile time, stored in 16-bit units:
//   static constexpr WideLiteral kName(u"text");  ... kName.units
#pragma once

#include <cstddef>

template <size_t N>
struct WideLiteral {
  unsigned short units[N];
  constexpr WideLiteral(const char16_t (&text)[N]) : units() {
    for (size_t i = 0; i < N; ++i) units[i] = static_cast<unsigned short>(text[i]);
  }
};
