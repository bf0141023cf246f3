// Extractions of a composed file whose Identification has a damaged
// properties stream: the extraction fails with the reader's status instead
// of writing values read from the wrong place.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "ComposedAaf.h"
#include "DescriptionPieces.h"
#include "ExtractionCase.h"

namespace {

constexpr std::uint16_t kFirstIdentificationPid = 0x3c01;
constexpr std::uint16_t kLastIdentificationPid = 0x3c09;
constexpr std::uint16_t kFormData = 0x82;

std::uint16_t u16At(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// Where the file holds the one properties stream whose first entry is an
// Identification property stored as data; npos unless there is exactly one.
std::size_t identificationPropertiesIn(const std::string& file) {
  std::size_t found = std::string::npos;
  for (std::size_t at = 0; at + 10 <= file.size(); ++at) {
    const std::uint16_t pid = u16At(file, at + 4);
    if (file[at] != 0x4c || file[at + 1] != 0x20 || pid < kFirstIdentificationPid || pid > kLastIdentificationPid ||
        u16At(file, at + 6) != kFormData)
      continue;
    if (found != std::string::npos) return std::string::npos;
    found = at;
  }
  return found;
}

TEST(DamagedProperties, FailTheExtractionWithoutWritingMisplacedValues) {
  ExtractionFolder run;
  ComposedAaf aaf(run.folder(), "sound", descriptionOf({}));
  ASSERT_OPENED(aaf);
  const std::string sound = readBytes(aaf.path());
  const std::size_t stream = identificationPropertiesIn(sound);
  ASSERT_NE(stream, std::string::npos);

  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"an entry count one short", [&](std::string& file) { --file[stream + 2]; }},
      {"a first value length of 0", [&](std::string& file) { file[stream + 8] = file[stream + 9] = 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string damaged = sound;
    c.damage(damaged);
    const std::string path = run.folder().file("damaged.aaf");
    writeBytes(path, damaged);
    const ExtractionOutcome outcome = run.extract(path);
    EXPECT_FALSE(outcome.result);
    EXPECT_NE(outcome.log.find("Returning Status : 0x801200cb"), std::string::npos) << outcome.log;
    EXPECT_EQ(outcome.document.find("<generationauid>{"), std::string::npos) << outcome.document;
  }
}

}  // namespace
