// Files the writer makes, read back through the AAF reader and its dump:
// the dump shows exactly what the description said, and a file written to
// mirror an independent writer's fixture reads the same as that fixture.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Compose.h"
#include "FileDump.h"
#include "Generator.h"
#include "JsonComparison.h"
#include "TestFiles.h"
#include "Utf.h"

namespace {

using aafwriter::JsonValue;

JsonValue dumpOf(const std::string& path) { return aafwriter::parseJson(dumpAafFile(path)); }

const JsonValue& at(const JsonValue& v, std::initializer_list<const char16_t*> keys) {
  const JsonValue* node = &v;
  for (const char16_t* key : keys) {
    node = node->find(key);
    if (!node) throw std::runtime_error("no member " + aafwriter::utf8FromUtf16(key));
  }
  return *node;
}

// The data definitions as the dump shows them.
JsonValue dumpedDataDefinitions(const JsonValue& entries) {
  JsonValue out = JsonValue::array();
  for (const JsonValue& entry : entries.items()) {
    JsonValue object = JsonValue::object();
    object.set(u"class", JsonValue(std::u16string(u"DataDefinition")));
    object.set(u"properties", entry);
    out.push(std::move(object));
  }
  return out;
}

// coverage.json is written in the dump's own form, so the dump of the file
// must hold it unchanged: every class, property and value category the
// writer offers, in both sector sizes.
TEST(RoundTrip, DumpShowsExactlyTheDescription) {
  for (unsigned sectorSize : {512u, 4096u}) {
    SCOPED_TRACE(sectorSize);
    TempFile file("roundtrip.aaf");
    const JsonValue description = ::description("coverage.json");
    aafwriter::ComposeOptions options;
    options.sectorSize = sectorSize;
    aafwriter::composeFile(description, file.path(), options);
    const JsonValue dump = dumpOf(file.path());
    const JsonValue& header = at(dump, {u"header", u"properties"});

    auto difference = firstDifference(at(description, {u"Mobs"}), at(header, {u"Content", u"properties", u"Mobs"}));
    EXPECT_FALSE(difference) << *difference;
    for (const auto& member : at(description, {u"Header"}).members()) {
      difference =
          firstDifference(member.value, at(header, {member.key.c_str()}), aafwriter::utf8FromUtf16(member.key));
      EXPECT_FALSE(difference) << *difference;
    }
    const JsonValue& identification = at(header, {u"IdentificationList"}).items().at(0);
    for (const auto& member : at(description, {u"Identification"}).members()) {
      difference = firstDifference(member.value, at(identification, {u"properties", member.key.c_str()}));
      EXPECT_FALSE(difference) << aafwriter::utf8FromUtf16(member.key) << *difference;
    }
    // The dictionary lists the data definitions by key: Timecode, Descriptive Metadata, META.
    JsonValue expected = dumpedDataDefinitions(at(description, {u"DataDefinitions"}));
    JsonValue sorted = JsonValue::array();
    for (int i : {2, 1, 0}) sorted.push(expected.items()[i]);
    difference = firstDifference(sorted, at(header, {u"Dictionary", u"properties", u"DataDefinitions"}));
    EXPECT_FALSE(difference) << *difference;
  }
}

// Some writers mark files of 512-byte sectors with major version 4 (the
// version of 4096-byte sectors): the sector shift decides, so such a file
// dumps exactly as the same file marked version 3.
TEST(RoundTrip, MajorVersionDoesNotDecideTheSectorSize) {
  TempFile written("version3.aaf");
  aafwriter::ComposeOptions options;
  options.sectorSize = 512;
  aafwriter::composeFile(description("coverage.json"), written.path(), options);
  std::ifstream in(written.path(), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes[26], 3) << "major version";
  ASSERT_EQ(bytes[30], 9) << "sector shift";
  bytes[26] = 4;
  TempFile patched("version4.aaf");
  std::ofstream(patched.path(), std::ios::binary) << bytes;
  EXPECT_EQ(dumpAafFile(patched.path()), dumpAafFile(written.path()));
}

TEST(RoundTrip, MirrorOfAnIndependentFixtureReadsTheSame) {
  const std::string fixture = std::string(LUMASET_SHARED_DIR) + "/aaf-fixtures/basic.aaf.expected.json";
  std::ifstream in(fixture, std::ios::binary);
  if (!in) GTEST_SKIP() << "no shared fixtures at " << fixture;
  const JsonValue expected = aafwriter::parseJson(std::string(std::istreambuf_iterator<char>(in), {}));

  TempFile file("mirror.aaf");
  aafwriter::composeFile(description("basic_mirror.json"), file.path());
  const JsonValue dump = dumpOf(file.path());
  const JsonValue& ours = at(dump, {u"header", u"properties"});
  const JsonValue& theirs = at(expected, {u"header", u"properties"});
  // Everything but the Dictionary, whose writer adds definitions of its own.
  for (const auto& member : theirs.members()) {
    if (member.key == u"Dictionary") continue;
    const JsonValue* mine = ours.find(member.key);
    ASSERT_NE(mine, nullptr) << aafwriter::utf8FromUtf16(member.key);
    auto difference = firstDifference(member.value, *mine, aafwriter::utf8FromUtf16(member.key));
    EXPECT_FALSE(difference) << *difference;
  }
  EXPECT_EQ(ours.members().size(), theirs.members().size());
  const auto& theirDefinitions = at(theirs, {u"Dictionary", u"properties", u"DataDefinitions"}).items();
  for (const JsonValue& definition : at(ours, {u"Dictionary", u"properties", u"DataDefinitions"}).items()) {
    bool found = false;
    for (const JsonValue& their : theirDefinitions) found = found || !firstDifference(their, definition);
    EXPECT_TRUE(found) << "data definition not in the fixture";
  }
}

TEST(RoundTrip, GeneratedCompositionReads) {
  aafwriter::GenerateSettings settings;
  settings.tracks = 2;
  settings.clips = 6;
  settings.masterMobs = 3;
  settings.markers = 2;
  TempFile file("generated.aaf");
  aafwriter::composeFile(aafwriter::generateDescription(settings), file.path());
  const JsonValue dump = dumpOf(file.path());
  const auto& mobs = at(dump, {u"header", u"properties", u"Content", u"properties", u"Mobs"}).items();
  ASSERT_EQ(mobs.size(), 4u);
  const auto& slots = at(mobs.back(), {u"properties", u"Slots"}).items();
  ASSERT_EQ(slots.size(), 5u);
  const JsonValue& clip = at(slots[1], {u"properties", u"Segment", u"properties", u"Components"}).items().at(1);
  EXPECT_EQ(at(clip, {u"class"}).string(), u"SourceClip");
  EXPECT_EQ(at(clip, {u"properties", u"SourceID"}).string(),
            u"060a2b340101010501010f20-13-000000-4c4d5341-4f43-0001-0000-000000000001");
  EXPECT_EQ(at(clip, {u"properties", u"ComponentAttributeList"}).items().size(), 2u);
}

}  // namespace
