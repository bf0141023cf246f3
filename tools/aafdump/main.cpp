// aafdump FILE: prints the canonical JSON dump of an AAF file on standard
// output. On any failure it prints nothing there, names the failing call
// and its status on standard error, and exits with 1 (2 for bad usage).
#include <stdlib.h>

#include <cstdio>
#include <new>
#include <string>

#include "DumpError.h"
#include "FileDump.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: aafdump FILE\n");
    return 2;
  }
  const char* path = argv[1];
  std::string text;
  try {
    text = dumpAafFile(path);
  } catch (const DumpError& error) {
    std::fprintf(stderr, "aafdump: %s: %s\n", path, error.what());
    return 1;
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "aafdump: %s: out of memory while dumping\n", path);
    return 1;
  }
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "aafdump: %s: writing the dump to standard output failed\n", path);
    return 1;
  }
  return 0;
}
