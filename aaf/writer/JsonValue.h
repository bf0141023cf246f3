// A parsed JSON value, as the writer's descriptions use it: objects keep
// their members in the order written, numbers are 64-bit integers, and text
// is UTF-16 (so that a description can hold any string an AAF file can,
// unpaired surrogates included).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace aafwriter {

struct JsonMember;

class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Object = std::vector<JsonMember>;
  enum class Kind { Null, Boolean, Integer, String, Array, Object };

  JsonValue() = default;
  explicit JsonValue(bool value) : value_(value) {}
  explicit JsonValue(std::int64_t value) : value_(value) {}
  explicit JsonValue(std::u16string value) : value_(std::move(value)) {}
  static JsonValue array() { return JsonValue(Array{}); }
  static JsonValue object() { return JsonValue(Object{}); }

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool isNull() const { return kind() == Kind::Null; }
  bool isBoolean() const { return kind() == Kind::Boolean; }
  bool isInteger() const { return kind() == Kind::Integer; }
  bool isString() const { return kind() == Kind::String; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isObject() const { return kind() == Kind::Object; }

  // The accessors expect the kind they name.
  bool boolean() const { return std::get<bool>(value_); }
  std::int64_t integer() const { return std::get<std::int64_t>(value_); }
  const std::u16string& string() const { return std::get<std::u16string>(value_); }
  const Array& items() const { return std::get<Array>(value_); }
  const Object& members() const { return std::get<Object>(value_); }

  // The member with this key, or null (also when this is not an object).
  const JsonValue* find(std::u16string_view key) const;

  // Builders: append an element to an array, a member to an object.
  JsonValue& push(JsonValue value);
  JsonValue& set(std::u16string key, JsonValue value);

 private:
  explicit JsonValue(Array value) : value_(std::move(value)) {}
  explicit JsonValue(Object value) : value_(std::move(value)) {}

  std::variant<std::monostate, bool, std::int64_t, std::u16string, Array, Object> value_;
};

struct JsonMember {
  std::u16string key;
  JsonValue value;
};

// Parses one JSON text (UTF-8). Fractions and exponents are refused, as are
// duplicate keys in one object. Throws ComposeError naming line and column.
JsonValue parseJson(std::string_view text);

}  // namespace aafwriter
