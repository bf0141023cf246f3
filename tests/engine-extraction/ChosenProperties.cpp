#include "ChosenProperties.h"

#include "FakeCom.h"
#include "PropertyNavigation.h"

namespace {

// Enumerates a fixed list of properties once, from the first; after the last, every further call
// reports no more objects.
class PropertyList : public FakeCom<IEnumAAFProperties> {
 public:
  explicit PropertyList(const std::vector<IAAFSmartPointer<IAAFProperty>>& properties) : properties_(properties) {}
  HRESULT NextOne(IAAFProperty** property) override {
    if (next_ == properties_.size()) return AAFRESULT_NO_MORE_OBJECTS;
    *property = properties_[next_++];
    (*property)->AddRef();
    return S_OK;
  }

 private:
  void* answer(REFIID iid) override {
    return iid == IID_IEnumAAFProperties ? static_cast<IEnumAAFProperties*>(this) : nullptr;
  }
  std::vector<IAAFSmartPointer<IAAFProperty>> properties_;
  size_t next_ = 0;
};

// Answers as IAAFObject and, for a header, as IAAFHeader.
class ChosenObject : public FakeCom<IAAFObject, IAAFHeader> {
 public:
  ChosenObject(IAAFObject* real, IAAFHeader* realHeader, const std::vector<std::string>& names)
      : real_(real), realHeader_(realHeader) {
    real_->AddRef();
    if (realHeader_) realHeader_->AddRef();
    for (const std::string& name : names) {
      // A name the real object lacks gives an empty pointer and is skipped, so the enumeration has
      // fewer entries than names.
      IAAFSmartPointer<IAAFProperty> property = propertyOf(real, name);
      if (property) properties_.push_back(property);
    }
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
  ~ChosenObject() override {
    real_->Release();
    if (realHeader_) realHeader_->Release();
  }
  void* answer(REFIID iid) override {
    if (iid == IID_IAAFObject) return static_cast<IAAFObject*>(this);
    // Only a wrapped header answers as IAAFHeader; a plain object wrapper answers as IAAFObject
    // alone.
    if (iid == IID_IAAFHeader && realHeader_) return static_cast<IAAFHeader*>(this);
    return nullptr;
  }
  IAAFObject* real_;
  IAAFHeader* realHeader_;
  std::vector<IAAFSmartPointer<IAAFProperty>> properties_;
};

}  // namespace

IAAFSmartPointer<IAAFObject> withChosenProperties(IAAFObject* real, const std::vector<std::string>& names) {
  return adopt<IAAFObject>(new ChosenObject(real, nullptr, names));
}

IAAFSmartPointer<IAAFHeader> headerWithChosenProperties(IAAFHeader* real, const std::vector<std::string>& names) {
  IAAFSmartPointer<IAAFObject> object;
  // The header is reached as an IAAFObject so that its properties can be looked up like any
  // object's.
  real->QueryInterface(IID_IAAFObject, reinterpret_cast<void**>(&object));
  return adopt<IAAFHeader>(new ChosenObject(object, real, names));
}
