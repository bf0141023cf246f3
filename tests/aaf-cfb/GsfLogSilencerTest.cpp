// libgsf's own messages about a damaged file do not reach standard error.
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gtest/gtest.h>

#include "GsfLogSilencer.h"
#include "TestFiles.h"

namespace aafcfb::test {
namespace {

using GsfLog = SharedFilesTest;

// libgsf alone opens this truncated file and complains while reading it.
TEST_F(GsfLog, LibgsfMessagesAreDropped) {
  silenceGsfLog();
  const std::string path = sharedDir() + "/aaf-corpus/bad/truncated_in_directory.aaf";
  ::testing::internal::CaptureStderr();
  GsfInput* input = gsf_input_mmap_new(path.c_str(), nullptr);
  ASSERT_NE(input, nullptr);
  GsfInfile* root = gsf_infile_msole_new(input, nullptr);
  if (root) {
    for (int i = 0; i < gsf_infile_num_children(root); ++i) {
      if (GsfInput* child = gsf_infile_child_by_index(root, i)) g_object_unref(child);
    }
    g_object_unref(root);
  }
  g_object_unref(input);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace aafcfb::test
