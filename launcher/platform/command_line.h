#pragma once
// Command-line text as Windows programs receive it: one text holding the
// program and its arguments, split into arguments the way the Microsoft C
// runtime splits it. The launcher composes the Java command line as such a
// text and the process stand-in splits it again into the argument vector it
// executes, so the text is what the Java program gets.
//
// Splitting rules (the Microsoft C runtime's, applied to every argument, the
// program's name included): arguments are separated by blanks and tabs; a
// double quote starts or ends a quoted part in which blanks belong to the
// argument; 2n backslashes before a double quote stand for n backslashes and
// the quote is a delimiter, 2n+1 backslashes before a double quote for n
// backslashes and a literal quote; backslashes not before a quote stand for
// themselves; inside a quoted part, two double quotes stand for one literal
// quote.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One argument as command-line text that splits back into exactly that
// argument: unchanged when it is not empty and holds no blank, tab, line
// feed, vertical tab or double quote (and alwaysQuote is false), otherwise
// enclosed in double quotes with its quotes and the backslashes before them
// escaped.
std::string quoteArgument(std::string_view argument, bool alwaysQuote = false);

// The arguments quoted and joined by single blanks; empty for none.
std::string joinArguments(const char* const* arguments, int count);

// The command-line text split into its arguments.
std::vector<std::string> splitCommandLine(std::string_view commandLine);

}  // namespace platform
