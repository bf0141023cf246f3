/*
 * Writes the text and a line feed to standard error and flushes them at once.
 */
#include "message_box.h"

#include <cstdio>

namespace platform {

void messageBox(const char* text) {
  std::fputs(text, stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace platform
