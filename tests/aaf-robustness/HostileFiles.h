// What the bound tests share: files shaped around one hostile part, and
// reading such a file whole.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Auid.h"
#include "DumpError.h"
#include "MiniAaf.h"
#include "WholeRead.h"

namespace robustness {

// The pid of the property that files made by withHostileProperty add to
// the Header.
constexpr std::uint16_t kPidHostile = 0xfff0;

// A file whose Header's Content property holds the object.
Bytes withContent(MiniObject content, MiniObject dictionary = metaDictionary({}, {}));

// A file whose meta-dictionary adds the types to the built-in ones and
// gives the Header a property "Hostile" (kPidHostile) of the type typeId,
// which the Header holds with the value.
Bytes withHostileProperty(std::vector<MiniObject> types, const aafUID_t& typeId, Bytes value);

// The path of a temporary file named after the running test.
std::string testFilePath();

// Writes the bytes to a temporary file of the running test and reads it
// whole; the file is removed afterwards.
ReadOutcome readBytes(const Bytes& file);

// Expects the outcome's status, compared by hex form, showing its message.
#define EXPECT_STATUS(outcome, expected) \
  EXPECT_EQ(statusHex((outcome).status), statusHex(expected)) << (outcome).message

}  // namespace robustness
