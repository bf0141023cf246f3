#pragma once
// Stands in for MessageBoxA with no owner window, the default caption and an
// OK button: the text, followed by a line feed, goes to standard error, and
// the "box" is closed at once.

namespace platform {

void messageBox(const char* text);

}  // namespace platform
