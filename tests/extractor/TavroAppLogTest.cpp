// The log file writer: modes, categories, dropped messages, the cut at 1023
// units and the conversion of wide messages.
#include <gtest/gtest.h>

#include <string>

#include "LocaleScope.h"
#include "TavroAppLog.h"
#include "TestFiles.h"
#include "WideLiteral.h"

namespace {

// A wide "%s" format, used to pass one wide string as the whole message.
constexpr WideLiteral kText(u"%s");

// Each test gets a fresh folder and its own TavroAppLog, which starts with no file open.
class TavroAppLogTest : public ::testing::Test {
 protected:
  std::string logPath() const { return folder_.file("log.txt"); }
  std::string contents() const { return readBytes(logPath()); }

  TempFolder folder_;
  TavroAppLog log_;
};

}  // namespace

TEST_F(TavroAppLogTest, CategoryLogIsAlwaysWrittenAndOthersOnlyWhenVerbose) {
  struct Case {
    bool verbose;
    const char* category;
    bool written;
  };
  // Category "log" matches regardless of case and is written even with verbose off; any other
  // category, including the empty one, is written only with verbose on.
  const Case cases[] = {
      {false, "log", true}, {false, "LOG", true},    {false, "verbose", false},
      {false, "", false},   {true, "verbose", true}, {true, "log", true},
  };
  ASSERT_TRUE(log_.openLog(logPath().c_str(), "write"));
  std::string expected;
  for (const Case& c : cases) {
    log_.setVerbose(c.verbose);
    // Each line names its category and verbose state, so a line that is written wrongly or dropped
    // shows in the compared text.
    std::string line = std::string(c.category) + (c.verbose ? " on" : " off");
    log_.logMessage(c.category, "%s", line.c_str());
    log_.logMessageW(c.category, kText.units, wide(line).c_str());
    // The narrow and the wide call log the same line, so each kept case adds it twice.
    if (c.written) expected += line + "\n" + line + "\n";
  }
  log_.closeLog();
  EXPECT_EQ(contents(), expected);
}

// Only the exact lower-case modes "write" and "append" open; other spellings, a null path or a
// missing folder return false.
TEST_F(TavroAppLogTest, OnlyTheModesWriteAndAppendOpen) {
  writeBytes(logPath(), "earlier\n");
  EXPECT_FALSE(log_.openLog(logPath().c_str(), "Append"));
  EXPECT_FALSE(log_.openLog(logPath().c_str(), "a+b"));
  EXPECT_FALSE(log_.openLog(nullptr, "append"));
  EXPECT_FALSE(log_.openLog(folder_.file("missing/log.txt").c_str(), "append"));

  ASSERT_TRUE(log_.openLog(logPath().c_str(), "append"));
  log_.logMessage("log", "%s", "later");
  log_.closeLog();
  // Append keeps the earlier text, while write below starts the file empty.
  EXPECT_EQ(contents(), "earlier\nlater\n");

  ASSERT_TRUE(log_.openLog(logPath().c_str(), "write"));
  log_.logMessage("log", "%s", "fresh");
  log_.closeLog();
  EXPECT_EQ(contents(), "fresh\n");
}

// Messages before any open, after a failed open and after a close leave no trace, and a second
// closeLog is allowed.
TEST_F(TavroAppLogTest, MessagesToALogThatIsNotOpenAreDropped) {
  log_.logMessage("log", "%s", "before");
  EXPECT_FALSE(log_.openLog(folder_.file("missing/log.txt").c_str(), "append"));
  log_.logMessage("log", "%s", "after a failed open");
  ASSERT_TRUE(log_.openLog(logPath().c_str(), "append"));
  log_.logMessage("log", "%s", "open");
  log_.closeLog();
  log_.logMessage("log", "%s", "after close");
  log_.logMessageW("log", kText.units, wide("after close").c_str());
  log_.closeLog();
  EXPECT_EQ(contents(), "open\n");
}

// Each call adds exactly one line feed, even when the text already ends with one, which gives an
// empty line; text passed through %s is not formatted again.
TEST_F(TavroAppLogTest, EachMessageIsItsTextAndOneLineFeed) {
  constexpr WideLiteral kLetter(u"a");
  constexpr WideLiteral kStatus(u"Returning status 0x%lx ");
  constexpr WideLiteral kMixed(u"%d|%5s|%-3s|%.2s|%c|%%|%u");
  ASSERT_TRUE(log_.openLog(logPath().c_str(), "write"));
  log_.logMessage("log", "a");
  log_.logMessageW("log", kLetter.units);
  log_.logMessage("log", "%s", "C:%d\\100%s\n");  // a path holding "%" is no format
  log_.logMessageW("log", kText.units, wide("C:%d\\100%s").c_str());
  log_.logMessageW("log", kStatus.units, 0x8012001DUL);
  // The wide format must handle %d, width and left alignment, precision, %c, %% and %u, with each
  // %s taking a wide string.
  log_.logMessageW("log", kMixed.units, -7, wide("ab").c_str(), wide("x").c_str(), wide("xyz").c_str(), 'Q', 8u);
  log_.closeLog();
  EXPECT_EQ(contents(),
            "a\na\nC:%d\\100%s\n\nC:%d\\100%s\nReturning status 0x8012001d \n-7|   ab|x  |xy|Q|%|8\n");
}

// A 1500-unit message keeps its first 1023 units in both forms, and the line feed is added after
// the cut.
TEST_F(TavroAppLogTest, LongMessagesAreCutTo1023Units) {
  std::string longText(1500, 'n');
  ASSERT_TRUE(log_.openLog(logPath().c_str(), "write"));
  log_.logMessage("log", "%s", longText.c_str());
  log_.logMessageW("log", kText.units, wide(longText).c_str());
  log_.closeLog();
  std::string cut(1023, 'n');
  EXPECT_EQ(contents(), cut + "\n" + cut + "\n");
}

TEST_F(TavroAppLogTest, WideMessagesFollowTheCurrentLocale) {
  WideText accented = wide("Caf\xC3\xA9 track");
  {
    LocaleScope locale("C");
    ASSERT_TRUE(locale.active());
    ASSERT_TRUE(log_.openLog(logPath().c_str(), "write"));
    log_.logMessageW("log", kText.units, accented.c_str());
    log_.closeLog();
  }
  // The C locale has no "é": the text stops before it.
  EXPECT_EQ(contents(), "Caf\n");
  {
    // Under C.UTF-8 the same wide text is written whole; that half is skipped where the locale is
    // missing.
    LocaleScope locale("C.UTF-8");
    if (!locale.active()) GTEST_SKIP() << "no C.UTF-8 locale";
    ASSERT_TRUE(log_.openLog(logPath().c_str(), "write"));
    log_.logMessageW("log", kText.units, accented.c_str());
    log_.closeLog();
  }
  EXPECT_EQ(contents(), "Caf\xC3\xA9 track\n");
}
