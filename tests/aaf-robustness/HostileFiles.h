// What the bound tests share: the built-in class and type ids their files
// use, files shaped around one hostile part, and reading such a file whole.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Auid.h"
#include "DumpError.h"
#include "MiniAaf.h"
#include "WholeRead.h"

namespace robustness {

namespace builtin {
constexpr aafUID_t kInterchangeObject = aafmodel::auid("0d010101-0101-0100-060e-2b3402060101");
constexpr aafUID_t kHeader = aafmodel::auid("0d010101-0101-2f00-060e-2b3402060101");
constexpr aafUID_t kContentStorage = aafmodel::auid("0d010101-0101-1800-060e-2b3402060101");
constexpr aafUID_t kSequence = aafmodel::auid("0d010101-0101-0f00-060e-2b3402060101");
constexpr aafUID_t kPulldown = aafmodel::auid("0d010101-0101-0c00-060e-2b3402060101");
constexpr aafUID_t kUInt8 = aafmodel::auid("01010100-0000-0000-060e-2b3401040101");
constexpr aafUID_t kUInt32 = aafmodel::auid("01010300-0000-0000-060e-2b3401040101");
constexpr aafUID_t kString = aafmodel::auid("01100200-0000-0000-060e-2b3401040101");
constexpr aafUID_t kIndirect = aafmodel::auid("04100300-0000-0000-060e-2b3401040101");

// Pids of the built-in properties the files use.
constexpr std::uint16_t kPidHeaderContent = 0x3b03;
constexpr std::uint16_t kPidContentMobs = 0x1901;
constexpr std::uint16_t kPidMobID = 0x4401;
constexpr std::uint16_t kPidSequenceComponents = 0x1001;
constexpr std::uint16_t kPidComponentAttributes = 0x0205;
constexpr std::uint16_t kPidPulldownInputSegment = 0x0d01;
}  // namespace builtin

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
