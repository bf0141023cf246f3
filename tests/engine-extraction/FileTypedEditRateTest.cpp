// An edit rate whose type the file decides: a meta-dictionary that gives
// TimelineMobSlot's EditRate the built-in string type makes the edit rate
// text of the file's own, which the document must hold escaped, with each
// character XML cannot hold as U+FFFD, like any other text from the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Auid.h"
#include "ExtractionCase.h"
#include "MiniAaf.h"

namespace {

using namespace robustness;

constexpr aafUID_t kMobSlotClass = aafmodel::auid("0d010101-0101-3800-060e-2b3402060101");
constexpr aafUID_t kTimelineMobSlotClass = aafmodel::auid("0d010101-0101-3b00-060e-2b3402060101");
constexpr aafUID_t kHeaderClass = aafmodel::auid("0d010101-0101-2f00-060e-2b3402060101");
constexpr aafUID_t kContentStorageClass = aafmodel::auid("0d010101-0101-1800-060e-2b3402060101");
constexpr aafUID_t kDictionaryClass = aafmodel::auid("0d010101-0101-2200-060e-2b3402060101");
constexpr aafUID_t kDataDefinitionClass = aafmodel::auid("0d010101-0101-1b00-060e-2b3402060101");
constexpr aafUID_t kCompositionMobClass = aafmodel::auid("0d010101-0101-3500-060e-2b3402060101");
constexpr aafUID_t kSequenceClass = aafmodel::auid("0d010101-0101-0f00-060e-2b3402060101");
constexpr aafUID_t kEditRateProperty = aafmodel::auid("05300405-0000-0000-060e-2b3401010102");
constexpr aafUID_t kStringType = aafmodel::auid("01100200-0000-0000-060e-2b3401040101");
constexpr aafUID_t kDescriptiveMetadata = aafmodel::auid("01030201-1000-0000-060e-2b3404010101");

// Pids of the built-in properties the file holds.
constexpr std::uint16_t kPidHeaderContent = 0x3b03;
constexpr std::uint16_t kPidHeaderDictionary = 0x3b04;
constexpr std::uint16_t kPidContentMobs = 0x1901;
constexpr std::uint16_t kPidDataDefinitions = 0x2605;
constexpr std::uint16_t kPidDefinitionIdentification = 0x1b01;
constexpr std::uint16_t kPidDefinitionName = 0x1b02;
constexpr std::uint16_t kPidMobId = 0x4401;
constexpr std::uint16_t kPidMobName = 0x4402;
constexpr std::uint16_t kPidMobSlots = 0x4403;
constexpr std::uint16_t kPidSlotId = 0x4801;
constexpr std::uint16_t kPidSlotName = 0x4802;
constexpr std::uint16_t kPidSlotSegment = 0x4803;
constexpr std::uint16_t kPidPhysicalTrackNumber = 0x4804;
constexpr std::uint16_t kPidEditRate = 0x4b01;
constexpr std::uint16_t kPidOrigin = 0x4b02;
constexpr std::uint16_t kPidComponentDataDefinition = 0x0201;
constexpr std::uint16_t kPidSequenceComponents = 0x1001;

// The tag of Root.Header, Header.Dictionary, Dictionary.DataDefinitions in
// the file's "referenced properties": the first after the meta-dictionary's.
constexpr std::uint16_t kDataDefinitionsTag = 2;

// A composition whose one timeline slot is a metadata track (an empty
// sequence of the "Descriptive Metadata" data definition) with the stored
// edit rate, and a meta-dictionary that types EditRate as aafString.
Bytes fileWithEditRate(const Bytes& editRate) {
  std::vector<MiniObject> slotProperties;
  slotProperties.push_back(propertyDefinition(kEditRateProperty, "EditRate", kStringType, kPidEditRate));
  std::vector<MiniObject> classes;
  classes.push_back(
      classDefinition(kTimelineMobSlotClass, "TimelineMobSlot", kMobSlotClass, std::move(slotProperties)));

  MiniObject metadata(kDataDefinitionClass);
  metadata.data(kPidDefinitionIdentification, auidBytes(kDescriptiveMetadata))
      .data(kPidDefinitionName, utf16z("Descriptive Metadata"));
  std::vector<std::pair<Bytes, MiniObject>> definitions;
  definitions.emplace_back(auidBytes(kDescriptiveMetadata), std::move(metadata));
  MiniObject dictionary(kDictionaryClass);
  dictionary.strongSet(kPidDataDefinitions, "DataDefinitions-2605", kPidDefinitionIdentification,
                       std::move(definitions));

  MiniObject sequence(kSequenceClass);
  sequence.entries.push_back({kPidComponentDataDefinition, Form::WeakRef,
                              weakReferenceTo(kDescriptiveMetadata, kDataDefinitionsTag, kPidDefinitionIdentification)});
  sequence.strongVector(kPidSequenceComponents, "Components-1001", {});
  MiniObject slot(kTimelineMobSlotClass);
  slot.data(kPidSlotId, le32(1))
      .data(kPidSlotName, utf16z("Notes"))
      .strongRef(kPidSlotSegment, "Segment-4803", std::move(sequence))
      .data(kPidPhysicalTrackNumber, le32(1))
      .data(kPidEditRate, editRate)
      .data(kPidOrigin, concat({le32(0), le32(0)}));
  std::vector<MiniObject> slots;
  slots.push_back(std::move(slot));

  const Bytes mobId = concat({{0x06, 0x0a, 0x2b, 0x34, 0x01, 0x01, 0x01, 0x05, 0x01, 0x01, 0x0f, 0x10, 0x13, 0, 0, 0},
                              auidBytes(aafmodel::auid("4c554d41-5345-5445-5354-000000000001"))});
  MiniObject composition(kCompositionMobClass);
  composition.data(kPidMobId, mobId).data(kPidMobName, utf16z("Composition"));
  composition.strongVector(kPidMobSlots, "Slots-4403", std::move(slots));
  std::vector<std::pair<Bytes, MiniObject>> mobs;
  mobs.emplace_back(mobId, std::move(composition));
  MiniObject content(kContentStorageClass);
  content.strongSet(kPidContentMobs, "Mobs-1901", kPidMobId, std::move(mobs));

  MiniObject header(kHeaderClass);
  header.strongRef(kPidHeaderContent, "Content-3b03", std::move(content))
      .strongRef(kPidHeaderDictionary, "Dictionary-3b04", std::move(dictionary));
  return writeAafFile(metaDictionary(std::move(classes), {}), std::move(header),
                      {{0x0002, kPidHeaderDictionary, kPidDataDefinitions}});
}

TEST(FileTypedEditRate, StringIsWrittenEscapedWithReplacementCharacters) {
  ExtractionFolder run;
  const std::string aafPath = run.folder().file("editrate.aaf");
  const Bytes file = fileWithEditRate(utf16z("a<b&\"c\x01"));
  writeBytes(aafPath, std::string(file.begin(), file.end()));

  const ExtractionOutcome outcome = run.extract(aafPath);
  EXPECT_TRUE(outcome.result) << outcome.log;
  ASSERT_TRUE(outcome.completed) << outcome.document << outcome.log;
  EXPECT_EQ(outcome.validityErrors, "");
  EXPECT_NE(outcome.document.find("\n    <editrate>a&lt;b&amp;&quot;c\xEF\xBF\xBD</editrate>\n"), std::string::npos)
      << outcome.document;
}

}  // namespace
