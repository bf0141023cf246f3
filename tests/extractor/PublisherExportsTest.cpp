// libLumasetPublisher.so as a host sees it: it loads, exports exactly the
// public interface, answers through it, and unloads.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// Runs nm on the library's dynamic symbol table, demangled and limited to defined symbols, and
// keeps the text after each line's second space; it returns an empty set if the pipe cannot be
// started.
std::set<std::string> exportedSymbols(const std::string& library) {
  std::string command = "nm -DC --defined-only '" + library + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::set<std::string> symbols;
  if (!pipe) return symbols;
  std::string text;
  char buffer[4096];
  // Reads until fread returns zero, so the whole output is collected before pclose.
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
  pclose(pipe);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // "address type name"
    std::string::size_type nameStart = line.find(' ', line.find(' ') + 1);
    if (nameStart != std::string::npos) symbols.insert(line.substr(nameStart + 1));
  }
  return symbols;
}

}  // namespace

// The whole set is compared, so one extra export or one missing export fails the test, including
// the class's typeinfo and vtable entries.
TEST(PublisherLibrary, ExportsOnlyThePublicInterface) {
  const std::set<std::string> expected = {
      "AAFExtractorContext::AAFExtractorContext()",
      "AAFExtractorContext::AAFExtractorContext(AAFExtractorContext const&)",
      "AAFExtractorContext::~AAFExtractorContext()",
      "AAFExtractorContext::operator=(AAFExtractorContext const&)",
      "AAFExtractorContext::setbVerboseLog()",
      "AAFExtractorContext::getbVerboseLog()",
      "AAFExtractorContext::setLog(char*)",
      "AAFExtractorContext::getLog()",
      "AAFExtractorContext::setbExtractAll()",
      "AAFExtractorContext::getbExtractAll()",
      "AAFExtractorContext::setpcTrack(char*)",
      "AAFExtractorContext::getpcTrack()",
      "AAFExtractorContext::setEnhancementExtraction(char*, char*)",
      "AAFExtractorContext::getpcEnhancementType()",
      "AAFExtractorContext::getpcEnhancementSubType()",
      "AAFExtractorContext::setbMetaExtraction()",
      "AAFExtractorContext::getbMetaExtraction()",
      "AAFExtractorContext::ExtractAAFtoXML(unsigned short*, unsigned short*, AAFExtractorContext)",
      "AAFExtractorContext::ExtractAAFtoXML(char*, char*, AAFExtractorContext)",
      "isAAFFile(unsigned short*)",
      "isAAFFile(char*)",
      "typeinfo for AAFExtractorContext",
      "typeinfo name for AAFExtractorContext",
      "vtable for AAFExtractorContext",
  };
  EXPECT_EQ(exportedSymbols(LUMASET_PUBLISHER_LIBRARY), expected);
}

TEST(PublisherLibrary, LoadsAnswersAndUnloads) {
  // Two rounds check that the library loads and answers again after dlclose.
  for (int round = 0; round < 2; ++round) {
    void* library = dlopen(LUMASET_PUBLISHER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using NarrowIsAAFFile = long (*)(char*);
    // The narrow isAAFFile is looked up by its mangled name, because dlsym matches names and not
    // C++ signatures.
    auto check = reinterpret_cast<NarrowIsAAFFile>(dlsym(library, "_Z9isAAFFilePc"));
    ASSERT_NE(check, nullptr);
    char missing[] = "/no/such/file.aaf";
    // libaafcoapi.so sits beside the publisher and is found there.
    EXPECT_EQ(static_cast<uint32_t>(check(missing)), 0x80120021u);
    EXPECT_EQ(dlclose(library), 0);
  }
}
