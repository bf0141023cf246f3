// Texts: strings of characters and of integers, and the names of the
// definitions that weak references name. The mode rule decides whether a
// text reaches the document; ValueBuffer always holds it whole and
// unescaped, the document has the XML special characters as entities.
#include "FakeTypes.h"
#include "RenderFixture.h"

namespace {

const char kMarkupText[] = "Q&A <\"it's\">";
const char kMarkupEscaped[] = "Q&amp;A &lt;&quot;it&apos;s&quot;&gt;";

TEST_F(RenderTest, StringIsQuotedAndWrittenOnlyWhereTheModeRuleWrites) {
  EXPECT_EQ(renderFresh(kTextWithMarkup, kWalkMob), std::string("\"") + kMarkupEscaped + "\"");
  EXPECT_EQ(valueBufferText(), kMarkupText);
  EXPECT_EQ(renderFresh(kTextWithMarkup, kWalkSlot), "");
  EXPECT_EQ(valueBufferText(), kMarkupText);

  // Sequence and filler mode write only while the segment is metadata.
  EXPECT_EQ(renderFresh(kTextWithMarkup, kWalkFiller), "");
  IsMetaSegment = true;
  EXPECT_EQ(renderFresh(kTextWithMarkup, kWalkFiller), std::string("\"") + kMarkupEscaped + "\"");
}

TEST_F(RenderTest, LongTextIsWrittenAndKeptWhole) {
  const std::string text(1500, 'x');
  EXPECT_EQ(renderFresh(kLongText, kWalkMob), "\"" + text + "\"");
  EXPECT_EQ(valueBufferText(), text);
}

TEST_F(RenderTest, CollectingPassKeepsTheTextOnly) {
  InCollectingPass = true;
  EXPECT_EQ(renderFresh(kTextWithMarkup, kWalkMob), "");
  EXPECT_EQ(valueBufferText(), kMarkupText);
}

TEST_F(RenderTest, StringOfBytesIsWrittenIndentedInEveryMode) {
  auto type = fakeIntegerStringType(1, {'a', '<', 'b', 0});
  EXPECT_EQ(render(fakeValueOf(type), kWalkSlot, true, 2), "    \"a&lt;b\"");
  EXPECT_EQ(status_, 0);
  InCollectingPass = true;
  EXPECT_EQ(render(fakeValueOf(type), kWalkSlot, true, 2), "");
}

TEST_F(RenderTest, StringOfSixteenBitUnitsQuotesAtOnceAndTextByTheModeRule) {
  auto type = fakeIntegerStringType(2, {'h', 0, 'i', 0, 0, 0});
  ValueBuffer.assignAnsi("before");
  EXPECT_EQ(render(fakeValueOf(type), kWalkSlot), "\"\"");
  EXPECT_EQ(valueBufferText(), "hi");
  EXPECT_EQ(render(fakeValueOf(type), kWalkMob), "\"hi\"");
  // Elements of any other size render nothing.
  ValueBuffer.assignAnsi("before");
  EXPECT_EQ(render(fakeValueOf(fakeIntegerStringType(4, {1, 0, 0, 0, 0, 0, 0, 0})), kWalkMob), "");
  EXPECT_EQ(valueBufferText(), "before");
}

TEST_F(RenderTest, WeakReferenceGivesTheDefinitionNameByTheModeRule) {
  const IAAFSmartPointer<IAAFPropertyValue> dataDefinition = propertyValue(sequence(), "DataDefinition");
  EXPECT_EQ(render(dataDefinition, kWalkSequence), "");
  EXPECT_EQ(valueBufferText(), "META");
  IsMetaSegment = true;
  EXPECT_EQ(render(dataDefinition, kWalkSequence), "META");
  EXPECT_EQ(render(dataDefinition, kWalkMob), "META");
  ValueBuffer.assignAnsi("before");
  EXPECT_EQ(render(dataDefinition, kWalkMob, false), "");
  EXPECT_EQ(valueBufferText(), "before");
}

}  // namespace
