// Extractions of every shared AAF file with no filter, with extract-all, with
// a type filter and with a track filter: every completed document is valid
// against the timeline DTD, and the documents of the independent fixtures
// hold what their README describes. Skipped when the shared folder is absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ExtractionCase.h"
#include "SharedFiles.h"

namespace {

const char kFixtures[] = "aaf-fixtures";
const char kCorpus[] = "aaf-corpus";

std::vector<std::string> aafFilesBelow(const std::string& relativeFolder) {
  std::vector<std::string> files;
  const std::filesystem::path folder = sharedFile(relativeFolder);
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() == ".aaf") files.push_back(entry->path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::pair<std::string, ExtractionSettings>> everySetting() {
  ExtractionSettings noFilter;
  noFilter.extractAll = false;
  ExtractionSettings extractAll;
  ExtractionSettings type;
  type.extractAll = false;
  type.type = "Graphic";
  ExtractionSettings track;
  track.extractAll = false;
  track.track = "track TWO";
  return {{"no filter", noFilter}, {"extract all", extractAll}, {"type Graphic", type}, {"track TWO", track}};
}

// The text between the first `open` tag of the line and the line's last
// "</", when the line holds both in that order.
std::optional<std::string> textAfterTag(const std::string& line, const std::string& open) {
  const size_t tag = line.find(open);
  if (tag == std::string::npos) return std::nullopt;
  const size_t start = tag + open.size();
  const size_t end = line.rfind("</");
  if (end == std::string::npos || end < start) return std::nullopt;
  return line.substr(start, end - start);
}

// The quoted value of the line's `<id type="ID" value="..."/>` element.
std::optional<std::string> idValue(const std::string& line) {
  const std::string open = R"(<id type="ID" value=")";
  const size_t tag = line.find(open);
  if (tag == std::string::npos) return std::nullopt;
  const size_t start = tag + open.size();
  const size_t quote = line.find('"', start);
  if (quote == std::string::npos || line.compare(quote, 3, "\"/>") != 0) return std::nullopt;
  return line.substr(start, quote - start);
}

// The family of a timecode element, "25" of `<starttime_25>`, for the start
// time and position elements.
std::optional<std::string> timecodeFamily(const std::string& line) {
  for (const std::string open : {"<starttime_", "<position_"}) {
    const size_t tag = line.find(open);
    if (tag == std::string::npos) continue;
    const size_t start = tag + open.size();
    size_t end = start;
    while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) ++end;
    if (end > start && end < line.size() && line[end] == '>') return line.substr(start, end - start);
  }
  return std::nullopt;
}

// What one line of a document adds to the summary below.
std::string summaryOfLine(const std::string& line) {
  for (const std::string name : {"editrate", "starttime", "physicaltracknumber", "physicaltrackname"}) {
    if (const auto text = textAfterTag(line, "<" + name + ">")) {
      return (name == "physicaltracknumber" ? " | " : " ") + *text;
    }
  }
  if (line.find("<enhancementclip>") != std::string::npos) return ", clip";
  if (line.find("<enhancementlocator>") != std::string::npos) return ", locator";
  if (const auto id = idValue(line)) return " " + *id;
  for (const std::string name : {"starttime", "endtime", "position"}) {
    if (const auto frames = textAfterTag(line, "<" + name + "_frames>")) return " " + *frames;
  }
  if (const auto family = timecodeFamily(line)) return " " + *family;
  return "";
}

// What a document says about the metadata: the edit rate and start time,
// then per META_Track its number and name and, for each element, its kind,
// its "_META_ID", its frames and the families of its timecodes.
std::string summaryOf(const std::string& document) {
  std::string summary;
  size_t start = 0;
  for (size_t end; (end = document.find('\n', start)) != std::string::npos; start = end + 1) {
    summary += summaryOfLine(document.substr(start, end - start));
  }
  return summary;
}

// The README of the fixtures, read with extract-all: the result and the
// summary of each file's document.
struct FixtureExpectation {
  bool result;
  std::string summary;
};

const std::map<std::string, FixtureExpectation>& fixtureExpectations() {
  static const std::map<std::string, FixtureExpectation> expectations = {
      {"appcode.aaf",
       {true,
        " 25/1 1:00:00:00 | 1 Kept track zero, clip APP-0 0x0 0x19 25 | 1 Kept track none, clip APP-NONE 0x0 0x18 "
        "25"}},
      {"basic.aaf", {true, " 25/1 1:00:00:00 | 1 Enhancements, clip ENH-0001 0x32 0x96 25, locator LOC-0001 0x1e 25"}},
      {"datadef_names.aaf",
       {true,
        " 25/1 0:00:00:00 | 1 Mixed case name, clip DD-MIXED 0x0 0x14 | 4 Lower-case meta, clip DD-META 0x0 0x14 | "
        "5 Filler only"}},
      {"descriptive_marker.aaf",
       {true, " 25/1 0:00:00:00 | 1 Chapters, clip CH-CLIP 0x0 0xfa, locator CH-01 0x0, locator CH-02 0xc8"}},
      {"master_mob_attributes.aaf",
       {true, " 25/1 0:00:00:00 | 1 Fallback, clip MM-0001 0x0 0x28, clip CLIP-0003 0x28 0x3c"}},
      {"no_metadata.aaf", {false, " \"\" 1:00:00:00"}},
      {"non_ascii.aaf",
       {true,
        " 25/1 0:00:00:00 | 1 Grafik 100% – Überblick, clip NA-1 0x0 0x32, locator NA-LOC 0xa | 2 Noms %s et %d – "
        "façade, clip NA-2 0x0 0x32"}},
      {"timecode_33.aaf", {false, ""}},
      {"timecode_drop.aaf",
       {true, " 30000/1001 1:00:00:00 | 1 Drop frame, clip DF-CLIP 0x708 0xe10 30D, locator DF-LOC 0x708 30D"}},
      {"timecode_pulldown.aaf",
       {true, " 25/1 1:00:00:00 | 1 Pulldown, clip PD-CLIP 0x0 0x30 25P 30ND, locator PD-LOC 0x30 25P 30ND"}},
      {"timecode_rates.aaf",
       {true, " 25/1 1:00:00:00 | 1 Rates, clip RATE-CLIP 0x0 0x30 24 25 30ND, locator RATE-LOC 0x30 24 25 30ND"}},
      {"timecode_sixty.aaf",
       {true, " 60000/1001 1:00:00:00 | 1 Sixty, clip SIXTY-CLIP 0xe10 0x1c20 60D, locator SIXTY-LOC 0xe10 60D"}},
      {"track_order.aaf",
       {true,
        " 25/1 0:00:00:00 | 1 Track one, clip T1-A 0x0 0x19 | 2 Track two, clip T2-A 0x0 0x19, locator T2-LOC 0x5 | "
        "3 Track three, clip T3-A 0x0 0x19 | 4 Track four, clip T4-A 0x0 0x19"}},
      {"track_order_tie.aaf",
       {true,
        " 25/1 0:00:00:00 | 1 One, clip ONE 0x0 0x1e | 2 Tie B, clip TIE-B 0x0 0x14 | 2 Tie A, clip TIE-A 0x0 0xa"}},
      {"type_variety.aaf",
       {true,
        " 25/1 0:00:00:00 | 1 Typed enhancements, clip TYP-01 0x0 0x19, clip TYP-02 0x23 0x3c, clip TYP-03 0x3c "
        "0x55, clip TYP-04 0x55 0x6e, clip TYP-05 0x6e 0x87, clip TYP-06 0x87 0xa0, clip TYP-07 0xa0 0xb9, clip "
        "TYP-08 0xb9 0xd2, locator LOC-L 0x0, locator LOC-T 0x3c, locator LOC-G 0x6e"}},
  };
  return expectations;
}

// Extractions of one file with every setting; every completed document must
// be valid. Returns the outcomes by setting.
std::map<std::string, ExtractionOutcome> extractWithEverySetting(const std::string& aafPath) {
  std::map<std::string, ExtractionOutcome> outcomes;
  ExtractionFolder run;
  for (const auto& [name, settings] : everySetting()) {
    ExtractionOutcome outcome = run.extract(aafPath, settings);
    if (outcome.completed) {
      EXPECT_EQ(outcome.validityErrors, "") << aafPath << ", " << name;
    }
    outcomes[name] = outcome;
  }
  return outcomes;
}

}  // namespace

TEST(SharedFilesExtraction, FixturesGiveWhatTheirReadmeDescribes) {
  const std::vector<std::string> files = aafFilesBelow(kFixtures);
  if (files.empty()) GTEST_SKIP() << "no shared fixtures in " << sharedFile(kFixtures);
  std::vector<std::string> described;
  for (const std::string& file : files) {
    const std::string name = std::filesystem::path(file).filename().string();
    const auto expected = fixtureExpectations().find(name);
    ASSERT_NE(expected, fixtureExpectations().end()) << "no expectation for " << name;
    described.push_back(name);
    std::map<std::string, ExtractionOutcome> outcomes = extractWithEverySetting(file);
    const ExtractionOutcome& all = outcomes["extract all"];
    EXPECT_EQ(all.result, expected->second.result) << name;
    EXPECT_EQ(summaryOf(all.document), expected->second.summary) << name;
    // Every enhancement of the fixtures carries a core attribute: without a
    // filter the same ones are written.
    EXPECT_EQ(summaryOf(outcomes["no filter"].document), expected->second.summary) << name;
  }
  EXPECT_EQ(described.size(), fixtureExpectations().size());
}

TEST(SharedFilesExtraction, TypeAndTrackFiltersOnTheFixtures) {
  REQUIRE_SHARED_FILE("aaf-fixtures/type_variety.aaf");
  REQUIRE_SHARED_FILE("aaf-fixtures/track_order.aaf");
  // Exactly "Graphic": not "graphic", not a clip without a type.
  ExtractionOutcome graphic = extractWithEverySetting(sharedFile("aaf-fixtures/type_variety.aaf"))["type Graphic"];
  EXPECT_TRUE(graphic.result);
  EXPECT_EQ(summaryOf(graphic.document),
            " 25/1 0:00:00:00 | 1 Typed enhancements, clip TYP-01 0x0 0x19, clip TYP-02 0x23 0x3c, locator LOC-G "
            "0x6e");
  // The track named ignoring case, with its event track.
  ExtractionOutcome two = extractWithEverySetting(sharedFile("aaf-fixtures/track_order.aaf"))["track TWO"];
  EXPECT_TRUE(two.result);
  EXPECT_EQ(summaryOf(two.document), " 25/1 0:00:00:00 | 2 Track two, clip T2-A 0x0 0x19, locator T2-LOC 0x5");
}

TEST(SharedFilesExtraction, EveryCorpusFileGivesValidDocuments) {
  const std::vector<std::string> files = aafFilesBelow(kCorpus);
  if (files.empty()) GTEST_SKIP() << "no shared corpus in " << sharedFile(kCorpus);
  for (const std::string& file : files) extractWithEverySetting(file);
}
