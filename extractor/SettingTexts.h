// The string buffers of the settings. A setter's copy belongs to no context:
// copies of a context share it and it stays valid for the life of the
// process, so every copy is kept here and never released.
#pragma once

// A new copy of text that lives as long as the process; null for null.
char* keepSettingText(const char* text);
