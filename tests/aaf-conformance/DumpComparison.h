// Comparison of a dump with its expected dump: first as parsed JSON trees,
// reporting the first differing node by its JSON Pointer, then as text.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The first difference in document order (object keys in sorted order,
// list elements by index), as "<pointer>: expected <X>, got <Y>",
// "<pointer>: missing (expected <X>)" or "<pointer>: unexpected <Y>".
// Integers compare by value whether parsed signed or unsigned; a string
// never equals an integer.
std::optional<std::string> firstJsonDifference(const nlohmann::json& expected, const nlohmann::json& actual);

// The first differing line of two texts, as "line N: expected <X>, got <Y>"
// (a missing or extra line or final LF included).
std::optional<std::string> firstTextDifference(const std::string& expected, const std::string& actual);
