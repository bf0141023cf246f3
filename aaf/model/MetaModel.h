// The meta-model: class, property and type definitions, from the built-in
// bootstrap model and from a file's meta-dictionary, looked up by AUID.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "AAFTypes.h"
#include "Auid.h"

namespace aafmodel {

struct PropertyDefinition {
  aafUID_t id{};
  std::u16string name;
  aafUID_t type{};
  aafUInt16 pid = 0;
  bool optional = false;
  bool uniqueIdentifier = false;
};

struct ClassDefinition {
  aafUID_t id{};
  std::u16string name;
  aafUID_t parent{};  // a root class names itself
  // The parent's definition, once MetaModel::linkParents has found it.
  const ClassDefinition* parentDefinition = nullptr;
  bool concrete = false;
  std::vector<PropertyDefinition> properties;  // the class's own, in definition order
};

struct TypeDefinition {
  aafUID_t id{};
  std::u16string name;
  eAAFTypeCategory_t category = kAAFTypeCatUnknown;

  // Integer: size in bytes (1, 2, 4, 8) and signedness.
  aafUInt8 size = 0;
  bool isSigned = false;

  // Enumeration: the integer type; fixed and variable array, set, string:
  // the element type; rename: the renamed type.
  aafUID_t elementType{};
  // Fixed array: the element count.
  aafUInt32 elementCount = 0;

  // Strong and weak reference: the class of the referenced objects.
  aafUID_t referencedClass{};
  // Weak reference: property AUIDs of the path from the root to the target set.
  std::vector<aafUID_t> targetSet;

  // Enumeration elements (name, value).
  std::vector<std::pair<std::u16string, aafInt64>> enumElements;
  // Extendible enumeration elements (name, AUID).
  std::vector<std::pair<std::u16string, aafUID_t>> extEnumElements;
  // Record members (name, type), in order.
  std::vector<std::pair<std::u16string, aafUID_t>> members;
};

// All definitions known for one open file. Definitions are added, never
// removed, so pointers returned stay valid for the model's lifetime.
class MetaModel {
 public:
  // A model holding the built-in definitions only.
  static std::unique_ptr<MetaModel> withBuiltins();
  // An empty model whose lookups fall back to base: what is added to it
  // stays in it, and base is never changed.
  static std::unique_ptr<MetaModel> over(std::shared_ptr<const MetaModel> base);

  // Adds a definition. A class that this model already holds keeps its properties
  // and gains the new ones (matched by property AUID; the new one wins);
  // its other fields are replaced. A known type is replaced.
  void addClass(ClassDefinition def);
  void addType(TypeDefinition def);

  // Links each class to its parent's definition, so that walking up a
  // hierarchy needs no look-up. Called once the model gets no more classes
  // (a class added later is looked up as before; a model over this one adds
  // types only, so the links hold for it too).
  void linkParents();

  const ClassDefinition* findClass(const aafUID_t& id) const;
  const TypeDefinition* findType(const aafUID_t& id) const;

  // The property with local id pid of the class or one of its ancestors.
  const PropertyDefinition* findProperty(const ClassDefinition& cls, aafUInt16 pid) const;
  // The parent of cls, or null for a root class or an unknown parent.
  const ClassDefinition* parentOf(const ClassDefinition& cls) const;
  // Whether cls is ancestor, or cls itself.
  bool isA(const ClassDefinition& cls, const aafUID_t& ancestor) const;

  // The fixed stored size of a value of the type, or 0 when it has none
  // (strings, variable arrays, sets, indirect values, streams, references).
  aafUInt32 fixedSize(const TypeDefinition& type) const;

  // Follows renames to the type they rename (at most a bounded chain).
  const TypeDefinition* resolveRenames(const TypeDefinition& type) const;

 private:
  std::shared_ptr<const MetaModel> base_;
  std::unordered_map<aafUID_t, std::unique_ptr<ClassDefinition>, AuidHash> classes_;
  std::unordered_map<aafUID_t, std::unique_ptr<TypeDefinition>, AuidHash> types_;
};

// The built-in bootstrap model: the Root class, the meta-model classes, and
// the baseline classes and types the project relies on.
std::vector<ClassDefinition> builtinClassDefinitions();
std::vector<TypeDefinition> builtinTypeDefinitions();

}  // namespace aafmodel
