/*
 * Writes JSON straight to a TextSink in the same layout as writeCanonicalJson, without building a
 * tree. A stack of open containers tracks each one's item count and last key, and afterKey_ marks
 * that a key awaits its value. Calls must nest properly, with each object value preceded by key(),
 * and keys must come in non-decreasing order. Misuse throws logic_error. Output collects in
 * buffer_ and goes to the sink in chunks of at least 64 KiB, with the rest only in finish().
 */
#include "JsonWriter.h"

#include <cstdio>
#include <stdexcept>

namespace {

constexpr std::size_t kFlushSize = 64 * 1024;

}  // namespace

// Reserves room past the flush size, since the buffer may exceed it by one piece before the next
// flush check.
JsonWriter::JsonWriter(TextSink& sink) : sink_(sink) { buffer_.reserve(kFlushSize + 4096); }

// Checked only at the start of each value, key or close, so a single long piece can push the
// buffer well past kFlushSize before it is written.
void JsonWriter::flushSome() {
  if (buffer_.size() < kFlushSize) return;
  sink_.write(buffer_.data(), buffer_.size());
  buffer_.clear();
}

// The first item opens a new line and later ones add ",\n". The indentation is one space per open
// container, matching the canonical layout.
void JsonWriter::beginItem() {
  Container& container = open_.back();
  buffer_ += container.items == 0 ? "\n" : ",\n";
  ++container.items;
  buffer_.append(open_.size(), ' ');
}

// A value right after its key stays on the key's line. A top-level value gets no prefix.
void JsonWriter::beginValue() {
  flushSome();
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (open_.empty()) return;
  if (open_.back().isObject) throw std::logic_error("JsonWriter: a value in an object without its key");
  beginItem();
}

void JsonWriter::beginObject() {
  beginValue();
  open_.push_back(Container{true, 0, std::string()});
  buffer_ += '{';
}

void JsonWriter::key(const std::string& key) {
  flushSome();
  if (open_.empty() || !open_.back().isObject || afterKey_) {
    throw std::logic_error("JsonWriter: a key outside an object or after another key");
  }
  Container& object = open_.back();
  // Equal keys are allowed, so a repeated key passes. Only a key sorting before the previous one
  // throws.
  if (object.items > 0 && key < object.lastKey) {
    throw std::logic_error("JsonWriter: key \"" + key + "\" written after \"" + object.lastKey + "\"");
  }
  object.lastKey = key;
  beginItem();
  buffer_ += '"';
  appendEscaped(key);
  buffer_ += "\": ";
  afterKey_ = true;
}

void JsonWriter::endContainer(char close) {
  flushSome();
  // Throws when the close does not match the innermost container, or when a key is still waiting
  // for its value.
  if (open_.empty() || open_.back().isObject != (close == '}') || afterKey_) {
    throw std::logic_error(std::string("JsonWriter: unmatched '") + close + "'");
  }
  // An empty container closes right after its opening bracket, giving {} or [].
  const bool empty = open_.back().items == 0;
  open_.pop_back();
  if (!empty) {
    buffer_ += '\n';
    buffer_.append(open_.size(), ' ');
  }
  buffer_ += close;
}

void JsonWriter::endObject() { endContainer('}'); }

void JsonWriter::beginList() {
  beginValue();
  open_.push_back(Container{false, 0, std::string()});
  buffer_ += '[';
}

void JsonWriter::endList() { endContainer(']'); }

void JsonWriter::signedInteger(std::int64_t value) {
  beginValue();
  buffer_ += std::to_string(value);
}

void JsonWriter::unsignedInteger(std::uint64_t value) {
  beginValue();
  buffer_ += std::to_string(value);
}

void JsonWriter::string(const std::string& text) {
  beginString();
  appendEscaped(text);
  endString();
}

// beginString, appendToString and endString let a long string be written in pieces. Each piece is
// escaped and may trigger a flush.
void JsonWriter::beginString() {
  beginValue();
  buffer_ += '"';
}

void JsonWriter::appendToString(const std::string& piece) {
  flushSome();
  appendEscaped(piece);
}

void JsonWriter::endString() { buffer_ += '"'; }

void JsonWriter::appendEscaped(const std::string& text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': buffer_ += "\\\""; break;
      case '\\': buffer_ += "\\\\"; break;
      case '\b': buffer_ += "\\b"; break;
      case '\f': buffer_ += "\\f"; break;
      case '\n': buffer_ += "\\n"; break;
      case '\r': buffer_ += "\\r"; break;
      case '\t': buffer_ += "\\t"; break;
      default:
        if (byte < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", byte);
          buffer_ += escape;
        } else {
          buffer_ += c;
        }
    }
  }
}

// The document's final LF and the remaining buffer reach the sink only here, and only when every
// container is closed.
void JsonWriter::finish() {
  if (!open_.empty() || afterKey_) throw std::logic_error("JsonWriter: finished inside an object or a list");
  buffer_ += '\n';
  sink_.write(buffer_.data(), buffer_.size());
  buffer_.clear();
}
