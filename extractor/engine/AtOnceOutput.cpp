/*
 * printWide and writeIndent run only when InCollectingPass is false. The narrow text is expanded
 * first and then passed through "%s", so any percent signs it contains are not read as directives
 * again.
 */
#include "AtOnceOutput.h"

#include <cstdarg>
#include <string>

#include "DocumentOutput.h"
#include "ExtractionState.h"
#include "NarrowFormat.h"

void printAtOnce(FILE* file, const char* format, ...) {
  if (InCollectingPass) return;
  va_list arguments;
  va_start(arguments, format);
  const std::string text = formatNarrowList(format, arguments);
  va_end(arguments);
  printWide(file, "%s", text.c_str());
}

void indentAtOnce(int level, FILE* file) {
  if (!InCollectingPass) writeIndent(level, file);
}
