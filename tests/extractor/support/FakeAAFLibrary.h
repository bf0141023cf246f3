// The counters of the stand-in AAF library (fake/FakeAAFLibrary.cpp), read
// from the copy that the loader has loaded.
#pragma once

#include <string>

// Files closed so far; -1 when the library at path is not loaded.
int fakeClosedFiles(const std::string& path);
// Files not yet released; -1 when the library at path is not loaded.
int fakeLiveFiles(const std::string& path);
