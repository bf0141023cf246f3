// Speed of the AAF reader seen through the dump tool: a full in-process
// dump of the largest corpus file, and opening a file (open, header,
// close), which the engine repeats for every master-mob query.
//
// The reader keeps the file it opened last, so that opening the same file
// again is cheap. "cold" runs open another file, untimed, before each
// iteration, and so measure a first open; "reopened" runs measure the
// engine's repeated opens of one file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "AAFSmartPointer.h"
#include "DumpError.h"
#include "FileDump.h"
#include "Utf16Text.h"

namespace {

const std::filesystem::path kCorpus = std::filesystem::path(LUMASET_SHARED_DIR) / "aaf-corpus";
constexpr const char* kLargestFile = "test_file_01.aaf";  // 2.3 MB, 2706 objects
constexpr const char* kSmallFile = "DR_Empty.aaf";        // 200 KB, 116 objects
constexpr const char* kOtherFile = "empty.aaf";           // opened to make the next open a first one

// Opens the file, gets its Header and closes it.
HRESULT openHeaderClose(const Utf16String& path) {
  IAAFSmartPointer<IAAFFile> file;
  HRESULT status = AAFFileOpenExistingRead(path.c_str(), 0, &file);
  if (AAFRESULT_FAILED(status)) return status;
  {
    IAAFSmartPointer<IAAFHeader> header;
    status = file->GetHeader(&header);
  }
  const HRESULT closed = file->Close();
  return AAFRESULT_FAILED(status) ? status : closed;
}

// The corpus file's path, or empty after marking the run skipped.
std::string corpusFile(benchmark::State& state, const char* name) {
  const std::filesystem::path path = kCorpus / name;
  if (!std::filesystem::exists(path)) {
    state.SkipWithError(("corpus file absent: " + path.string()).c_str());
    return "";
  }
  return path.string();
}

// Opens another file outside the timing when the run is a cold one.
bool prepareIteration(benchmark::State& state, bool cold, const Utf16String& otherPath) {
  if (!cold) return true;
  state.PauseTiming();
  const HRESULT status = openHeaderClose(otherPath);
  state.ResumeTiming();
  if (AAFRESULT_FAILED(status)) state.SkipWithError(("opening " + std::string(kOtherFile) + " failed").c_str());
  return AAFRESULT_SUCCEEDED(status);
}

void BM_DumpLargestFile(benchmark::State& state, bool cold) {
  const std::string path = corpusFile(state, kLargestFile);
  const std::string otherPath = corpusFile(state, kOtherFile);
  if (path.empty() || otherPath.empty()) return;
  const Utf16String wideOtherPath = utf8ToUtf16(otherPath);
  for (auto _ : state) {
    if (!prepareIteration(state, cold, wideOtherPath)) return;
    try {
      const std::string text = dumpAafFile(path);
      benchmark::DoNotOptimize(text.data());
    } catch (const DumpError& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
}
BENCHMARK_CAPTURE(BM_DumpLargestFile, cold, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DumpLargestFile, reopened, false)->Unit(benchmark::kMillisecond);

void BM_OpenFile(benchmark::State& state, const char* name, bool cold) {
  const std::string path = corpusFile(state, name);
  const std::string otherPath = corpusFile(state, kOtherFile);
  if (path.empty() || otherPath.empty()) return;
  const Utf16String widePath = utf8ToUtf16(path);
  const Utf16String wideOtherPath = utf8ToUtf16(otherPath);
  for (auto _ : state) {
    if (!prepareIteration(state, cold, wideOtherPath)) return;
    const HRESULT status = openHeaderClose(widePath);
    if (AAFRESULT_FAILED(status)) {
      state.SkipWithError(("opening failed with status " + statusHex(status)).c_str());
      return;
    }
  }
}
BENCHMARK_CAPTURE(BM_OpenFile, largest_cold, kLargestFile, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenFile, small_cold, kSmallFile, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenFile, largest_reopened, kLargestFile, false)->Unit(benchmark::kMicrosecond);

}  // namespace
