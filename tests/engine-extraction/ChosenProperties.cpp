#include "ChosenProperties.h"

#include "AafInput.h"

namespace {

template <class Interface>
IAAFSmartPointer<Interface> adopt(Interface* created) {
  IAAFSmartPointer<Interface> held;
  *&held = created;
  return held;
}

class PropertyList : public IEnumAAFProperties {
 public:
  explicit PropertyList(const std::vector<IAAFSmartPointer<IAAFProperty>>& properties) : properties_(properties) {}
  HRESULT QueryInterface(REFIID iid, void** out) override {
    *out = iid == IID_IUnknown || iid == IID_IEnumAAFProperties ? this : nullptr;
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
  HRESULT NextOne(IAAFProperty** property) override {
    if (next_ == properties_.size()) return AAFRESULT_NO_MORE_OBJECTS;
    *property = properties_[next_++];
    (*property)->AddRef();
    return S_OK;
  }

 private:
  std::vector<IAAFSmartPointer<IAAFProperty>> properties_;
  size_t next_ = 0;
  ULONG references_ = 1;
};

// Answers as IAAFObject and, for a header, as IAAFHeader.
class ChosenObject : public IAAFObject, public IAAFHeader {
 public:
  ChosenObject(IAAFObject* real, IAAFHeader* realHeader, const std::vector<std::string>& names)
      : real_(real), realHeader_(realHeader) {
    real_->AddRef();
    if (realHeader_) realHeader_->AddRef();
    for (const std::string& name : names) {
      IAAFSmartPointer<IAAFProperty> property = propertyOf(real, name);
      if (property) properties_.push_back(property);
    }
  }
  HRESULT QueryInterface(REFIID iid, void** out) override {
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IAAFObject) *out = static_cast<IAAFObject*>(this);
    if (iid == IID_IAAFHeader && realHeader_) *out = static_cast<IAAFHeader*>(this);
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
  HRESULT GetProperties(IEnumAAFProperties** properties) override {
    *properties = new PropertyList(properties_);
    return S_OK;
  }
  HRESULT GetDefinition(IAAFClassDef** definition) override { return real_->GetDefinition(definition); }
  HRESULT GetDictionary(IAAFDictionary** dictionary) override { return realHeader_->GetDictionary(dictionary); }
  HRESULT GetMobs(aafSearchCrit_t* criteria, IEnumAAFMobs** mobs) override {
    return realHeader_->GetMobs(criteria, mobs);
  }

 private:
  ~ChosenObject() {
    real_->Release();
    if (realHeader_) realHeader_->Release();
  }
  IAAFObject* real_;
  IAAFHeader* realHeader_;
  std::vector<IAAFSmartPointer<IAAFProperty>> properties_;
  ULONG references_ = 1;
};

}  // namespace

IAAFSmartPointer<IAAFObject> withChosenProperties(IAAFObject* real, const std::vector<std::string>& names) {
  return adopt<IAAFObject>(new ChosenObject(real, nullptr, names));
}

IAAFSmartPointer<IAAFHeader> headerWithChosenProperties(IAAFHeader* real, const std::vector<std::string>& names) {
  IAAFSmartPointer<IAAFObject> object;
  real->QueryInterface(IID_IAAFObject, reinterpret_cast<void**>(&object));
  return adopt<IAAFHeader>(new ChosenObject(object, real, names));
}
