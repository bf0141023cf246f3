// Reading storages and streams of an opened file: children by name, class
// ids, streams whole and at offsets, in sectors and in the mini stream.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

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

// The file shrinks while it is open (another program truncates it): the
// directory read at open still answers, reading a stream fails.
TEST_P(StorageRead, FileShortenedWhileOpen) {
  ASSERT_EQ(::truncate(file_->path().c_str(), GetParam()), 0);
  const Storage& child = *root().storage("child");
  for (const auto& [storage, name] : std::vector<std::pair<const Storage*, std::string>>{
           {&root(), "small"}, {&root(), "big"}, {&child, "inner"}, {&child, "tiny"}}) {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(storage->readStream(name, bytes), AAFRESULT_READ_FAILURE) << name;
    std::uint8_t buffer[8];
    aafUInt32 read = 7;
    EXPECT_EQ(storage->readStreamAt(name, 1, sizeof buffer, buffer, read), AAFRESULT_READ_FAILURE) << name;
    EXPECT_EQ(read, 0u) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(SectorSizes, StorageRead, ::testing::Values(512u, 4096u));

// Children are found by exactly their name, however the format orders
// siblings (shorter names first, then case-blind): names that differ only
// in case, in length, or beyond ASCII each find their own stream.
TEST(ChildNames, EachNameFindsItsOwnStream) {
  const std::vector<std::string> names = {
      "a",   "A",    "b",     "B",     "ab",         "aB",
      "Ab",  "ba",   "z{1}",  "z{10}", "z{2}",       "properties",
      "Properties", "\xc3\xa9" /* e acute */, "\xc3\x89" /* E acute */, "\xe6\x97\xa5\xe6\x9c\xac" /* two CJK */,
      "0123456789012345678901234567890" /* 31 units, the longest */};
  FixtureFile fixture = FixtureFile::withStreamsNamed(names);
  const TempFile file(fixture.bytes());
  std::unique_ptr<CompoundFile> opened;
  ASSERT_EQ(openCompoundFile(file.path(), opened), AAFRESULT_SUCCESS);
  for (const std::string& name : names) {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(opened->root().readStream(name, bytes), AAFRESULT_SUCCESS) << name;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), name);
  }
  for (const char* absent : {"", "c", "aa", "PROPERTIES", "z{3}", "\xc3" /* malformed */,
                                    "01234567890123456789012345678901" /* 32 units */}) {
    EXPECT_FALSE(opened->root().hasStream(absent)) << absent;
  }
}

// Names need only be unique within their storage.
TEST(ChildNames, OneNameInTwoStoragesFindsEachStream) {
  FixtureFile fixture = FixtureFile::write(512);
  fixture.rename("tiny", "small");
  const TempFile file(fixture.bytes());
  std::unique_ptr<CompoundFile> opened;
  ASSERT_EQ(openCompoundFile(file.path(), opened), AAFRESULT_SUCCESS);
  std::vector<std::uint8_t> inRoot, inChild;
  EXPECT_EQ(opened->root().readStream("small", inRoot), AAFRESULT_SUCCESS);
  EXPECT_EQ(opened->root().storage("child")->readStream("small", inChild), AAFRESULT_SUCCESS);
  EXPECT_TRUE(inRoot == smallContent());
  EXPECT_TRUE(inChild == tinyContent());
}

// An unpaired surrogate reads as U+FFFD, yet names that differ only there
// differ as stored and are distinct siblings, whatever order the entries
// come in. The U+FFFD form finds the name that truly holds U+FFFD when
// there is one, else the name that reads as it.
TEST(ChildNames, NamesDifferingInUnpairedSurrogatesAreDistinct) {
  std::vector<std::u16string> names = {u"A\xD800", u"A\xDC00", u"A\xFFFD", u"a\xD800"};
  std::sort(names.begin(), names.end());
  do {
    // Each stream holds the name it was written with, s0 to s3.
    FixtureFile fixture = FixtureFile::withStreamsNamed({"s0", "s1", "s2", "s3"});
    for (std::size_t i = 0; i < names.size(); ++i) fixture.rename("s" + std::to_string(i), names[i]);
    const auto writtenAs = [&](const std::u16string& name) {
      return "s" + std::to_string(std::find(names.begin(), names.end(), name) - names.begin());
    };
    const std::string order = writtenAs(u"A\xD800") + writtenAs(u"A\xDC00") + writtenAs(u"A\xFFFD");
    const TempFile file(fixture.bytes());
    std::unique_ptr<CompoundFile> opened;
    ASSERT_EQ(openCompoundFile(file.path(), opened), AAFRESULT_SUCCESS) << order;
    for (const auto& [lookup, name] : std::vector<std::pair<std::string, std::u16string>>{
             {"A\xef\xbf\xbd", u"A\xFFFD"}, {"a\xef\xbf\xbd", u"a\xD800"}}) {
      std::vector<std::uint8_t> bytes;
      EXPECT_EQ(opened->root().readStream(lookup, bytes), AAFRESULT_SUCCESS) << order << " " << lookup;
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), writtenAs(name)) << order << " " << lookup;
    }
  } while (std::next_permutation(names.begin(), names.end()));
}

// The forms of header that writers produce: the sector shift gives the
// sector size whatever the major version says, and a file of 512-byte
// sectors may leave garbage in the high half of a stream's size.
TEST(HeaderForms, SectorSizeComesFromTheShift) {
  struct Form {
    const char* what;
    std::uint32_t sectorSize;
    void (*apply)(FixtureFile&);
    HRESULT status;
  };
  constexpr std::size_t kMajorVersion = 26;
  const std::vector<Form> forms = {
      {"512-byte sectors, major version 4", 512, [](FixtureFile& f) { f.set16(kMajorVersion, 4); }, AAFRESULT_SUCCESS},
      {"4096-byte sectors, major version 3", 4096, [](FixtureFile& f) { f.set16(kMajorVersion, 3); },
       AAFRESULT_SUCCESS},
      {"512-byte sectors, high half of a size set", 512,
       [](FixtureFile& f) { f.set32(f.entryOffset("big") + FixtureFile::kSize + 4, 0xDEADBEEF); }, AAFRESULT_SUCCESS},
      {"4096-byte sectors, high half of a size set", 4096,
       [](FixtureFile& f) { f.set32(f.entryOffset("big") + FixtureFile::kSize + 4, 1); }, AAFRESULT_OPEN_FAILURE},
  };
  for (const Form& form : forms) {
    FixtureFile fixture = FixtureFile::write(form.sectorSize);
    form.apply(fixture);
    const TempFile file(fixture.bytes());
    std::unique_ptr<CompoundFile> opened;
    ASSERT_EQ(openCompoundFile(file.path(), opened), form.status) << form.what;
    if (!opened) continue;
    for (const auto& [name, content] : std::vector<std::pair<std::string, std::vector<std::uint8_t>>>{
             {"small", smallContent()}, {"big", bigContent(kBigStreamBytes)}}) {
      std::vector<std::uint8_t> bytes;
      EXPECT_EQ(opened->root().readStream(name, bytes), AAFRESULT_SUCCESS) << form.what << ": " << name;
      EXPECT_TRUE(bytes == content) << form.what << ": " << name;
    }
  }
}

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
