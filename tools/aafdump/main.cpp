// aafdump FILE: prints the canonical JSON dump of an AAF file on standard
// output, as it walks the file. On any failure it names the failing call and
// its status on standard error and exits with 1 (2 for bad usage); standard
// output then holds no whole document (see StandardOutput.h).
#include <stdlib.h>

#include <cstdio>
#include <new>

#include "DumpError.h"
#include "FileDump.h"
#include "StandardOutput.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: aafdump FILE\n");
    return 2;
  }
  const char* path = argv[1];
  StandardOutputSink output;
  try {
    dumpAafFile(path, output);
  } catch (const DumpError& error) {
    output.retract();
    std::fprintf(stderr, "aafdump: %s: %s\n", path, error.what());
    return 1;
  } catch (const std::bad_alloc&) {
    output.retract();
    std::fprintf(stderr, "aafdump: %s: out of memory while dumping\n", path);
    return 1;
  }
  if (output.failed()) {
    output.retract();
    std::fprintf(stderr, "aafdump: %s: writing the dump to standard output failed\n", path);
    return 1;
  }
  return 0;
}
