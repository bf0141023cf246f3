// The AAF files of the shared folder. A test that needs one skips with a
// message when the folder is absent.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "TestFiles.h"

inline std::string sharedFile(const std::string& relative) { return std::string(LUMASET_SHARED_DIR) + "/" + relative; }

#define REQUIRE_SHARED_FILE(relative)                                                       \
  do {                                                                                      \
    if (!fileExists(sharedFile(relative))) GTEST_SKIP() << "no shared file " << (relative); \
  } while (0)
