// Reading storages and streams of an opened file: children by name, class
// ids, streams whole and at offsets, in sectors and in the mini stream.
#include <gtest/gtest.h>

#include "AAFResult.h"
#include "CompoundFile.h"
#include "FixtureFile.h"
#include "TestFiles.h"

namespace aafcfb::test {
namespace {

class StorageRead : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  void SetUp() override {
    FixtureFile fixture = FixtureFile::write(GetParam());
    file_ = std::make_unique<TempFile>(fixture.bytes());
    ASSERT_EQ(openCompoundFile(file_->path(), opened_), AAFRESULT_SUCCESS);
  }
  const Storage& root() const { return opened_->root(); }

  std::vector<std::uint8_t> readAt(const std::string& stream, aafUInt64 offset, aafUInt32 count) const {
    std::vector<std::uint8_t> out(count);
    aafUInt32 read = 0;
    EXPECT_EQ(root().readStreamAt(stream, offset, count, out.data(), read), AAFRESULT_SUCCESS);
    out.resize(read);
    return out;
  }

  std::unique_ptr<TempFile> file_;
  std::unique_ptr<CompoundFile> opened_;
};

std::vector<std::uint8_t> slice(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t count) {
  return std::vector<std::uint8_t>(bytes.begin() + offset, bytes.begin() + offset + count);
}

TEST_P(StorageRead, ChildStoragesByName) {
  const aafUID_t rootClass = {0xb3b398a5, 0x1c90, 0x11d4, {0x80, 0x53, 0x08, 0x00, 0x36, 0x21, 0x08, 0x04}};
  const aafUID_t childClass = {0x01020304, 0x0506, 0x0708, {0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10}};
  EXPECT_EQ(root().clsid(), rootClass);
  const Storage* child = root().storage("child");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->clsid(), childClass);
  EXPECT_EQ(root().storage("child"), child) << "a storage is created once";
  EXPECT_EQ(root().storage("missing"), nullptr);
  EXPECT_EQ(root().storage("small"), nullptr) << "a stream is no storage";
  EXPECT_TRUE(child->hasStream("inner"));
  EXPECT_FALSE(root().hasStream("child")) << "a storage is no stream";
  EXPECT_FALSE(root().hasStream("missing"));
}

TEST_P(StorageRead, WholeStreams) {
  const Storage& child = *root().storage("child");
  const std::vector<std::pair<const Storage*, std::pair<std::string, std::vector<std::uint8_t>>>> streams = {
      {&root(), {"small", smallContent()}},
      {&root(), {"big", bigContent(kBigStreamBytes)}},
      {&child, {"inner", innerContent()}},
      {&child, {"tiny", tinyContent()}},
  };
  for (const auto& [storage, stream] : streams) {
    const auto& [name, content] = stream;
    aafUInt64 size = 0;
    EXPECT_EQ(storage->streamSize(name, size), AAFRESULT_SUCCESS) << name;
    EXPECT_EQ(size, content.size()) << name;
    // Twice: reading moves the position, a whole read starts from 0 anyway.
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<std::uint8_t> bytes;
      EXPECT_EQ(storage->readStream(name, bytes), AAFRESULT_SUCCESS) << name;
      EXPECT_TRUE(bytes == content) << name << " pass " << pass;
    }
  }
}

TEST_P(StorageRead, StreamsAtOffsets) {
  const std::vector<std::uint8_t> small = smallContent();
  const std::vector<std::uint8_t> big = bigContent(kBigStreamBytes);
  EXPECT_TRUE(readAt("small", 10, 20) == slice(small, 10, 20));
  EXPECT_TRUE(readAt("big", 4000, 200) == slice(big, 4000, 200)) << "across a sector boundary";
  EXPECT_TRUE(readAt("big", 10, 20) == slice(big, 10, 20)) << "backwards after a later read";
  EXPECT_TRUE(readAt("big", kBigStreamBytes - 5, 20) == slice(big, kBigStreamBytes - 5, 5)) << "fewer at the end";
  EXPECT_TRUE(readAt("small", small.size(), 20).empty()) << "at the end";
  EXPECT_TRUE(readAt("small", 1u << 20, 20).empty()) << "past the end";
  EXPECT_TRUE(readAt("small", 0, 0).empty());
}

TEST_P(StorageRead, MissingStreamsFailToRead) {
  for (const std::string name : {"missing", "child"}) {
    std::vector<std::uint8_t> bytes;
    aafUInt64 size = 0;
    std::uint8_t buffer[4];
    aafUInt32 read = 7;
    EXPECT_EQ(root().readStream(name, bytes), AAFRESULT_READ_FAILURE) << name;
    EXPECT_EQ(root().streamSize(name, size), AAFRESULT_READ_FAILURE) << name;
    EXPECT_EQ(root().readStreamAt(name, 0, sizeof buffer, buffer, read), AAFRESULT_READ_FAILURE) << name;
    EXPECT_EQ(read, 0u) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(SectorSizes, StorageRead, ::testing::Values(512u, 4096u));

using CorpusStreams = SharedFilesTest;

// A stream of a real file, whole and in pieces.
TEST_F(CorpusStreams, PropertiesStreamOfTheRoot) {
  std::unique_ptr<CompoundFile> file;
  ASSERT_EQ(openCompoundFile(sharedDir() + "/aaf-corpus/DR_Empty.aaf", file), AAFRESULT_SUCCESS);
  std::vector<std::uint8_t> whole;
  ASSERT_EQ(file->root().readStream("properties", whole), AAFRESULT_SUCCESS);
  ASSERT_GE(whole.size(), 4u);
  EXPECT_EQ(whole[0], 0x4c) << "little-endian byte order mark";
  std::vector<std::uint8_t> tail(whole.size());
  aafUInt32 read = 0;
  ASSERT_EQ(file->root().readStreamAt("properties", 2, aafUInt32(whole.size()), tail.data(), read), AAFRESULT_SUCCESS);
  ASSERT_EQ(read, whole.size() - 2);
  EXPECT_TRUE(std::equal(whole.begin() + 2, whole.end(), tail.begin()));
}

}  // namespace
}  // namespace aafcfb::test
