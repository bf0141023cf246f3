/*
 * Factory functions and the two builders of JsonNode. Each node records its kind, and append and
 * add refuse to grow a node of the wrong kind.
 */
#include "JsonNode.h"

#include <stdexcept>
#include <utility>

JsonNode JsonNode::signedInteger(std::int64_t value) {
  JsonNode node(Kind::SignedInteger);
  // The signed value is kept as its bit pattern in the shared unsigned field, and signedValue()
  // casts it back, so -1 round-trips.
  node.integer_ = static_cast<std::uint64_t>(value);
  return node;
}

JsonNode JsonNode::unsignedInteger(std::uint64_t value) {
  JsonNode node(Kind::UnsignedInteger);
  node.integer_ = value;
  return node;
}

JsonNode JsonNode::string(std::string text) {
  JsonNode node(Kind::String);
  node.text_ = std::move(text);
  return node;
}

JsonNode JsonNode::list() { return JsonNode(Kind::List); }

JsonNode JsonNode::object() { return JsonNode(Kind::Object); }

void JsonNode::append(JsonNode element) {
  // A wrong-kind call throws logic_error, leaving the node unchanged.
  if (kind_ != Kind::List) throw std::logic_error("JsonNode::append on a node that is not a list");
  elements_.push_back(std::move(element));
}

void JsonNode::add(std::string key, JsonNode value) {
  if (kind_ != Kind::Object) throw std::logic_error("JsonNode::add on a node that is not an object");
  // Duplicate keys are not merged; both members are kept in order.
  members_.push_back(JsonMember{std::move(key), std::move(value)});
}
