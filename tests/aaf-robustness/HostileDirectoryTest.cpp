// Directory trees that strain the reading of the compound-file directory: a
// storage whose children form one long sibling chain (a legal, if
// unbalanced, tree) is read whole on the caller's own stack, and its
// children are all found by name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "AAFResult.h"
#include "CompoundFile.h"
#include "FreshFile.h"
#include "HostileFiles.h"
#include "WideDirectory.h"

namespace robustness {
namespace {

using aafcfb::disk::kStreamEntry;

// 100,000 links overflow the 8 MiB stack of a program's main thread in a
// reader that recurses once per link.
constexpr std::uint32_t kChainLength = 100000;

TEST(DirectoryTree, ALongSiblingChainIsReadWhole) {
  const std::string path = testing::TempDir() + "aaf-robustness-sibling-chain.aaf";
  const Bytes bytes = rootWithSiblingChain(kChainLength, kStreamEntry);
  ASSERT_TRUE(writeFreshFile(path, bytes.data(), bytes.size()));
  std::unique_ptr<aafcfb::CompoundFile> file;
  EXPECT_EQ(aafcfb::openCompoundFile(path, file), AAFRESULT_SUCCESS);
  ::unlink(path.c_str());
  ASSERT_TRUE(file);
  for (std::uint32_t i = 1; i <= kChainLength; ++i) ASSERT_TRUE(file->root().hasStream(childName(i))) << i;
}

TEST(DirectoryTree, ALongSiblingChainWithoutObjectsEndsWithAStatus) {
  // The directory is read; the root then has no properties.
  EXPECT_STATUS(readBytes(rootWithSiblingChain(kChainLength, kStreamEntry)), AAFRESULT_BADHEAD);
}

}  // namespace
}  // namespace robustness
