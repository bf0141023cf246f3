// The tree of a dump before it is written as text: integers (signed or
// unsigned, 64-bit), strings, lists and objects. Members keep the order in
// which they were added; the text writer puts keys in canonical order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct JsonMember;

class JsonNode {
 public:
  enum class Kind { SignedInteger, UnsignedInteger, String, List, Object };

  static JsonNode signedInteger(std::int64_t value);
  static JsonNode unsignedInteger(std::uint64_t value);
  static JsonNode string(std::string text);
  static JsonNode list();
  static JsonNode object();

  // Lists only.
  void append(JsonNode element);
  // Objects only.
  void add(std::string key, JsonNode value);

  Kind kind() const { return kind_; }
  std::int64_t signedValue() const { return static_cast<std::int64_t>(integer_); }
  std::uint64_t unsignedValue() const { return integer_; }
  const std::string& text() const { return text_; }
  const std::vector<JsonNode>& elements() const { return elements_; }
  const std::vector<JsonMember>& members() const { return members_; }

 private:
  explicit JsonNode(Kind kind) : kind_(kind) {}

  Kind kind_;
  std::uint64_t integer_ = 0;
  std::string text_;
  std::vector<JsonNode> elements_;
  std::vector<JsonMember> members_;
};

struct JsonMember {
  std::string key;
  JsonNode value;
};
