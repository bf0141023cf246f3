/*
 * Builds the COM object of a type definition by the type's category, either over a definition the
 * model holds or over one the caller hands over with ownership. Both overloads share
 * makeByCategory, which forwards the definition to the constructor of the matching class.
 */
#include "TypeDefCategories.h"

namespace aafcom {

namespace {

// Definition is either a const reference or an owning pointer passed as an rvalue; only one case
// runs, so an owned definition is moved at most once.
template <typename Definition>
TypeDefCore* makeByCategory(FileContext& context, eAAFTypeCategory_t category, Definition&& definition) {
  switch (category) {
    case kAAFTypeCatInt: return new TypeDefInt(context, std::forward<Definition>(definition));
    case kAAFTypeCatCharacter: return new TypeDefCharacter(context, std::forward<Definition>(definition));
    case kAAFTypeCatStrongObjRef:
    // Strong and weak references share one class.
    case kAAFTypeCatWeakObjRef: return new TypeDefObjectRef(context, std::forward<Definition>(definition));
    case kAAFTypeCatRename: return new TypeDefRename(context, std::forward<Definition>(definition));
    case kAAFTypeCatEnum: return new TypeDefEnum(context, std::forward<Definition>(definition));
    case kAAFTypeCatExtEnum: return new TypeDefExtEnum(context, std::forward<Definition>(definition));
    case kAAFTypeCatFixedArray: return new TypeDefFixedArray(context, std::forward<Definition>(definition));
    case kAAFTypeCatVariableArray: return new TypeDefVariableArray(context, std::forward<Definition>(definition));
    case kAAFTypeCatSet: return new TypeDefSet(context, std::forward<Definition>(definition));
    case kAAFTypeCatRecord: return new TypeDefRecord(context, std::forward<Definition>(definition));
    case kAAFTypeCatStream: return new TypeDefStream(context, std::forward<Definition>(definition));
    case kAAFTypeCatString: return new TypeDefString(context, std::forward<Definition>(definition));
    case kAAFTypeCatIndirect: return new TypeDefIndirect(context, std::forward<Definition>(definition));
    case kAAFTypeCatOpaque: return new TypeDefOpaque(context, std::forward<Definition>(definition));
    // Any other category, including values no case names, gets TypeDefOther, which answers only
    // IAAFTypeDef and IAAFMetaDefinition.
    default: return new TypeDefOther(context, std::forward<Definition>(definition));
  }
}

}  // namespace

TypeDefCore* makeTypeDefObject(FileContext& context, const aafmodel::TypeDefinition& definition) {
  return makeByCategory(context, definition.category, definition);
}

TypeDefCore* makeTypeDefObject(FileContext& context, std::unique_ptr<aafmodel::TypeDefinition> owned) {
  // The category is read before owned is handed on, so it never comes from a pointer that has been
  // moved from.
  eAAFTypeCategory_t category = owned->category;
  return makeByCategory(context, category, std::move(owned));
}

}  // namespace aafcom
