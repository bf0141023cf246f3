/*
 * Gives the benchmarks their composition files, made by aafcompose's generator and written to
 * LUMASET_BENCH_CACHE_DIR. A file already there is reused when it is newer than the running
 * executable, and each path is remembered for the rest of the process.
 */
#include "GeneratedCompositions.h"

#include <filesystem>
#include <map>

#include "Compose.h"
#include "Generator.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kTracks = 4;
constexpr std::int64_t kMarkers = 2000;

bool cachedFileIsCurrent(const fs::path& file) {
  std::error_code error;
  const fs::file_time_type written = fs::last_write_time(file, error);
  if (error) return false;
  // An error reading either time counts as stale, so the file is written again.
  const fs::file_time_type built = fs::last_write_time(fs::read_symlink("/proc/self/exe"), error);
  return !error && written > built;
}

// The file in the cache folder, written first under another name so that an
// interrupted run leaves no partial file behind the real name.
std::string cachedComposition(const aafwriter::GenerateSettings& settings, const std::string& name) {
  const fs::path folder(LUMASET_BENCH_CACHE_DIR);
  const fs::path file = folder / name;
  if (cachedFileIsCurrent(file)) return file.string();
  fs::create_directories(folder);
  const fs::path partial = folder / (name + ".partial");
  aafwriter::composeFile(aafwriter::generateDescription(settings), partial.string());
  // rename replaces an older file of the same name.
  fs::rename(partial, file);
  return file.string();
}

}  // namespace

const std::string& generatedComposition(std::int64_t clips) {
  // References into a std::map stay valid as later entries are added, so returning them is sound.
  // For 4000 clips the name is composition-4000-clips-2000-markers.aaf.
  static std::map<std::int64_t, std::string> paths;
  auto found = paths.find(clips);
  if (found != paths.end()) return found->second;
  aafwriter::GenerateSettings settings;
  settings.tracks = kTracks;
  settings.clips = clips;
  settings.masterMobs = clips;
  settings.markers = kMarkers;
  const std::string name =
      "composition-" + std::to_string(clips) + "-clips-" + std::to_string(kMarkers) + "-markers.aaf";
  return paths.emplace(clips, cachedComposition(settings, name)).first->second;
}

const std::string& smallComposition() {
  aafwriter::GenerateSettings settings;
  settings.clips = 1;
  // If the first call throws, the static stays uninitialized and the next call tries again.
  static const std::string path = cachedComposition(settings, "composition-1-clip.aaf");
  return path;
}
