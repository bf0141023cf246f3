/*
 * Enumerates an object's stored properties in the order of its property table and wraps each one
 * with the definition its class gives for that pid. A pid the class does not define yields a
 * property with a null definition, and both of its getters then report PROP_NOT_PRESENT. GetValue
 * resolves the definition's type in the model and hands the object, the stored entry and the type
 * to makePropertyValue. Both classes hold a reference on the FileContext while they live.
 */
#include "PropertyImpl.h"

#include "ValueImpl.h"

namespace aafcom {

namespace {

class PropertyImpl : public ComObject<IAAFProperty> {
 public:
  PropertyImpl(FileContext& context, std::shared_ptr<const aafstored::StoredObject> object,
               const aafstored::StoredProperty& stored, const aafmodel::PropertyDefinition* definition)
      : context_(context), object_(std::move(object)), stored_(stored), definition_(definition) {
    context_.addRef();
  }

  HRESULT GetDefinition(IAAFPropertyDef** ppPropDef) override {
    if (!ppPropDef) return AAFRESULT_NULL_PARAM;
    if (!definition_) return AAFRESULT_PROP_NOT_PRESENT;
    *ppPropDef = context_.propertyDef(*definition_);
    return AAFRESULT_SUCCESS;
  }

  HRESULT GetValue(IAAFPropertyValue** ppValue) override {
    if (!ppValue) return AAFRESULT_NULL_PARAM;
    if (!definition_) return AAFRESULT_PROP_NOT_PRESENT;
    // The type is looked up again on each call; a type id the model does not know gives
    // TYPE_NOT_FOUND.
    const aafmodel::TypeDefinition* type = context_.model().findType(definition_->type);
    if (!type) return AAFRESULT_TYPE_NOT_FOUND;
    return makePropertyValue(context_, object_, stored_, *type, ppValue);
  }

 private:
  ~PropertyImpl() override { context_.release(); }
  FileContext& context_;
  std::shared_ptr<const aafstored::StoredObject> object_;
  // A copy of the table entry; object_ keeps the object that owns its bytes alive for value reads.
  aafstored::StoredProperty stored_;
  const aafmodel::PropertyDefinition* definition_;
};

class PropertyEnumerator : public ComObject<IEnumAAFProperties> {
 public:
  PropertyEnumerator(FileContext& context, std::shared_ptr<const aafstored::StoredObject> object,
                     const aafmodel::ClassDefinition& cls)
      : context_(context), object_(std::move(object)), class_(cls) {
    context_.addRef();
  }

  HRESULT NextOne(IAAFProperty** ppProperty) override {
    if (!ppProperty) return AAFRESULT_NULL_PARAM;
    const auto& properties = object_->properties().properties;
    // Past the last entry this returns NO_MORE_OBJECTS, and so does every later call, since next_
    // only grows.
    if (next_ >= properties.size()) return AAFRESULT_NO_MORE_OBJECTS;
    const aafstored::StoredProperty& stored = properties[next_++];
    *ppProperty = new PropertyImpl(context_, object_, stored, context_.model().findProperty(class_, stored.pid));
    return AAFRESULT_SUCCESS;
  }

 private:
  ~PropertyEnumerator() override { context_.release(); }
  FileContext& context_;
  std::shared_ptr<const aafstored::StoredObject> object_;
  const aafmodel::ClassDefinition& class_;
  std::size_t next_ = 0;
};

}  // namespace

HRESULT makePropertyEnumerator(FileContext& context, std::shared_ptr<const aafstored::StoredObject> object,
                               const aafmodel::ClassDefinition& cls, IEnumAAFProperties** out) {
  if (!out) return AAFRESULT_NULL_PARAM;
  *out = new PropertyEnumerator(context, std::move(object), cls);
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcom
