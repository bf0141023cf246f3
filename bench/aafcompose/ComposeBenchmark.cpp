// Writing a 10,000-clip composition: four metadata tracks of attributed
// clips, each clip with its own master mob (user comments and attributes),
// 1,000 markers and a timecode track; about 450,000 storages and streams.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Compose.h"
#include "Generator.h"

namespace {

std::string outputPath() { return "/tmp/aafcompose_bench_" + std::to_string(getpid()) + ".aaf"; }

aafwriter::GenerateSettings largeComposition(std::int64_t clips) {
  aafwriter::GenerateSettings settings;
  settings.tracks = 4;
  settings.clips = clips;
  settings.masterMobs = clips;
  settings.markers = clips / 10;
  return settings;
}

// The whole of `aafcompose --generate`: the description, then the file.
void BM_GenerateAndWrite(benchmark::State& state) {
  const std::string path = outputPath();
  for (auto _ : state) {
    aafwriter::composeFile(aafwriter::generateDescription(largeComposition(state.range(0))), path);
  }
  std::remove(path.c_str());
  state.counters["clips"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GenerateAndWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);

// The description alone, to tell its share from the writing's.
void BM_GenerateDescription(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(aafwriter::generateDescription(largeComposition(state.range(0))));
}
BENCHMARK(BM_GenerateDescription)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
