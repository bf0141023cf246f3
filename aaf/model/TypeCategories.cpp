/*
 * Maps each type category to the meta class carried by stored type definitions of that category,
 * and back, through one constant table that both functions scan linearly. A miss returns a fixed
 * fallback rather than an error.
 */
#include "TypeCategories.h"

#include "Auid.h"

namespace aafmodel {

namespace {

struct CategoryClass {
  eAAFTypeCategory_t category;
  aafUID_t classId;
};

// Each category and each class id appears in only one row, so either scan stops at its single
// matching row.
constexpr CategoryClass kCategoryClasses[] = {
    {kAAFTypeCatInt, auid("0d010101-0204-0000-060e-2b3402060101")},
    {kAAFTypeCatCharacter, auid("0d010101-0223-0000-060e-2b3402060101")},
    {kAAFTypeCatStrongObjRef, auid("0d010101-0205-0000-060e-2b3402060101")},
    {kAAFTypeCatWeakObjRef, auid("0d010101-0206-0000-060e-2b3402060101")},
    {kAAFTypeCatRename, auid("0d010101-020e-0000-060e-2b3402060101")},
    {kAAFTypeCatEnum, auid("0d010101-0207-0000-060e-2b3402060101")},
    {kAAFTypeCatFixedArray, auid("0d010101-0208-0000-060e-2b3402060101")},
    {kAAFTypeCatVariableArray, auid("0d010101-0209-0000-060e-2b3402060101")},
    {kAAFTypeCatSet, auid("0d010101-020a-0000-060e-2b3402060101")},
    {kAAFTypeCatRecord, auid("0d010101-020d-0000-060e-2b3402060101")},
    {kAAFTypeCatStream, auid("0d010101-020c-0000-060e-2b3402060101")},
    {kAAFTypeCatString, auid("0d010101-020b-0000-060e-2b3402060101")},
    {kAAFTypeCatExtEnum, auid("0d010101-0220-0000-060e-2b3402060101")},
    {kAAFTypeCatIndirect, auid("0d010101-0221-0000-060e-2b3402060101")},
    {kAAFTypeCatOpaque, auid("0d010101-0222-0000-060e-2b3402060101")},
};

}  // namespace

eAAFTypeCategory_t categoryOfTypeDefinitionClass(const aafUID_t& classId) {
  for (const CategoryClass& entry : kCategoryClasses) {
    if (entry.classId == classId) return entry.category;
  }
  // A class id outside the table yields the unknown category, which the meta-dictionary reader
  // treats as having no category fields.
  return kAAFTypeCatUnknown;
}

aafUID_t typeDefinitionClassOf(eAAFTypeCategory_t category) {
  for (const CategoryClass& entry : kCategoryClasses) {
    if (entry.category == category) return entry.classId;
  }
  // A category with no row, such as kAAFTypeCatUnknown, gets a value-initialized AUID.
  return aafUID_t{};
}

}  // namespace aafmodel
