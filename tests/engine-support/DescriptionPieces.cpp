/*
 * Builds the JSON text of aafcompose descriptions by plain concatenation. jsonText quotes and
 * escapes one string, jsonList joins items that are already JSON, and the tagged-value and
 * description helpers put those pieces together into objects.
 */
#include "DescriptionPieces.h"

#include <cstdio>

std::string jsonText(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) < 0x20) {
      // Six characters for the escape plus the terminator.
      char escape[7];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      out += escape;
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string jsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  // The separator is added only once something follows the opening bracket: items a and b give [a,
  // b], and an empty list gives [].
  for (const std::string& item : items) out += (out.size() > 1 ? ", " : "") + item;
  return out + "]";
}

std::string taggedValue(const std::string& name, const std::string& value) {
  return "{\"Name\": " + jsonText(name) + ", \"Value\": " + jsonText(value) + "}";
}

std::string metaTaggedValue(const std::vector<std::string>& nested) {
  return "{\"Name\": \"_META\", \"Value\": \"\", \"TaggedValueAttributeList\": " + jsonList(nested) + "}";
}

std::string descriptionOf(const std::vector<std::string>& mobs) { return "{\"Mobs\": " + jsonList(mobs) + "}"; }
