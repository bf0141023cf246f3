// Encodes a description's value as the stored bytes of a property in data
// form, following its type: integers, enumerations, records (AUID, MobID,
// Rational and TimeStamp in their text forms), arrays, sets, strings and
// indirect values.
#pragma once

#include <set>

#include "Auid.h"
#include "Bytes.h"
#include "JsonValue.h"
#include "WriterModel.h"

namespace aafwriter {

class ValueEncoder {
 public:
  // Actual types of indirect values are added to usedTypes: the
  // meta-dictionary must define them.
  ValueEncoder(const WriterModel& model, std::set<aafUID_t, aafmodel::AuidLess>& usedTypes)
      : model_(model), usedTypes_(usedTypes) {}

  // Appends the encoding; throws ComposeError saying what does not fit.
  void encode(Bytes& out, const TypeDefinition& type, const JsonValue& value) const;

  // Whether a property of this type is stored in data form.
  bool isDataType(const TypeDefinition& type) const;

 private:
  void encodeInteger(Bytes& out, const TypeDefinition& type, std::int64_t value) const;
  void encodeEnumeration(Bytes& out, const TypeDefinition& type, const JsonValue& value) const;
  void encodeExtendibleEnumeration(Bytes& out, const TypeDefinition& type, const JsonValue& value) const;
  void encodeRecord(Bytes& out, const TypeDefinition& type, const JsonValue& value) const;
  void encodeArray(Bytes& out, const TypeDefinition& type, const JsonValue& value, std::size_t fixedCount) const;
  void encodeIndirect(Bytes& out, const JsonValue& value) const;

  const WriterModel& model_;
  std::set<aafUID_t, aafmodel::AuidLess>& usedTypes_;
};

}  // namespace aafwriter
