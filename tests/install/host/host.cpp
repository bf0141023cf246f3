// A host program of the installed publisher: asks isAAFFile about an AAF
// file and another file, then extracts the AAF file (every enhancement) into
// a document, and prints what each call answered.
//   lumaset-host AAF_FILE OTHER_FILE OUT.xml LOG
#include <cstdint>
#include <cstdio>

#include <LumasetPublisher.h>

namespace {

void printStatus(const char* what, char* path) {
  long status = isAAFFile(path);
  std::printf("isAAFFile(%s): 0x%08lx\n", what, static_cast<unsigned long>(static_cast<uint32_t>(status)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s AAF_FILE OTHER_FILE OUT.xml LOG\n", argv[0]);
    return 2;
  }
  printStatus("AAF file", argv[1]);
  printStatus("other file", argv[2]);
  AAFExtractorContext context;
  context.setbExtractAll();
  context.setLog(argv[4]);
  bool extracted = context.ExtractAAFtoXML(argv[3], argv[1], context);
  std::printf("ExtractAAFtoXML: %s\n", extracted ? "true" : "false");
  return 0;
}
