// Writes the canonical text form of a dump as the walk produces it: one
// space of indentation per level, every member and element on its own line,
// keys in code point order (unsigned UTF-8 bytes), minimal string escapes,
// plain decimal integers, and one LF at the end.
//
// The writer does not sort: the walk hands it each object's keys in order
// (a key that sorts before the one written before it in the same object is
// a fault of the walk, std::logic_error). Text goes to the sink in pieces
// of a few tens of kilobytes; the last thing written stays in the writer
// until finish(), so a document that never finishes never reaches the sink
// whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Where the writer's text goes.
class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void write(const char* data, std::size_t size) = 0;
};

// Appends the text to a string.
class StringSink : public TextSink {
 public:
  void write(const char* data, std::size_t size) override { text_.append(data, size); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Drops the text (a walk run for its failures only).
class DiscardingSink : public TextSink {
 public:
  void write(const char*, std::size_t) override {}
};

class JsonWriter {
 public:
  explicit JsonWriter(TextSink& sink);
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void beginObject();
  // The next member's key; its value follows.
  void key(const std::string& key);
  void endObject();

  void beginList();
  void endList();

  void signedInteger(std::int64_t value);
  void unsignedInteger(std::uint64_t value);
  void string(const std::string& text);

  // A string written in pieces: beginString(), any number of
  // appendToString(), endString().
  void beginString();
  void appendToString(const std::string& piece);
  void endString();

  // Ends the document with its LF and hands the rest of the text to the sink.
  void finish();

 private:
  struct Container {
    bool isObject;
    std::size_t items;
    std::string lastKey;
  };

  // Separator and indentation before a value: none after a key or at the
  // top, else those of a new list element.
  void beginValue();
  void beginItem();
  void endContainer(char close);
  void appendEscaped(const std::string& text);
  // Hands the text written so far to the sink once there is enough of it.
  void flushSome();

  TextSink& sink_;
  std::string buffer_;
  std::vector<Container> open_;
  bool afterKey_ = false;
};
