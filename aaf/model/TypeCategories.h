// The meta classes of type definitions and the type category each stands for.
#pragma once

#include "AAFTypes.h"

namespace aafmodel {

// The category of a type definition stored with that class id;
// kAAFTypeCatUnknown for any other class.
eAAFTypeCategory_t categoryOfTypeDefinitionClass(const aafUID_t& classId);

// The class id of type definitions of a category (categories 1 to 15).
aafUID_t typeDefinitionClassOf(eAAFTypeCategory_t category);

}  // namespace aafmodel
