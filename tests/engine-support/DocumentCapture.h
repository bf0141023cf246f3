// The document text a piece of the engine writes: write(FILE*) runs against
// a temporary file, and its UTF-16LE bytes are decoded to UTF-8 for the
// comparison. The decoding is checked to be exact, so comparing the text
// compares the bytes.
#pragma once

#include <cstdio>
#include <string>

#include "DocumentFile.h"

// The UTF-8 text of UTF-16LE bytes; a byte sequence that is not exactly the
// encoding of that text is reported to the running test.
std::string decodeDocumentBytes(const std::string& bytes);

template <class Write>
std::string captureDocument(Write write) {
  return decodeDocumentBytes(writtenBytes(write));
}
