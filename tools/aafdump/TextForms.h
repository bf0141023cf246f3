// Text forms of the values the dump writes as strings: AUIDs, MobIDs,
// rationals, time stamps and byte strings.
#pragma once

#include <cstddef>
#include <string>

#include "AAFTypes.h"

// dddddddd-dddd-dddd-dddd-dddddddddddd, lower-case.
std::string auidText(const aafUID_t& id);

// label (24 hex digits)-length (2)-instance high, mid, low (6)-material AUID.
std::string mobIdText(const aafMobID_t& id);

// numerator/denominator in signed decimal, never reduced.
std::string rationalText(const aafRational_t& value);

// YYYY-MM-DDThh:mm:ss.ff as stored: the year with at least four digits
// (a '-' before it when negative), the other fields with at least two.
std::string timeStampText(const aafTimeStamp_t& value);

// Two lower-case hex digits per byte, no separators.
std::string hexText(const aafUInt8* bytes, std::size_t count);
