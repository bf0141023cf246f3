// Descriptions of large metadata compositions for benchmarks: one
// composition with a timecode track, `tracks` metadata tracks holding
// `clips` attributed clips in turn (each clip refers to a master mob in
// turn; master mobs carry user comments and attributes), and `markers`
// attributed markers in turn on one event track per metadata track.
#pragma once

#include <string_view>

#include "JsonValue.h"

namespace aafwriter {

struct GenerateSettings {
  std::int64_t tracks = 1;
  std::int64_t clips = 10;
  std::int64_t masterMobs = -1;  // -1: one per clip
  std::int64_t markers = 0;
};

// Parses "tracks=N,clips=N,mastermobs=N,markers=N" (any subset, any order).
// Throws ComposeError on an unknown name or a bad number.
GenerateSettings parseGenerateSettings(std::string_view text);

JsonValue generateDescription(const GenerateSettings& settings);

}  // namespace aafwriter
