// Paths for the files tests write and the descriptions they read.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "JsonValue.h"

// A file name in the test's temporary folder, removed when the test ends.
// The process id keeps tests that run side by side apart.
class TempFile {
 public:
  explicit TempFile(const std::string& name)
      : path_(::testing::TempDir() + "aafcompose_" + std::to_string(getpid()) + "_" + name) {}
  ~TempFile() { std::remove(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A description from tests/aafcompose/descriptions.
inline aafwriter::JsonValue description(const std::string& name) {
  std::ifstream in(std::string(DESCRIPTIONS_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return aafwriter::parseJson(text.str());
}
