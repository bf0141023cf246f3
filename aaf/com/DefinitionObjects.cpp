/*
 * Makes each definition's COM object on first request, keyed by the address of its model
 * definition, so repeated lookups give the same object. Types made by created() keep their own
 * definition in a separate list. registerCreated later moves such a type into the model and into
 * the type map.
 */
#include "DefinitionObjects.h"

namespace aafcom {

TypeDefCore& DefinitionObjects::type(const aafmodel::TypeDefinition& definition) {
  // operator[] inserts an empty slot on the first lookup, and the next line fills it. Two distinct
  // definition objects with equal ids would still get two COM objects.
  auto& slot = types_[&definition];
  if (!slot) slot.reset(makeTypeDefObject(context_, definition));
  return *slot;
}

ClassDefImpl& DefinitionObjects::cls(const aafmodel::ClassDefinition& definition) {
  auto& slot = classes_[&definition];
  if (!slot) slot = std::make_unique<ClassDefImpl>(context_, definition);
  return *slot;
}

PropertyDefImpl& DefinitionObjects::property(const aafmodel::PropertyDefinition& definition) {
  auto& slot = properties_[&definition];
  if (!slot) slot = std::make_unique<PropertyDefImpl>(context_, definition);
  return *slot;
}

TypeDefCore& DefinitionObjects::created(eAAFTypeCategory_t category) {
  auto definition = std::make_unique<aafmodel::TypeDefinition>();
  definition->category = category;
  created_.emplace_back(makeTypeDefObject(context_, std::move(definition)));
  return *created_.back();
}

HRESULT DefinitionObjects::registerCreated(IAAFTypeDef* typeDef) {
  if (!typeDef) return AAFRESULT_NULL_PARAM;
  // An interface that is not a TypeDefCore casts to null. Null matches no entry, so the call ends
  // in AAFRESULT_INVALID_PARAM.
  auto* core = dynamic_cast<TypeDefCore*>(typeDef);
  for (auto it = created_.begin(); it != created_.end(); ++it) {
    if (it->get() != core || !core->ownDefinition()) continue;
    aafmodel::MetaModel& model = context_.model();
    // A type the dictionary already knows keeps its definition.
    if (model.findType(core->ownDefinition()->id)) return AAFRESULT_INVALID_PARAM;
    model.addType(*core->ownDefinition());
    // The type is looked up again after addType, so the object adopts the definition the model
    // holds. The map is keyed by that definition's address, which later type() lookups use.
    const aafmodel::TypeDefinition& registered = *model.findType(core->definition().id);
    core->adopt(registered);
    types_[&registered] = std::move(*it);
    // Erasing the moved-from slot destroys nothing. Returning right after the erase keeps the
    // invalidated iterator unused.
    created_.erase(it);
    return AAFRESULT_SUCCESS;
  }
  return AAFRESULT_INVALID_PARAM;
}

}  // namespace aafcom
