// Opening a file whose root storage holds 100,000 empty storages and
// nothing else: the reader indexes the children of a storage once, so the
// open (refused: the root has no objects) takes time linear in the
// directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "AAFSmartPointer.h"
#include "DiskLayout.h"
#include "Utf16Text.h"
#include "WideDirectory.h"

namespace {

void BM_OpenWideStorage(benchmark::State& state) {
  const std::string path = "/tmp/aafdump-bench-wide-" + std::to_string(::getpid()) + ".aaf";
  const std::vector<std::uint8_t> bytes = robustness::rootWithSiblingChain(100000, aafcfb::disk::kStorageEntry);
  if (!std::ofstream(path, std::ios::binary)
           .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    state.SkipWithError("cannot write the wide file");
    return;
  }
  const Utf16String widePath = utf8ToUtf16(path);
  for (auto _ : state) {
    IAAFSmartPointer<IAAFFile> file;
    const HRESULT status = AAFFileOpenExistingRead(widePath.c_str(), 0, &file);
    benchmark::DoNotOptimize(status);
  }
  ::unlink(path.c_str());
}
BENCHMARK(BM_OpenWideStorage)->Unit(benchmark::kMillisecond);

}  // namespace
