// Reference counting and QueryInterface for the tests' stand-in COM objects,
// and the adoption of a newly created one by a smart pointer.
#pragma once

#include "AAF.h"
#include "AAFSmartPointer.h"

// A stand-in that implements the interfaces listed. IUnknown answers as
// First; answer() names which other interfaces the object gives out (null
// for those it refuses). The object deletes itself with its last reference.
template <class First, class... Others>
class FakeCom : public First, public Others... {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    *out = iid == IID_IUnknown ? static_cast<First*>(this) : answer(iid);
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    if (--references_ > 0) return references_;
    delete this;
    return 0;
  }

 protected:
  virtual ~FakeCom() = default;
  virtual void* answer(REFIID iid) = 0;

 private:
  ULONG references_ = 1;
};

// A smart pointer that takes over the one reference a new stand-in starts
// with.
template <class Interface>
IAAFSmartPointer<Interface> adopt(Interface* created) {
  IAAFSmartPointer<Interface> held;
  *&held = created;
  return held;
}
