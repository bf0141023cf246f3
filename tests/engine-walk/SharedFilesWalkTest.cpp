// The collecting pass and the writing walk over every AAF file of the shared
// fixtures and corpus: no failure, and the META_Track elements written form
// a valid document inside the frame of the other passes.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DocumentCapture.h"
#include "DocumentOutput.h"
#include "EngineTest.h"
#include "ObjectWalk.h"
#include "TestFiles.h"
#include "XmlValidation.h"

namespace {

std::vector<std::string> sharedAafFiles() {
  std::vector<std::string> files;
  for (const char* folder : {"aaf-fixtures", "aaf-corpus"}) {
    const std::filesystem::path path = std::filesystem::path(LUMASET_SHARED_DIR) / folder;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
      if (entry.path().extension() == ".aaf") files.push_back(entry.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  // One empty entry stands for the absent folder, so that the test skips.
  if (files.empty()) files.push_back("");
  return files;
}

// The document around the META_Track elements: what the header summary and
// the collecting pass write before them, empty, and the closing root.
void writeAroundTracks(FILE* file, const std::string& tracks) {
  std::fputs("\xFF\xFE", file);
  printWide(file, "<?xml version=\"1.0\"?>\n<InteractiveTimeline version=\"1.1\">\n");
  printWide(file, "<AAFHeader>\n<generationauid></generationauid>\n</AAFHeader>\n");
  printWide(file, "<editrate></editrate>\n<starttime></starttime>\n");
  printWide(file, "%s", tracks.c_str());
  printWide(file, "</InteractiveTimeline>\n");
}

class SharedFileWalk : public EngineTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SharedFileWalk, WritesValidTracksWithoutFailure) {
  const std::string& path = GetParam();
  if (path.empty()) GTEST_SKIP() << "no shared AAF files in " << LUMASET_SHARED_DIR;
  const WideText widePath = wideFromAnsi(path.c_str());
  IAAFSmartPointer<IAAFFile> aafFile;
  ASSERT_EQ(AAFFileOpenExistingRead(widePath.c_str(), 0, &aafFile), 0);
  IAAFSmartPointer<IAAFHeader> header;
  IAAFSmartPointer<IAAFDictionary> dictionary;
  ASSERT_EQ(aafFile->GetHeader(&header), 0);
  ASSERT_EQ(header->GetDictionary(&dictionary), 0);

  // The fixture with 33 timecode tracks is meant to fail the collecting
  // pass, which ends the extraction.
  const bool tooManyTimecodes = std::filesystem::path(path).filename() == "timecode_33.aaf";
  HRESULT collected = 0;
  InCollectingPass = true;
  EXPECT_EQ(captureDocument([&](FILE* out) { collected = walkMobs(header, dictionary, out); }), "");
  InCollectingPass = false;
  if (tooManyTimecodes) {
    EXPECT_EQ(collected, AAF_STATUS(0x80120101u));
    return;
  }
  EXPECT_EQ(collected, 0);
  const std::string tracks =
      captureDocument([&](FILE* out) { EXPECT_EQ(walkMobs(header, dictionary, out), 0); });
  aafFile->Close();

  TempFolder folder;
  const std::string document = folder.file("tracks.xml");
  FILE* out = std::fopen(document.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  writeAroundTracks(out, tracks);
  std::fclose(out);
  EXPECT_EQ(xmllintErrors(document), "") << tracks;
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
  if (info.param.empty()) return "NoSharedFiles";
  const std::filesystem::path path(info.param);
  std::string name = path.parent_path().filename().string() + "_" + path.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, SharedFileWalk, ::testing::ValuesIn(sharedAafFiles()), testName);

}  // namespace
