// Turns the objects of a description into objects to write. An object is
// {"class": <class name>, <property name>: <value>, ...} or, as the dump tool
// prints it, {"class": ..., "properties": {...}}; "class" may be left out
// where the expected class is concrete (a TaggedValue in an attribute list).
// Properties are stored in the order given; required ones must be given.
// Values follow the property's type, in the dump tool's text forms:
//   integers; strings; enumerations by element name (or integer);
//   extendible enumerations by element name or AUID; AUIDs, Rationals
//   ("30000/1001") and TimeStamps ("2024-05-06T07:08:09.00") as text;
//   MobIDs as text or as a mob number (n > 0: the writer's numbered MobID,
//   0: the zero MobID); other records as objects of their members; arrays
//   and sets as lists (bytes also as hex text); indirect values as
//   {"type": <type name>, "value": ...}, or a string (aafString) or an
//   integer (aafInt32); strong references as objects, vectors and sets of
//   them as lists; weak references to data definitions by name or AUID, to
//   mobs by MobID, to class and type definitions by name or AUID.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Auid.h"
#include "DataDefinitions.h"
#include "JsonValue.h"
#include "OutObject.h"
#include "ReferencedPaths.h"
#include "ValueEncoder.h"
#include "WriterModel.h"

namespace aafwriter {

using AuidSet = std::set<aafUID_t, aafmodel::AuidLess>;

class ObjectComposer {
 public:
  ObjectComposer(const WriterModel& model, ReferencedPaths& paths, DataDefinitions& dataDefinitions);

  // The object the value describes; its class is the one named, or
  // `expected` when none is named. `where` names it in error messages.
  std::unique_ptr<OutObject> compose(const JsonValue& value, const ClassDefinition& expected, const std::string& where);

  // Builds an object step by step: an object of the class, then each
  // property by name (stored in the order added), then the check that every
  // required property is present. `where` names the object in messages.
  std::unique_ptr<OutObject> start(const ClassDefinition& cls);
  void add(OutObject& object, const ClassDefinition& cls, std::u16string_view property, const JsonValue& value,
           const std::string& where);
  void finish(const OutObject& object, const ClassDefinition& cls, const std::string& where);

  // A strong reference property of `owner` holding an object already composed.
  OutProperty strongReference(const ClassDefinition& owner, aafUInt16 pid, std::unique_ptr<OutObject> object) const;

  // Classes of the objects composed and types held by their indirect values.
  const AuidSet& usedClasses() const { return usedClasses_; }
  const AuidSet& usedTypes() const { return usedTypes_; }
  // The keys (stored MobIDs) that mob weak references name.
  const std::vector<Bytes>& referencedMobs() const { return referencedMobs_; }

 private:
  void addProperty(OutObject& object, const ClassDefinition& cls, std::u16string_view name, const JsonValue& value);
  void checkRequired(const OutObject& object, const ClassDefinition& cls) const;
  void composeProperty(OutObject& object, const PropertyDefinition& prop, const JsonValue& value);
  void addMobDefaults(OutObject& object, const ClassDefinition& cls);
  std::unique_ptr<OutObject> composeElement(const JsonValue& value, const TypeDefinition& referenceType);
  void composeObjects(OutProperty& out, const TypeDefinition& collection, const JsonValue& value, bool isSet);
  Bytes weakKey(const TypeDefinition& weakReference, const JsonValue& value);
  void setWeakTarget(OutProperty& out, const TypeDefinition& weakReference);

  [[noreturn]] void fail(const std::string& what) const;
  std::string location() const;

  const WriterModel& model_;
  ReferencedPaths& paths_;
  DataDefinitions& dataDefinitions_;
  AuidSet usedClasses_;
  AuidSet usedTypes_;
  ValueEncoder encoder_;
  const ClassDefinition& mobClass_;
  std::vector<std::string> path_;
  std::vector<Bytes> referencedMobs_;
  std::uint64_t mobsComposed_ = 0;
};

}  // namespace aafwriter
