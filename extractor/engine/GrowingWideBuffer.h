// A UTF-16 text buffer that grows to hold any text whole. It starts with
// room for 1024 units (terminator included) and keeps its text terminated.
#pragma once

#include <cstddef>
#include <vector>

class GrowingWideBuffer {
 public:
  static constexpr size_t kInitialUnits = 1024;

  // Makes room for kInitialUnits units and empties the text.
  void allocate();
  // Frees the room; the text reads as empty afterwards.
  void release();

  // The text; an empty text while nothing is allocated.
  const unsigned short* text() const;
  // Room for capacity() units, for writers that fill the buffer themselves.
  unsigned short* data();
  size_t capacity() const;
  // Grows the room to at least units (terminator included), keeping the text.
  unsigned short* reserve(size_t units);

  // Replaces the text with a whole copy of text (which may be this buffer's
  // own text).
  void assign(const unsigned short* text);
  // Replaces the text with narrow text converted with the thread code page.
  void assignAnsi(const char* text);
  void clear();

 private:
  std::vector<unsigned short> units_;
};
