// Building blocks of the COM-style objects: interface identifiers by type,
// QueryInterface over a list of interfaces, and reference counting (plain
// counters: the objects of an open file belong to one thread at a time, as
// its FileContext does).
#pragma once

#include "AAF.h"

namespace aafcom {

template <typename I>
struct InterfaceId;

#define AAFCOM_INTERFACE_ID(I) \
  template <>                  \
  struct InterfaceId<I> {      \
    static const IID& get() { return IID_##I; } \
  }

AAFCOM_INTERFACE_ID(IAAFFile);
AAFCOM_INTERFACE_ID(IAAFHeader);
AAFCOM_INTERFACE_ID(IAAFDictionary);
AAFCOM_INTERFACE_ID(IEnumAAFMobs);
AAFCOM_INTERFACE_ID(IAAFMob);
AAFCOM_INTERFACE_ID(IAAFObject);
AAFCOM_INTERFACE_ID(IEnumAAFProperties);
AAFCOM_INTERFACE_ID(IAAFProperty);
AAFCOM_INTERFACE_ID(IAAFPropertyDef);
AAFCOM_INTERFACE_ID(IAAFPropertyValue);
AAFCOM_INTERFACE_ID(IAAFClassDef);
AAFCOM_INTERFACE_ID(IAAFMetaDefinition);
AAFCOM_INTERFACE_ID(IAAFDefObject);
AAFCOM_INTERFACE_ID(IAAFTypeDef);
AAFCOM_INTERFACE_ID(IAAFTypeDefInt);
AAFCOM_INTERFACE_ID(IAAFTypeDefCharacter);
AAFCOM_INTERFACE_ID(IAAFTypeDefObjectRef);
AAFCOM_INTERFACE_ID(IAAFTypeDefRename);
AAFCOM_INTERFACE_ID(IAAFTypeDefEnum);
AAFCOM_INTERFACE_ID(IAAFTypeDefExtEnum);
AAFCOM_INTERFACE_ID(IAAFTypeDefFixedArray);
AAFCOM_INTERFACE_ID(IAAFTypeDefVariableArray);
AAFCOM_INTERFACE_ID(IAAFTypeDefSet);
AAFCOM_INTERFACE_ID(IAAFTypeDefRecord);
AAFCOM_INTERFACE_ID(IAAFTypeDefStream);
AAFCOM_INTERFACE_ID(IAAFTypeDefString);
AAFCOM_INTERFACE_ID(IAAFTypeDefIndirect);
AAFCOM_INTERFACE_ID(IAAFTypeDefOpaque);
AAFCOM_INTERFACE_ID(IEnumAAFPropertyValues);

#undef AAFCOM_INTERFACE_ID

// Answers QueryInterface for the interfaces Is... of self; the first one
// stands for IUnknown. Returns true when the interface was found.
template <typename Self, typename First, typename... Rest>
bool findInterface(Self* self, REFIID riid, void** out) {
  if (riid == IID_IUnknown) {
    *out = static_cast<IUnknown*>(static_cast<First*>(self));
    return true;
  }
  bool found = false;
  auto check = [&](auto* iface, const IID& id) {
    if (!found && riid == id) {
      *out = iface;
      found = true;
    }
  };
  check(static_cast<First*>(self), InterfaceId<First>::get());
  (check(static_cast<Rest*>(self), InterfaceId<Rest>::get()), ...);
  return found;
}

// A stand-alone object with its own reference count, answering the listed
// interfaces. Derived classes implement the interface methods.
template <typename... Interfaces>
class ComObject : public Interfaces... {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return AAFRESULT_NULL_PARAM;
    *ppv = nullptr;
    if (!answers(riid) || !findInterface<ComObject, Interfaces...>(this, riid, ppv)) return E_NOINTERFACE;
    AddRef();
    return AAFRESULT_SUCCESS;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  ComObject() = default;
  virtual ~ComObject() = default;
  // Objects that answer an interface only in some states (a mob answers
  // IAAFMob, a header IAAFHeader) narrow the list here.
  virtual bool answers(REFIID) { return true; }

 private:
  ULONG refs_ = 1;
};

// Hands out an interface pointer of a newly created object (reference count
// already 1), or fails for a null out-parameter.
template <typename I, typename Object>
HRESULT handOut(Object* object, I** out) {
  if (!out) {
    object->Release();
    return AAFRESULT_NULL_PARAM;
  }
  *out = static_cast<I*>(object);
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcom
