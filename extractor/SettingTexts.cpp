#include "SettingTexts.h"

#include <cstring>
#include <memory>
#include <vector>

char* keepSettingText(const char* text) {
  if (!text) return nullptr;
  // Never destroyed, so the copies outlive every context, also those
  // destroyed while the process ends.
  static auto* kept = new std::vector<std::unique_ptr<char[]>>();
  size_t size = std::strlen(text) + 1;
  kept->push_back(std::make_unique<char[]>(size));
  std::memcpy(kept->back().get(), text, size);
  return kept->back().get();
}
