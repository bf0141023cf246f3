// The statuses of openCompoundFile, in their order of decision: no such
// file, not readable, not an AAF compound file, damaged structure.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "AAFResult.h"
#include "CompoundFile.h"
#include "FixtureFile.h"
#include "TestFiles.h"

namespace aafcfb::test {
namespace {

// Also checks that the returned pointer is set exactly when the status is success.
HRESULT openStatus(const std::string& path) {
  std::unique_ptr<CompoundFile> file;
  const HRESULT status = openCompoundFile(path, file);
  EXPECT_EQ(status == AAFRESULT_SUCCESS, file != nullptr) << path;
  return status;
}

TEST(OpenStatus, PathsThatNameNoFile) {
  const TempFile plain({1, 2, 3});
  // The third path goes below a regular file, as if that file were a folder; all three are
  // reported as not found.
  for (const std::string& path : {std::string(), std::string("/no/such/folder/file.aaf"), plain.path() + "/x.aaf"}) {
    EXPECT_EQ(openStatus(path), AAFRESULT_FILE_NOT_FOUND) << '"' << path << '"';
  }
}

TEST(OpenStatus, ThingsThatAreNotFiles) {
  // A folder and a device exist but are not regular files, so they get NOT_AAF_FILE rather than
  // not found or not readable.
  EXPECT_EQ(openStatus(::testing::TempDir()), AAFRESULT_NOT_AAF_FILE);
  EXPECT_EQ(openStatus("/dev/null"), AAFRESULT_NOT_AAF_FILE);
}

TEST(OpenStatus, FileWithoutReadPermission) {
  FixtureFile fixture = FixtureFile::write(512);
  const TempFile file(fixture.bytes());
  // Mode 0 removes every permission bit, including the owner's read permission.
  ASSERT_EQ(::chmod(file.path().c_str(), 0), 0);
  if (::geteuid() != 0) {
    EXPECT_EQ(openStatus(file.path()), AAFRESULT_NOT_READABLE);
    return;
  }
  // Root reads every file: try as an unprivileged user in a child process.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child drops to user id 65534 and reports by exit code; a failed setuid also counts as
  // failure. _exit leaves without running the forked copy's exit handlers.
  if (child == 0) {
    std::unique_ptr<CompoundFile> opened;
    const bool refused = ::setuid(65534) == 0 && openCompoundFile(file.path(), opened) == AAFRESULT_NOT_READABLE;
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  // The test passes only when the child exited normally with status 0.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an unprivileged user could read the file";
}

// The signature decides before the structure: a file is an AAF file when it
// has the magic and either AAF header CLSID, whatever its sector size.
TEST(OpenStatus, SignatureDecidesBeforeStructure) {
  FixtureFile good = FixtureFile::write(512);
  const std::vector<std::uint8_t> header(good.bytes().begin(), good.bytes().begin() + 512);
  // A prefix of the intact 512-byte file, cut to the given length.
  const auto truncatedTo = [&](std::size_t size) {
    return std::vector<std::uint8_t>(good.bytes().begin(), good.bytes().begin() + size);
  };
  FixtureFile zeroClsid = FixtureFile::write(512);
  // Zeroing bytes 8 to 23 removes the signature but leaves the structure intact.
  std::fill(zeroClsid.bytes().begin() + 8, zeroClsid.bytes().begin() + 24, 0);
  std::vector<std::uint8_t> damagedWithoutSignature = zeroClsid.bytes();
  // Cut to 1024 bytes the structure is damaged too, yet the missing signature still decides
  // NOT_AAF_FILE.
  damagedWithoutSignature.resize(1024);
  FixtureFile otherSignature = FixtureFile::write(512);
  FixtureFile version4 = FixtureFile::write(4096);
  // The 4096 signature in a file with 512-byte sectors is still accepted, since either signature
  // goes with either sector size.
  std::copy(version4.bytes().begin() + 8, version4.bytes().begin() + 24, otherSignature.bytes().begin() + 8);

  // Eight bytes of magic alone are refused as not AAF; the 24-byte prefix with magic and signature
  // is recognised and fails only on its structure. The map runs its cases in name order, each from
  // its own file.
  const std::map<std::string, std::pair<std::vector<std::uint8_t>, HRESULT>> cases = {
      {"magic only", {truncatedTo(8), AAFRESULT_NOT_AAF_FILE}},
      {"header CLSID cut short", {truncatedTo(20), AAFRESULT_NOT_AAF_FILE}},
      {"magic and signature only", {truncatedTo(24), AAFRESULT_OPEN_FAILURE}},
      {"header only", {header, AAFRESULT_OPEN_FAILURE}},
      {"zero header CLSID", {zeroClsid.bytes(), AAFRESULT_NOT_AAF_FILE}},
      {"damaged, zero header CLSID", {damagedWithoutSignature, AAFRESULT_NOT_AAF_FILE}},
      {"512-byte sectors, 4096-byte signature", {otherSignature.bytes(), AAFRESULT_SUCCESS}},
      {"intact", {good.bytes(), AAFRESULT_SUCCESS}},
  };
  for (const auto& [name, fileAndStatus] : cases) {
    const TempFile file(fileAndStatus.first);
    EXPECT_EQ(openStatus(file.path()), fileAndStatus.second) << name;
  }
}

using CorpusFiles = SharedFilesTest;

// Every damaged file of the corpus: refused at this level, or (when only
// the AAF objects inside are wrong) opened.
TEST_F(CorpusFiles, DamagedFiles) {
  // Keyed by file name; an entry with no file in the folder is never checked.
  const std::map<std::string, HRESULT> expected = {
      {"empty_file.aaf", AAFRESULT_NOT_AAF_FILE},
      {"text_file.aaf", AAFRESULT_NOT_AAF_FILE},
      {"png_image.aaf", AAFRESULT_NOT_AAF_FILE},
      {"cfb_not_aaf.aaf", AAFRESULT_NOT_AAF_FILE},
      {"truncated_in_header.aaf", AAFRESULT_OPEN_FAILURE},
      {"truncated_after_header.aaf", AAFRESULT_OPEN_FAILURE},
      {"truncated_in_directory.aaf", AAFRESULT_OPEN_FAILURE},
      {"truncated_last_sector.aaf", AAFRESULT_OPEN_FAILURE},
      {"minifat_loop.aaf", AAFRESULT_OPEN_FAILURE},
      {"directory_sibling_loop.aaf", AAFRESULT_OPEN_FAILURE},
      {"fat_loop_directory.aaf", AAFRESULT_OPEN_FAILURE},
      // Damaged only in the AAF objects.
      {"cfb_aaf_signature_no_objects.aaf", AAFRESULT_SUCCESS},
      {"properties_bad_count.aaf", AAFRESULT_SUCCESS},
      {"properties_bad_length.aaf", AAFRESULT_SUCCESS},
      {"vector_index_missing_storage.aaf", AAFRESULT_SUCCESS},
      {"set_index_missing_storage.aaf", AAFRESULT_SUCCESS},
      {"weakref_tag_out_of_range.aaf", AAFRESULT_SUCCESS},
  };
  const std::string badDir = sharedDir() + "/aaf-corpus/bad";
  for (const std::string& path : aafFilesIn(badDir)) {
    const std::string name = std::filesystem::path(path).filename().string();
    const auto status = expected.find(name);
    if (status == expected.end()) {
      // Each corpus file must be listed here, so a new damaged file fails until its status is
      // added.
      ADD_FAILURE() << name << " is not in the table of damaged files";
      continue;
    }
    EXPECT_EQ(openStatus(path), status->second) << name;
  }
}

TEST_F(CorpusFiles, GoodFilesOpenWithTheRootClass) {
  const aafUID_t rootClass = {0xb3b398a5, 0x1c90, 0x11d4, {0x80, 0x53, 0x08, 0x00, 0x36, 0x21, 0x08, 0x04}};
  const aafUID_t signature512 = {0x42464141, 0x000d, 0x4d4f, {0x06, 0x0e, 0x2b, 0x34, 0x01, 0x01, 0x01, 0xff}};
  const aafUID_t signature4096 = {0x0d010201, 0x0200, 0x0000, {0x06, 0x0e, 0x2b, 0x34, 0x03, 0x02, 0x01, 0x01}};
  std::vector<std::string> files = aafFilesIn(sharedDir() + "/aaf-corpus");
  const std::vector<std::string> fixtures = aafFilesIn(sharedDir() + "/aaf-fixtures");
  files.insert(files.end(), fixtures.begin(), fixtures.end());
  // Keeps the test from passing with no files at all.
  ASSERT_FALSE(files.empty());
  for (const std::string& path : files) {
    std::unique_ptr<CompoundFile> file;
    // ASSERT ends the test at the first refused file, because later lines use the pointer.
    ASSERT_EQ(openCompoundFile(path, file), AAFRESULT_SUCCESS) << path;
    EXPECT_EQ(file->root().clsid(), rootClass) << path;
    EXPECT_TRUE(file->headerClsid() == signature512 || file->headerClsid() == signature4096) << path;
    // Each good file's root holds a "properties" stream.
    EXPECT_TRUE(file->root().hasStream("properties")) << path;
  }
}

}  // namespace
}  // namespace aafcfb::test
