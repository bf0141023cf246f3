// Hand-built type definitions and values behind the AAF interfaces, for the
// value categories that no shared file holds (characters, opaque values)
// and for failures inside the walk.
#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "AAFSmartPointer.h"

template <typename Interface>
const IID& iidOf();

// Reference counting and QueryInterface over the listed interfaces; starts
// with one reference, which adopt() hands to a smart pointer.
template <typename... Interfaces>
class FakeCom : public Interfaces... {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    *out = nullptr;
    if (iid == IID_IUnknown) {
      *out = static_cast<IUnknown*>(static_cast<std::tuple_element_t<0, std::tuple<Interfaces...>>*>(this));
    } else {
      (void)((iid == iidOf<Interfaces>() && (*out = static_cast<Interfaces*>(this))) || ...);
    }
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~FakeCom() = default;

 private:
  ULONG references_ = 1;
};

template <typename Interface, typename Fake>
IAAFSmartPointer<Interface> adopt(Fake* fake) {
  IAAFSmartPointer<Interface> pointer;
  *&pointer = fake;
  return pointer;
}

typedef IAAFSmartPointer<IAAFTypeDef> TypePointer;
typedef IAAFSmartPointer<IAAFPropertyValue> ValuePointer;

// A value: stored bytes, or elements for arrays and sets.
ValuePointer fakeValue(IAAFTypeDef* type, std::vector<aafUInt8> bytes);
ValuePointer fakeElements(IAAFTypeDef* type, std::vector<ValuePointer> elements);

TypePointer fakeUInt8Type();
TypePointer fakeCharacterType();
TypePointer fakeVariableArrayType(IAAFTypeDef* elementType);
TypePointer fakeSetType(IAAFTypeDef* elementType);
// Opaque values are stored as byte order, type id and value bytes.
TypePointer fakeOpaqueType();
// An extendible enumeration that names one AUID.
TypePointer fakeExtEnumType(const aafUID_t& namedId, const std::vector<aafCharacter>& name);
// A type of no known category.
TypePointer fakeUnknownCategoryType();
