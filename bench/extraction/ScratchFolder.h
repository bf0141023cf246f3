// A temporary folder for the documents the benchmarks write, removed with
// everything in it when the program ends.
#pragma once

#include <string>

// The folder's path, made on first use. Throws std::filesystem::filesystem_error.
const std::string& scratchFolder();
