/*
 * Tests the synthetic-description generator in two steps: parseGenerateSettings reads
 * comma-separated name=value counts in any order, and generateDescription turns the resulting
 * GenerateSettings into a JSON description. The tests check defaults, rejected setting text, how
 * clips and markers are dealt out over tracks, and which counts are refused.
 */
#include <gtest/gtest.h>

#include "ComposeError.h"
#include "Generator.h"

namespace aafwriter {
namespace {

TEST(Generator, ParsesSettingsInAnyOrder) {
  const GenerateSettings settings = parseGenerateSettings("markers=5,clips=12,tracks=3,mastermobs=4");
  EXPECT_EQ(settings.tracks, 3);
  EXPECT_EQ(settings.clips, 12);
  EXPECT_EQ(settings.masterMobs, 4);
  EXPECT_EQ(settings.markers, 5);
  // An empty string leaves every setting at its default, so clips comes back as 10.
  EXPECT_EQ(parseGenerateSettings("").clips, 10);
  // Refused forms, in order: an unknown name, no value, a negative value, trailing characters, a
  // number too large and a name without '='.
  for (const char* bad : {"clip=1", "clips=", "clips=-1", "clips=1x", "clips=123456789", "tracks"})
    EXPECT_THROW(parseGenerateSettings(bad), ComposeError) << bad;
}

TEST(Generator, SpreadsClipsAndMarkersOverTheTracks) {
  GenerateSettings settings;
  settings.tracks = 2;
  settings.clips = 5;
  settings.masterMobs = 2;
  settings.markers = 3;
  const JsonValue description = generateDescription(settings);
  const auto& mobs = description.find(u"Mobs")->items();
  // The composition is the last mob, after the master mobs.
  ASSERT_EQ(mobs.size(), 3u) << "two master mobs and the composition";
  const auto& slots = mobs.back().find(u"Slots")->items();
  ASSERT_EQ(slots.size(), 5u) << "timecode, two metadata tracks, two event tracks";
  EXPECT_EQ(slots[0].find(u"Segment")->find(u"class")->string(), u"Timecode");
  // Each clip follows a filler; track 1 gets clips 1, 3, 5 and track 2 clips 2, 4.
  EXPECT_EQ(slots[1].find(u"Segment")->find(u"Components")->items().size(), 6u);
  // Two clips on track 2 give filler, clip, filler, clip.
  EXPECT_EQ(slots[2].find(u"Segment")->find(u"Components")->items().size(), 4u);
  EXPECT_EQ(slots[2].find(u"Segment")->find(u"Length")->integer(), 60);
  const JsonValue& thirdClip = slots[1].find(u"Segment")->find(u"Components")->items()[5];
  // Index 5 is clip 5, after filler, clip 1, filler, clip 3 and filler. With two master mobs taken
  // in turn, clips 1, 3 and 5 all use master 1.
  EXPECT_EQ(thirdClip.find(u"SourceID")->integer(), 1) << "clips take the master mobs in turn";
  // Three markers over two event tracks: the first gets two and the second one.
  EXPECT_EQ(slots[3].find(u"Segment")->find(u"Components")->items().size(), 2u);
  EXPECT_EQ(slots[4].find(u"Segment")->find(u"Components")->items().size(), 1u);
}

// Zero tracks or zero master mobs fail while clips stay at the default. With no clips as well
// there is nothing to lay out, so zero tracks is then accepted.
TEST(Generator, RefusesCountsItCannotLayOut) {
  GenerateSettings noTracks;
  noTracks.tracks = 0;
  EXPECT_THROW(generateDescription(noTracks), ComposeError);
  GenerateSettings noMasters;
  noMasters.masterMobs = 0;
  EXPECT_THROW(generateDescription(noMasters), ComposeError);
  GenerateSettings empty;
  empty.clips = 0;
  empty.tracks = 0;
  EXPECT_NO_THROW(generateDescription(empty));
}

}  // namespace
}  // namespace aafwriter
