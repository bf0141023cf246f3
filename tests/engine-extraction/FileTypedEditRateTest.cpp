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
using namespace robustness::builtin;

constexpr aafUID_t kEditRateProperty = aafmodel::auid("05300405-0000-0000-060e-2b3401010102");
constexpr aafUID_t kDescriptiveMetadata = aafmodel::auid("01030201-1000-0000-060e-2b3404010101");

// The tag of Root.Header, Header.Dictionary, Dictionary.DataDefinitions in
// the file's "referenced properties": the first after the meta-dictionary's.
constexpr std::uint16_t kDataDefinitionsTag = 2;

// A composition whose one timeline slot is a metadata track (an empty
// sequence of the "Descriptive Metadata" data definition) with the stored
// edit rate, and a meta-dictionary that types EditRate as aafString.
Bytes fileWithEditRate(const Bytes& editRate) {
  std::vector<MiniObject> slotProperties;
  slotProperties.push_back(propertyDefinition(kEditRateProperty, "EditRate", kString, kPidEditRate));
  std::vector<MiniObject> classes;
  classes.push_back(
      classDefinition(kTimelineMobSlot, "TimelineMobSlot", kMobSlot, std::move(slotProperties)));

  MiniObject metadata(kDataDefinition);
  metadata.data(kPidDefinitionIdentification, auidBytes(kDescriptiveMetadata))
      .data(kPidDefinitionName, utf16z("Descriptive Metadata"));
  std::vector<std::pair<Bytes, MiniObject>> definitions;
  definitions.emplace_back(auidBytes(kDescriptiveMetadata), std::move(metadata));
  MiniObject dictionary(kDictionary);
  dictionary.strongSet(kPidDataDefinitions, "DataDefinitions-2605", kPidDefinitionIdentification,
                       std::move(definitions));

  MiniObject sequence(kSequence);
  sequence.entries.push_back({kPidComponentDataDefinition, Form::WeakRef,
                              weakReferenceTo(kDescriptiveMetadata, kDataDefinitionsTag, kPidDefinitionIdentification)});
  sequence.strongVector(kPidSequenceComponents, "Components-1001", {});
  MiniObject slot(kTimelineMobSlot);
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
  MiniObject composition(kCompositionMob);
  composition.data(kPidMobID, mobId).data(kPidMobName, utf16z("Composition"));
  composition.strongVector(kPidMobSlots, "Slots-4403", std::move(slots));
  std::vector<std::pair<Bytes, MiniObject>> mobs;
  mobs.emplace_back(mobId, std::move(composition));
  MiniObject content(kContentStorage);
  content.strongSet(kPidContentMobs, "Mobs-1901", kPidMobID, std::move(mobs));

  MiniObject header(kHeader);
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
