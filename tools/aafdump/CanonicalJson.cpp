/*
 * Renders a JsonNode tree as canonical text by recursing through appendNode with the nesting
 * level. Each level adds one space of indentation. Non-empty lists and objects put every item on
 * its own line, while empty ones print as [] and {}. Object members are written in key order from
 * a stable sort, and the whole text ends with one LF.
 */
#include "CanonicalJson.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void appendEscaped(std::string& out, const std::string& text) {
  out += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", byte);
          out += escape;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void appendIndent(std::string& out, int level) { out.append(static_cast<std::size_t>(level), ' '); }

// std::string compares its characters as unsigned char, which for UTF-8 is
// code point order.
std::vector<const JsonMember*> sortedMembers(const JsonNode& object) {
  std::vector<const JsonMember*> members;
  members.reserve(object.members().size());
  for (const JsonMember& member : object.members()) members.push_back(&member);
  // Stable, so members with equal keys keep the order in which they were added.
  std::stable_sort(members.begin(), members.end(),
                   [](const JsonMember* a, const JsonMember* b) { return a->key < b->key; });
  return members;
}

void appendNode(std::string& out, const JsonNode& node, int level) {
  switch (node.kind()) {
    case JsonNode::Kind::SignedInteger: out += std::to_string(node.signedValue()); break;
    case JsonNode::Kind::UnsignedInteger: out += std::to_string(node.unsignedValue()); break;
    case JsonNode::Kind::String: appendEscaped(out, node.text()); break;
    case JsonNode::Kind::List: {
      if (node.elements().empty()) {
        out += "[]";
        break;
      }
      out += "[\n";
      const std::size_t count = node.elements().size();
      for (std::size_t i = 0; i < count; ++i) {
        appendIndent(out, level + 1);
        appendNode(out, node.elements()[i], level + 1);
        // Every item but the last is followed by a comma; the last line then gets its closing
        // bracket at the parent's indentation.
        out += i + 1 < count ? ",\n" : "\n";
      }
      appendIndent(out, level);
      out += ']';
      break;
    }
    case JsonNode::Kind::Object: {
      if (node.members().empty()) {
        out += "{}";
        break;
      }
      out += "{\n";
      const std::vector<const JsonMember*> members = sortedMembers(node);
      for (std::size_t i = 0; i < members.size(); ++i) {
        appendIndent(out, level + 1);
        appendEscaped(out, members[i]->key);
        out += ": ";
        appendNode(out, members[i]->value, level + 1);
        out += i + 1 < members.size() ? ",\n" : "\n";
      }
      appendIndent(out, level);
      out += '}';
      break;
    }
  }
}

}  // namespace

// The root is written at level 0, so its own items sit one space in.
std::string writeCanonicalJson(const JsonNode& root) {
  std::string out;
  appendNode(out, root, 0);
  out += '\n';
  return out;
}
