/*
 * Finds where two JsonValue trees first disagree and reports it as a readable path. show renders
 * one value briefly for the message, and firstDifference recurses depth-first, adding "/index" or
 * "/key" to the path at each level. The first mismatch stops the walk.
 */
#include "JsonComparison.h"

#include "Utf.h"

using aafwriter::JsonValue;

namespace {

// Arrays show only their length and objects are not expanded, so a message stays one short line
// however deep the values are.
std::string show(const JsonValue& v) {
  switch (v.kind()) {
    case JsonValue::Kind::Null:
      return "null";
    case JsonValue::Kind::Boolean:
      return v.boolean() ? "true" : "false";
    case JsonValue::Kind::Integer:
      return std::to_string(v.integer());
    case JsonValue::Kind::String:
      return "\"" + aafwriter::utf8FromUtf16(v.string()) + "\"";
    case JsonValue::Kind::Array:
      return "a list of " + std::to_string(v.items().size());
    case JsonValue::Kind::Object:
      return "an object";
  }
  // Reached only if kind() returns a value outside the enumeration.
  return "?";
}

}  // namespace

std::optional<std::string> firstDifference(const JsonValue& expected, const JsonValue& actual,
                                           const std::string& path) {
  auto differ = [&] { return path + ": expected " + show(expected) + ", got " + show(actual); };
  // A kind mismatch is reported before any contents are compared. An array against an object, for
  // example, gives "path: expected a list of 2, got an object".
  if (expected.kind() != actual.kind()) return differ();
  switch (expected.kind()) {
    case JsonValue::Kind::Array:
      // A length mismatch is reported at the array itself, before any element is compared.
      if (expected.items().size() != actual.items().size()) return differ();
      for (std::size_t i = 0; i < expected.items().size(); ++i)
        if (auto d = firstDifference(expected.items()[i], actual.items()[i], path + "/" + std::to_string(i))) return d;
      return std::nullopt;
    case JsonValue::Kind::Object:
      // Expected members are walked in their own order and looked up by key in actual, so member
      // order never counts. A missing key is reported before any value under it is compared.
      for (const auto& member : expected.members()) {
        const std::string at = path + "/" + aafwriter::utf8FromUtf16(member.key);
        const JsonValue* other = actual.find(member.key);
        if (!other) return at + ": missing";
        if (auto d = firstDifference(member.value, *other, at)) return d;
      }
      // Extra members in actual are reported only after every expected member has matched.
      for (const auto& member : actual.members())
        if (!expected.find(member.key)) return path + "/" + aafwriter::utf8FromUtf16(member.key) + ": unexpected";
      return std::nullopt;
    case JsonValue::Kind::Null:
      // Two nulls always match.
      return std::nullopt;
    case JsonValue::Kind::Boolean:
      return expected.boolean() == actual.boolean() ? std::nullopt : std::optional<std::string>(differ());
    case JsonValue::Kind::Integer:
      return expected.integer() == actual.integer() ? std::nullopt : std::optional<std::string>(differ());
    case JsonValue::Kind::String:
      return expected.string() == actual.string() ? std::nullopt : std::optional<std::string>(differ());
  }
  return differ();
}
