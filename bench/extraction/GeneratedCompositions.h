// The benchmarks' inputs: compositions written by the generator of
// aafcompose, kept in the build folder between runs.
#pragma once

#include <cstdint>
#include <string>

// A composition with `clips` attributed clips on four metadata tracks, each
// clip with its own master mob, 2,000 markers and a timecode track. Written
// on first use, or taken from the cache when the file there is newer than
// the writer library. Throws aafwriter::ComposeError or
// std::filesystem::filesystem_error.
const std::string& generatedComposition(std::int64_t clips);

// A composition with one clip: opening it makes the next open of a large
// file a first one.
const std::string& smallComposition();
