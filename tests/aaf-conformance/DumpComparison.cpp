/*
 * Compares a dump with its expected dump, first as parsed trees and then as text. differenceAt
 * walks both trees together, visiting object members by the sorted union of their keys and list
 * elements by index, so the first difference it finds does not depend on the order in which
 * members were written. firstTextDifference reports the first differing line. Both return nothing
 * when the inputs agree.
 */
#include "DumpComparison.h"

#include "DumpError.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

using nlohmann::json;

std::string shown(const json& value) {
  constexpr std::size_t kLimit = 200;
  std::string text = value.dump();
  if (text.size() > kLimit) text = text.substr(0, kLimit) + "...";
  return text;
}

bool isInteger(const json& value) {
  return value.type() == json::value_t::number_integer || value.type() == json::value_t::number_unsigned;
}

// Callers pass only integers. Mixed signedness needs the s >= 0 test: -1 against the unsigned
// 18446744073709551615 fails that test, where casting -1 to unsigned would give that same value.
bool integersEqual(const json& a, const json& b) {
  const bool aUnsigned = a.type() == json::value_t::number_unsigned;
  const bool bUnsigned = b.type() == json::value_t::number_unsigned;
  if (aUnsigned && bUnsigned) return a.get<std::uint64_t>() == b.get<std::uint64_t>();
  if (!aUnsigned && !bUnsigned) return a.get<std::int64_t>() == b.get<std::int64_t>();
  const json& signedOne = aUnsigned ? b : a;
  const json& unsignedOne = aUnsigned ? a : b;
  const std::int64_t s = signedOne.get<std::int64_t>();
  return s >= 0 && static_cast<std::uint64_t>(s) == unsignedOne.get<std::uint64_t>();
}

std::optional<std::string> differenceAt(const std::string& path, const json& expected, const json& actual) {
  const auto mismatch = [&] {
    return (path.empty() ? "<root>" : path) + ": expected " + shown(expected) + ", got " + shown(actual);
  };
  // nlohmann parses non-negative integers as unsigned and negative ones as signed, and a json
  // built from std::int64_t is signed, so equal integers can differ in type. They are settled
  // here, before the type check. A float against an integer still fails that check.
  if (isInteger(expected) && isInteger(actual)) {
    if (integersEqual(expected, actual)) return std::nullopt;
    return mismatch();
  }
  if (expected.type() != actual.type()) return mismatch();
  if (expected.is_object()) {
    std::set<std::string> keys;
    for (const auto& member : expected.items()) keys.insert(member.key());
    for (const auto& member : actual.items()) keys.insert(member.key());
    for (const std::string& key : keys) {
      const std::string memberPath = path + jsonPointerSegment(key);
      const auto inExpected = expected.find(key);
      const auto inActual = actual.find(key);
      // Every key comes from the union, so at least one find succeeds; a key absent from actual is
      // missing, and one absent from expected is unexpected.
      if (inActual == actual.end()) return memberPath + ": missing (expected " + shown(*inExpected) + ")";
      if (inExpected == expected.end()) return memberPath + ": unexpected " + shown(*inActual);
      if (auto difference = differenceAt(memberPath, *inExpected, *inActual)) return difference;
    }
    return std::nullopt;
  }
  if (expected.is_array()) {
    // Elements are compared up to the shorter length, then the first extra element is reported:
    // [1, 2] against [1] gives "/1: missing (expected 2)".
    const std::size_t common = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < common; ++i) {
      if (auto difference = differenceAt(path + "/" + std::to_string(i), expected[i], actual[i])) return difference;
    }
    const std::string elementPath = path + "/" + std::to_string(common);
    if (expected.size() > common) return elementPath + ": missing (expected " + shown(expected[common]) + ")";
    if (actual.size() > common) return elementPath + ": unexpected " + shown(actual[common]);
    return std::nullopt;
  }
  if (expected == actual) return std::nullopt;
  return mismatch();
}

// The line starting at `start`, with its LF when it has one.
std::string lineAt(const std::string& text, std::size_t start) {
  if (start >= text.size()) return "<end of text>";
  const std::size_t end = text.find('\n', start);
  return end == std::string::npos ? text.substr(start) + " <no final LF>" : text.substr(start, end - start);
}

}  // namespace

std::optional<std::string> firstJsonDifference(const json& expected, const json& actual) {
  return differenceAt("", expected, actual);
}

std::optional<std::string> firstTextDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return std::nullopt;
  std::size_t lineStart = 0;
  std::size_t line = 1;
  // Walks the common prefix and remembers where the line holding the first differing byte starts.
  // Both texts agree up to that point, so lineStart marks that line in each of them.
  for (std::size_t i = 0; i < expected.size() && i < actual.size() && expected[i] == actual[i]; ++i) {
    if (expected[i] == '\n') {
      lineStart = i + 1;
      ++line;
    }
  }
  return "line " + std::to_string(line) + ": expected \"" + lineAt(expected, lineStart) + "\", got \"" +
         lineAt(actual, lineStart) + "\"";
}
