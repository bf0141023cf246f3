// Extraction of generated compositions with 1,000 to 16,000 attributed
// clips (each with its own master mob, so that every clip has two
// master-mob queries), 2,000 markers and a timecode track, set against one
// full dump of the same file and one plain read of it, the floor. All three
// report the file's bytes per second. The extraction grows with the file as
// the dump does: at 16,000 clips it takes at most 1.5 times the dump, and
// 16,000 clips at most 4.6 times 4,000.
//
// The reader keeps the file it opened last. Every timed dump and extraction
// is a first open: another file is opened, untimed, before each of them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "DumpError.h"
#include "FileDump.h"
#include "GeneratedCompositions.h"
#include "LumasetPublisher.h"
#include "ScratchFolder.h"

namespace {

// The generated file for the run's clip count, or empty after marking the
// run skipped.
std::string composition(benchmark::State& state) {
  try {
    return generatedComposition(state.range(0));
  } catch (const std::exception& error) {
    state.SkipWithError(("generating the composition failed: " + std::string(error.what())).c_str());
    return "";
  }
}

void reportFile(benchmark::State& state, const std::string& path) {
  const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
  state.SetBytesProcessed(bytes * static_cast<std::int64_t>(state.iterations()));
  state.counters["clips"] = static_cast<double>(state.range(0));
}

// The clip counts every benchmark runs at.
void clipCounts(benchmark::internal::Benchmark* benchmark) {
  for (std::int64_t clips : {1000, 4000, 10000, 16000}) benchmark->Arg(clips);
}

// Opens the small composition outside the timing.
bool forgetOpenedFile(benchmark::State& state) {
  state.PauseTiming();
  std::string path = smallComposition();
  const long status = isAAFFile(&path[0]);
  state.ResumeTiming();
  if (status != 0) state.SkipWithError("opening the small composition failed");
  return status == 0;
}

// Reads the whole file once, as cat does.
void BM_ReadOnce(benchmark::State& state) {
  const std::string path = composition(state);
  if (path.empty()) return;
  std::vector<char> buffer(1 << 20);
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      state.SkipWithError("cannot open the composition");
      return;
    }
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) benchmark::DoNotOptimize(buffer.data());
    ::close(fd);
    if (got < 0) {
      state.SkipWithError("reading the composition failed");
      return;
    }
  }
  reportFile(state, path);
}
BENCHMARK(BM_ReadOnce)->Apply(clipCounts)->Unit(benchmark::kMillisecond);

// The full dump walk over the same file, in-process.
void BM_FullDump(benchmark::State& state) {
  const std::string path = composition(state);
  if (path.empty()) return;
  for (auto _ : state) {
    if (!forgetOpenedFile(state)) return;
    try {
      benchmark::DoNotOptimize(dumpAafFile(path).size());
    } catch (const DumpError& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
  reportFile(state, path);
}
BENCHMARK(BM_FullDump)->Apply(clipCounts)->Unit(benchmark::kMillisecond);

// ExtractAAFtoXML through the library: extract all, no filter, no log.
void BM_Extraction(benchmark::State& state) {
  std::string path = composition(state);
  if (path.empty()) return;
  std::string xmlPath;
  try {
    xmlPath = (std::filesystem::path(scratchFolder()) / "extracted.xml").string();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  AAFExtractorContext settings;
  settings.setbExtractAll();
  for (auto _ : state) {
    if (!forgetOpenedFile(state)) return;
    AAFExtractorContext host;
    if (!host.ExtractAAFtoXML(&xmlPath[0], &path[0], settings)) {
      state.SkipWithError("the extraction failed");
      return;
    }
  }
  reportFile(state, path);
}
BENCHMARK(BM_Extraction)->Apply(clipCounts)->Unit(benchmark::kMillisecond);

}  // namespace
