/*
 * Builds and parses command-line text under the rules in command_line.h. quoteArgument escapes one
 * argument so that splitCommandLine gives it back, and joinArguments quotes a whole list.
 * splitCommandLine walks the text with a quoted flag and counts each run of backslashes.
 */
#include "command_line.h"

namespace platform {

std::string quoteArgument(std::string_view argument, bool alwaysQuote) {
  // An empty argument is always quoted, since unquoted it would vanish when split.
  if (!alwaysQuote && !argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string_view::npos)
    return std::string(argument);
  std::string text = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote gets one more.
    text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    text += c;
    backslashes = 0;
  }
  text.append(2 * backslashes, '\\');  // before the closing quote
  text += '"';
  return text;
}

std::string joinArguments(const char* const* arguments, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += ' ';
    text += quoteArgument(arguments[i]);
  }
  return text;
}

std::vector<std::string> splitCommandLine(std::string_view commandLine) {
  std::vector<std::string> arguments;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  size_t i = 0;
  const size_t end = commandLine.size();
  while (true) {
    while (i < end && blank(commandLine[i])) ++i;
    // Blanks before an argument are skipped, and reaching the end here ends the split, so trailing
    // blanks add no empty argument.
    if (i == end) return arguments;
    std::string argument;
    bool quoted = false;
    while (i < end && (quoted || !blank(commandLine[i]))) {
      size_t backslashes = 0;
      while (i < end && commandLine[i] == '\\') {
        ++backslashes;
        ++i;
      }
      if (i < end && commandLine[i] == '"') {
        argument.append(backslashes / 2, '\\');
        if (backslashes % 2) {
          argument += '"';
        } else if (quoted && i + 1 < end && commandLine[i + 1] == '"') {
          argument += '"';
          ++i;
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        argument.append(backslashes, '\\');
        // After backslashes that are not before a quote, the next character is taken unless it is
        // a blank outside quotes, which ends the argument.
        if (i < end && (quoted || !blank(commandLine[i]))) argument += commandLine[i++];
      }
    }
    arguments.push_back(std::move(argument));
  }
}

}  // namespace platform
