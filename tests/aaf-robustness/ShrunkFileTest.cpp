// A file that shrinks while it is open (another program truncates it, or
// an extraction writes its output over its input): reading what was not
// read yet ends with a status, never a crash, and opening it again reads
// the file as it now is. The reader may still serve what it read just
// before, so the file holds more objects than one read takes in.
#include <gtest/gtest.h>
#include <unistd.h>

#include "AAFSmartPointer.h"
#include "FileDump.h"
#include "FreshFile.h"
#include "HostileFiles.h"
#include "JsonWriter.h"
#include "Utf16Text.h"

namespace robustness {
namespace {

using namespace builtin;

TEST(ShrunkFile, ReadingAfterTheFileShrankEndsWithAStatus) {
  MiniObject sequence(kSequence);
  std::vector<MiniObject> components(5000, MiniObject(kPulldown));
  sequence.strongVector(kPidSequenceComponents, "Components-1001", std::move(components));
  const Bytes bytes = withContent(std::move(sequence));
  const std::string path = testing::TempDir() + "aaf-robustness-shrunk.aaf";
  ASSERT_TRUE(writeFreshFile(path, bytes.data(), bytes.size()));

  IAAFSmartPointer<IAAFFile> file;
  ASSERT_EQ(AAFFileOpenExistingRead(utf8ToUtf16(path).c_str(), 0, &file), AAFRESULT_SUCCESS);
  IAAFSmartPointer<IAAFHeader> header;
  ASSERT_EQ(file->GetHeader(&header), AAFRESULT_SUCCESS);
  ASSERT_EQ(::truncate(path.c_str(), 512), 0);

  HRESULT status = AAFRESULT_SUCCESS;
  try {
    DiscardingSink sink;
    JsonWriter out(sink);
    dumpDocument(header, out);
  } catch (const DumpError& error) {
    status = error.status();
  }
  EXPECT_TRUE(AAFRESULT_FAILED(status)) << statusHex(status);
  EXPECT_STATUS(readWholeFile(path), AAFRESULT_OPEN_FAILURE);
  ::unlink(path.c_str());
}

}  // namespace
}  // namespace robustness
