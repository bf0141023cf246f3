// Command-line text: quoting, joining and splitting as the Microsoft C runtime
// splits it, and the Java command line the launcher composes.

#include "platform/command_line.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "manager_launcher.h"

namespace {

using platform::joinArguments;
using platform::quoteArgument;
using platform::splitCommandLine;
using Args = std::vector<std::string>;

// The first argument is the first word here, not a program name with its own rules; runs of blanks
// and tabs only separate words.
TEST(CommandLine, SplitsAsTheMicrosoftRuntimeDoes) {
  EXPECT_EQ(splitCommandLine(""), Args{});
  EXPECT_EQ(splitCommandLine("  \t "), Args{});
  EXPECT_EQ(splitCommandLine("\"abc\" d e"), (Args{"abc", "d", "e"}));
  // Backslashes not followed by a quote stay literal; quotes switch quoting on and off inside a
  // word, so d"e f"g becomes the single argument de fg.
  EXPECT_EQ(splitCommandLine("a\\\\\\b d\"e f\"g h"), (Args{"a\\\\\\b", "de fg", "h"}));
  // Three backslashes before a quote: the first two give one backslash and the third makes the
  // quote literal.
  EXPECT_EQ(splitCommandLine("a\\\\\\\"b c d"), (Args{"a\\\"b", "c", "d"}));
  // Four backslashes before a quote give two backslashes, and the quote is left free to open
  // quoting, which joins b c.
  EXPECT_EQ(splitCommandLine("a\\\\\\\\\"b c\" d e"), (Args{"a\\\\b c", "d", "e"}));
  // Inside quotes a doubled quote yields one literal quote and quoting continues, so the rest of
  // the line stays one argument.
  EXPECT_EQ(splitCommandLine("a\"b\"\" c d"), (Args{"ab\" c d"}));
  // A pair of quotes with nothing between still makes an argument, an empty one.
  EXPECT_EQ(splitCommandLine("\"\" x \"\""), (Args{"", "x", ""}));
  EXPECT_EQ(splitCommandLine("one\ttwo  three "), (Args{"one", "two", "three"}));
  // A trailing backslash with no quote after it is kept as is.
  EXPECT_EQ(splitCommandLine("trailing\\"), (Args{"trailing\\"}));
}

TEST(CommandLine, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(quoteArgument("plain"), "plain");
  // Without a blank, tab or quote nothing is quoted, so backslashes are left alone, even a
  // trailing one.
  EXPECT_EQ(quoteArgument("back\\slash\\"), "back\\slash\\");
  EXPECT_EQ(quoteArgument(""), "\"\"");
  EXPECT_EQ(quoteArgument("two words"), "\"two words\"");
  EXPECT_EQ(quoteArgument("say \"hi\""), "\"say \\\"hi\\\"\"");
  // Once quoted, trailing backslashes are doubled so the closing quote is not escaped: one
  // trailing backslash becomes two.
  EXPECT_EQ(quoteArgument("end\\ with\\"), "\"end\\ with\\\\\"");
  // A backslash run before a quote is doubled and the quote gets one more: a\"b becomes a\\\"b
  // inside the quotes.
  EXPECT_EQ(quoteArgument("a\\\"b"), "\"a\\\\\\\"b\"");
  // The second argument forces quotes even around a path that needs none.
  EXPECT_EQ(quoteArgument("/opt/Corvane/jre/bin/java", true), "\"/opt/Corvane/jre/bin/java\"");
}

TEST(CommandLine, JoinedArgumentsSplitBackOneForOne) {
  const char* arguments[] = {"plain", "two words", "say \"hi\"", "", "back\\slash\\", "tab\there",
                             "q\\\"", "Große", "--option=\"a b\""};
  const int count = sizeof arguments / sizeof *arguments;
  // The list mixes empty, blank, quoted, backslash-ended, tab and non-ASCII arguments; each must
  // come back unchanged after a join and a split.
  EXPECT_EQ(splitCommandLine(joinArguments(arguments, count)), Args(arguments, arguments + count));
  EXPECT_EQ(joinArguments(arguments, 0), "");
  // The count limits the join to the first two arguments, separated by one blank.
  EXPECT_EQ(joinArguments(arguments, 2), "plain \"two words\"");
}

TEST(CommandLine, RandomArgumentsSplitBackOneForOne) {
  // A fixed seed makes every round repeatable, so a failing text can be traced again.
  std::mt19937 random(20240610);
  // Plain letters mixed with every whitespace, backslash and quote character that quoting has to
  // handle.
  const std::string alphabet = "ab \t\\\"\n\v'";
  for (int round = 0; round < 2000; ++round) {
    // Zero to four arguments, each zero to seven characters long, so empty lists and empty
    // arguments come up too.
    Args arguments(random() % 5);
    std::vector<const char*> pointers;
    for (std::string& argument : arguments) {
      argument.resize(random() % 8);
      for (char& c : argument) c = alphabet[random() % alphabet.size()];
      pointers.push_back(argument.c_str());
    }
    const std::string text = joinArguments(pointers.data(), static_cast<int>(pointers.size()));
    ASSERT_EQ(splitCommandLine(text), arguments) << text;
  }
}

// The Java path is always quoted, the classpath joins the two jars with a colon, and a blank
// follows the main class even when no arguments come after it.
TEST(JavaCommandLine, WithoutArgumentsEndsWithTheMainClassAndOneBlank) {
  EXPECT_EQ(lumaset_manager::composeCommandLine("/opt/Corvane Install/jre/bin/java", ""),
            "\"/opt/Corvane Install/jre/bin/java\" -classpath \"LumasetManager.jar:Xerces.jar\" LumasetManager ");
}

TEST(JavaCommandLine, ArgumentsFollowAsTheyStand) {
  EXPECT_EQ(lumaset_manager::composeCommandLine("/opt/lumaset/jre/bin/java", "-open \"My Project\" x"),
            "\"/opt/lumaset/jre/bin/java\" -classpath \"LumasetManager.jar:Xerces.jar\" LumasetManager "
            "-open \"My Project\" x");
  // Splitting the composed line shows the argument text is appended unquoted, so its own quotes
  // group My Project into one argument.
  EXPECT_EQ(splitCommandLine(lumaset_manager::composeCommandLine("/opt/lumaset/jre/bin/java", "-open \"My Project\" x")),
            (Args{"/opt/lumaset/jre/bin/java", "-classpath", "LumasetManager.jar:Xerces.jar", "LumasetManager",
                  "-open", "My Project", "x"}));
}

// A path holding a blank, quotes and a backslash must come back as the first argument, whole.
TEST(JavaCommandLine, AJavaPathWithAQuoteStaysOnePiece) {
  const std::string path = "/opt/a \"b\\\"/jre/bin/java";
  EXPECT_EQ(splitCommandLine(lumaset_manager::composeCommandLine(path.c_str(), ""))[0], path);
}

}  // namespace
