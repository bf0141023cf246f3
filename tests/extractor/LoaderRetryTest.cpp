// The AAF library is loaded on the first AAF call; while it cannot be found
// every call fails with 0x8007007E and the next call tries again. This
// program lives in a folder of its own, where the library appears only when
// the test puts a stand-in there.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ExtractionRun.h"
#include "TestFiles.h"

namespace {

std::string programFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

}  // namespace

TEST(LoaderRetry, CallsFailUntilTheLibraryCanBeFoundAndThenLoadIt) {
  const std::string besideProgram = programFolder() + "/libaafcoapi.so";
  std::filesystem::remove(besideProgram);
  TempFolder folder;
  const std::string logPath = folder.file("log.txt");
  const std::string aafPath = folder.file("not-aaf.aaf");
  const std::string xmlPath = folder.file("out.xml");

  EXPECT_FALSE(runExtraction(xmlPath, aafPath, contextLoggingTo(logPath, true)));
  EXPECT_EQ(readBytes(logPath), "\nExtracting AAF File " + aafPath + " ...\nOpening the AAF file " + aafPath +
                                    " for read...\nAn Error Occured while opening the AAF file " + aafPath +
                                    " for read...\nOther error opening file " + aafPath +
                                    " ...\nReturning status 0x8007007e ...\n");
  EXPECT_FALSE(fileExists(xmlPath));

  WidePathArgument widePath(aafPath);
  EXPECT_EQ(static_cast<uint32_t>(isAAFFile(widePath.get())), 0x8007007Eu);

  std::filesystem::copy_file(FAKE_AAF_LIBRARY, besideProgram);
  EXPECT_EQ(static_cast<uint32_t>(isAAFFile(widePath.get())), 0x8012001Du);
  std::filesystem::remove(besideProgram);
}
