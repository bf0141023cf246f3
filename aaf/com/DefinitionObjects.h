// The COM objects of one file's definitions, made on first use, one per
// definition, destroyed with the file's context.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "ClassDefImpl.h"
#include "TypeDefImpl.h"

namespace aafcom {

class DefinitionObjects {
 public:
  explicit DefinitionObjects(FileContext& context) : context_(context) {}

  TypeDefCore& type(const aafmodel::TypeDefinition& definition);
  ClassDefImpl& cls(const aafmodel::ClassDefinition& definition);
  PropertyDefImpl& property(const aafmodel::PropertyDefinition& definition);
  // A type made by the caller, not yet in the model.
  TypeDefCore& created(eAAFTypeCategory_t category);
  // Registers a created type: the model takes its definition and lookups
  // find this object. AAFRESULT_INVALID_PARAM for a type not made here or
  // already registered.
  HRESULT registerCreated(IAAFTypeDef* typeDef);

 private:
  FileContext& context_;
  std::unordered_map<const aafmodel::TypeDefinition*, std::unique_ptr<TypeDefCore>> types_;
  std::unordered_map<const aafmodel::ClassDefinition*, std::unique_ptr<ClassDefImpl>> classes_;
  std::unordered_map<const aafmodel::PropertyDefinition*, std::unique_ptr<PropertyDefImpl>> properties_;
  std::vector<std::unique_ptr<TypeDefCore>> created_;
};

}  // namespace aafcom
