// The writer's view of the object model: the built-in definitions plus the
// extension properties the writer can store and a tape descriptor class for
// source mobs, looked up by name as descriptions name them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "MetaModel.h"

namespace aafwriter {

using aafmodel::ClassDefinition;
using aafmodel::PropertyDefinition;
using aafmodel::TypeDefinition;

class WriterModel {
 public:
  WriterModel();

  const aafmodel::MetaModel& meta() const { return *model_; }

  // By name, or null.
  const ClassDefinition* findClassNamed(std::u16string_view name) const;
  const TypeDefinition* findTypeNamed(std::u16string_view name) const;

  // By AUID; the writer only asks for definitions its model holds, so a
  // missing one is an internal fault (thrown as ComposeError).
  const ClassDefinition& classOf(const aafUID_t& id) const;
  const TypeDefinition& typeOf(const aafUID_t& id) const;

  // The property of the class or one of its ancestors with this name, or null.
  const PropertyDefinition* findPropertyNamed(const ClassDefinition& cls, std::u16string_view name) const;
  // The property of the class or one of its ancestors with this pid.
  const PropertyDefinition& propertyOf(const ClassDefinition& cls, aafUInt16 pid) const;

  // The property that identifies objects of the class in a set, or null.
  const PropertyDefinition* uniqueIdentifierOf(const ClassDefinition& cls) const;

  // The pids from the root object to the set that holds the targets of a
  // weak-reference type (from its target set of property AUIDs).
  std::vector<aafUInt16> targetPath(const TypeDefinition& weakReference) const;

  // The class definitions the writer has, in definition order (parents
  // first), extension properties included.
  const std::vector<const ClassDefinition*>& classes() const { return classes_; }
  // The type definitions the writer has, in definition order.
  const std::vector<const TypeDefinition*>& types() const { return types_; }

  // A class of the meta-model (whose objects are definitions).
  bool isMetaModelClass(const ClassDefinition& cls) const;

  const ClassDefinition& rootClass() const { return *root_; }

 private:
  std::unique_ptr<aafmodel::MetaModel> model_;
  std::vector<const ClassDefinition*> classes_;
  std::vector<const TypeDefinition*> types_;
  std::unordered_map<std::u16string, const ClassDefinition*> classesByName_;
  std::unordered_map<std::u16string, const TypeDefinition*> typesByName_;
  const ClassDefinition* root_ = nullptr;
  const ClassDefinition* metaDefinition_ = nullptr;
  const ClassDefinition* metaDictionary_ = nullptr;
};

}  // namespace aafwriter
