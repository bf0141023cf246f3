// The settings class: defaults, setters, and copies that share the buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "LumasetPublisher.h"

namespace {

// A writable copy of a text, as the setters take char*.
struct Text {
  // Keeps the text in a std::string so get() can hand out the non-const char* the setters need;
  // the string's own terminator makes that pointer a C string.
  explicit Text(const char* text) : value(text) {}
  char* get() { return &value[0]; }
  std::string value;
};

}  // namespace

// A default-constructed context has all three flags false and all four string getters returning
// null.
TEST(ExtractorContext, StartsWithEveryFlagFalseAndEveryStringAbsent) {
  AAFExtractorContext context;
  EXPECT_FALSE(context.getbVerboseLog());
  EXPECT_FALSE(context.getbExtractAll());
  EXPECT_FALSE(context.getbMetaExtraction());
  EXPECT_EQ(context.getLog(), nullptr);
  EXPECT_EQ(context.getpcTrack(), nullptr);
  EXPECT_EQ(context.getpcEnhancementType(), nullptr);
  EXPECT_EQ(context.getpcEnhancementSubType(), nullptr);
}

// A second call to the same setter leaves its flag set, and no setter touches another flag.
TEST(ExtractorContext, FlagSettersOnlyEverSetTheirFlag) {
  AAFExtractorContext context;
  context.setbVerboseLog();
  context.setbVerboseLog();
  context.setbExtractAll();
  EXPECT_TRUE(context.getbVerboseLog());
  EXPECT_TRUE(context.getbExtractAll());
  EXPECT_FALSE(context.getbMetaExtraction());
  context.setbMetaExtraction();
  EXPECT_TRUE(context.getbMetaExtraction());
  // Only assigning another context clears them.
  context = AAFExtractorContext();
  EXPECT_FALSE(context.getbVerboseLog());
}

// After log.value changes, getLog() still reads the old text and differs from log.get(), so the
// context keeps a separate buffer rather than the caller's pointer.
TEST(ExtractorContext, SettersKeepTheirOwnCopyOfTheText) {
  AAFExtractorContext context;
  Text log("run.log"), track("Track 1"), type("URL"), subType("");
  context.setLog(log.get());
  context.setpcTrack(track.get());
  context.setEnhancementExtraction(type.get(), subType.get());
  log.value = "changed";
  EXPECT_STREQ(context.getLog(), "run.log");
  EXPECT_NE(context.getLog(), log.get());
  EXPECT_STREQ(context.getpcTrack(), "Track 1");
  EXPECT_STREQ(context.getpcEnhancementType(), "URL");
  // An empty text is kept as an empty string, not turned into null.
  EXPECT_STREQ(context.getpcEnhancementSubType(), "");

  // A null type gives a null getter while the sub-type is still copied, and setLog(nullptr)
  // likewise makes getLog() return null.
  context.setEnhancementExtraction(nullptr, type.get());
  EXPECT_EQ(context.getpcEnhancementType(), nullptr);
  EXPECT_STREQ(context.getpcEnhancementSubType(), "URL");
  context.setLog(nullptr);
  EXPECT_EQ(context.getLog(), nullptr);
}

// Copy construction and assignment both give the copy the source's own pointer, and that buffer
// stays readable after the source is destroyed at the closing brace.
TEST(ExtractorContext, CopiesShareBuffersThatOutliveEveryContext) {
  Text first("first.log"), second("second.log");
  char* firstPointer;
  AAFExtractorContext copy;
  {
    AAFExtractorContext source;
    source.setLog(first.get());
    source.setbVerboseLog();
    firstPointer = source.getLog();
    copy = source;
    AAFExtractorContext constructed(source);
    EXPECT_EQ(constructed.getLog(), firstPointer);
    EXPECT_TRUE(constructed.getbVerboseLog());

    // A later setLog gives the source a fresh buffer and leaves the copy pointing at the old one.
    source.setLog(second.get());
    EXPECT_STREQ(source.getLog(), "second.log");
    EXPECT_EQ(copy.getLog(), firstPointer);
    // The earlier buffer stays as it was.
    EXPECT_STREQ(firstPointer, "first.log");
  }
  EXPECT_STREQ(copy.getLog(), "first.log");
  EXPECT_STREQ(firstPointer, "first.log");
}
