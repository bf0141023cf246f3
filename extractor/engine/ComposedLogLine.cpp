/*
 * Composes before, path and after into the shared LogLineBuffer, cutting each piece to fit, and
 * logs the result; releaseLogLineBuffer frees the buffer once logging is done.
 */
#include "ComposedLogLine.h"

#include <vector>

#include "ExtractionState.h"
#include "TavroAppLog.h"
#include "WideLiteral.h"

namespace {

constexpr WideLiteral kTextFormat(u"%s");

// Appends as much of piece as LogLineBuffer still has room for.
void appendCut(size_t& length, const WideText& piece) {
  // Stops one unit short of the buffer's size, leaving room for the terminator written next.
  for (size_t i = 0; i < piece.size() && length + 1 < LogLineBuffer.size(); ++i) LogLineBuffer[length++] = piece[i];
  LogLineBuffer[length] = 0;
}

}  // namespace

void logWithPath(const char* before, const WideText& path, const char* after) {
  size_t length = 0;
  appendCut(length, wideFromAnsi(before));
  appendCut(length, path);
  appendCut(length, wideFromAnsi(after));
  gAppLog.logMessageW("log", kTextFormat.units, LogLineBuffer.data());
}

void releaseLogLineBuffer() { std::vector<unsigned short>().swap(LogLineBuffer); }
