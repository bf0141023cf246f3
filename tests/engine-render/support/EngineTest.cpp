/*
 * Reads the engine's ValueBuffer back as a narrow string, so tests can compare it with plain text.
 */
#include "EngineTest.h"

std::string valueBufferText() { return ansiFromWide(ValueBuffer.text()); }
