// Names and values holding characters that XML cannot hold at all (control
// characters, U+FFFE, U+FFFF, surrogates out of pairs), through whole
// extractions: the document stays valid with each of them as U+FFFD where it
// stood, and the filters select on the values as they were read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComposedAaf.h"
#include "Compositions.h"
#include "DescriptionPieces.h"
#include "DocumentEscaping.h"
#include "ExtractionCase.h"

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";
const char kEmoji[] = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16

// Tagged values written as JSON, whose \u escapes can hold lone surrogates.
std::string rawTaggedValue(const std::string& nameJson, const std::string& valueJson) {
  return "{\"Name\": \"" + nameJson + "\", \"Value\": \"" + valueJson + "\"}";
}

// A metadata track whose name holds U+0007; on it a clip whose attributes
// hold every kind of character XML cannot hold, beside tab, line feed, a
// pair and an ampersand, and a clip without attributes whose master mob has
// a user comment holding lone surrogates beside a pair.
std::string description() {
  const std::string clipAttributes = metaAttributes(
      {rawTaggedValue("_META_ID", "ENH\\u0001"), rawTaggedValue("_META_META Name", "Name\\u001f"),
       rawTaggedValue("_META_META Type", "Kind\\u0001"), rawTaggedValue("_META_Vertical\\u000bTab", "high\\ud800"),
       rawTaggedValue("_META_Kept", "tab\\there\\nline \\ud83d\\ude00 &\\ufffe")},
      {rawTaggedValue("_COMMENT", "note\\uffff")});
  const std::string userComments = jsonList({rawTaggedValue("Form\\u000cFeed", "\\udc00\\ud83d\\ude00\\ud800")});
  const std::string slot = timelineSlot(1, 1, "Clips\x07", "25/1",
                                        sequenceOf({clipOf(10, 0, clipAttributes), clipOf(20, 1, "")}));
  return descriptionOf({masterMobOf("Master", userComments, metaAttributes({taggedValue("_META_ID", "MM-1")})),
                        compositionOf("Unholdable", {slot})});
}

// Whether every character of the document (after its byte-order mark) is
// one XML can hold, surrogates only in pairs.
bool holdsOnlyXmlCharacters(const std::string& bytes) {
  const WideText units = bytes.size() < 2 ? WideText() : wideFromUtf16le(bytes.data() + 2, bytes.size() - 2);
  return xmlCharactersOnly(units) == units;
}

class UnholdableCharacters : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_OPENED(aaf_); }

  ExtractionFolder run_;
  ComposedAaf aaf_{run_.folder(), "unholdable", description()};
};

TEST_F(UnholdableCharacters, BecomeReplacementCharactersInAValidDocument) {
  const ExtractionOutcome outcome = run_.extract(aaf_.path());
  EXPECT_TRUE(outcome.result);
  ASSERT_TRUE(outcome.completed) << outcome.document;
  EXPECT_EQ(outcome.validityErrors, "");
  EXPECT_TRUE(holdsOnlyXmlCharacters(outcome.bytes));
  const std::string r = kReplacement;
  const std::vector<std::string> expected = {
      "<physicaltrackname>Clips" + r + "</physicaltrackname>",
      "<id type=\"ID\" value=\"ENH" + r + "\"/>",
      "<name type=\"META Name\" value=\"Name" + r + "\"/>",
      "<type type=\"META Type\" value=\"Kind" + r + "\"/>",
      "<attribute type=\"_META_Vertical" + r + "Tab\" value=\"high" + r + "\"/>",
      "<attribute type=\"_META_Kept\" value=\"tab\there\nline " + std::string(kEmoji) + " &amp;" + r + "\"/>",
      "<attribute type=\"_COMMENT\" value=\"note" + r + "\"/>",
      "<attribute type=\"Form" + r + "Feed\" value=\"" + r + kEmoji + r + "\"/>",
  };
  for (const std::string& text : expected) {
    EXPECT_NE(outcome.document.find(text), std::string::npos) << text << "\n" << outcome.document;
  }
}

TEST_F(UnholdableCharacters, FiltersSelectOnTheValuesAsRead) {
  ExtractionSettings byType;
  byType.extractAll = false;
  byType.type = "Kind\x01";
  ExtractionSettings byTrack = byType;
  byTrack.track = "Clips\x07";
  ExtractionSettings otherType = byType;
  otherType.type = std::string("Kind") + kReplacement;
  const struct {
    const char* what;
    ExtractionSettings settings;
    bool selected;
  } cases[] = {{"type as read", byType, true}, {"track and type as read", byTrack, true},
               {"type as written", otherType, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ExtractionOutcome outcome = run_.extract(aaf_.path(), c.settings);
    EXPECT_EQ(outcome.result, c.selected) << outcome.log;
    EXPECT_EQ(outcome.document.find("<id type=\"ID\" value=\"ENH") != std::string::npos, c.selected)
        << outcome.document;
    EXPECT_TRUE(holdsOnlyXmlCharacters(outcome.bytes));
  }
}

}  // namespace
