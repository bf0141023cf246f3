/*
 * Builds the property value objects that type definitions read. makePropertyValue turns one stored
 * property into a ValueImpl, and its ValueData records, by stored form, where the bytes or
 * references live. makeBytesValue carves a new typed value out of part of an existing value's
 * bytes. CollectionElements opens a collection value once, which fixes its element count, and then
 * hands out one element value per index; ElementEnumerator steps through those indices in order.
 * Each ValueImpl holds a reference on its FileContext for its whole life, and each enumerator
 * holds one on the value it walks.
 */
#include "ValueImpl.h"

#include <cstring>

#include "StoredForm.h"

namespace aafcom {

using aafstored::StoredProperty;

ValueImpl::ValueImpl(FileContext& context, const aafmodel::TypeDefinition& type, ValueData data)
    : context_(context), type_(type), data_(std::move(data)) {
  // Keeps the file context alive as long as this value exists; the destructor gives the reference
  // back.
  context_.addRef();
}

ValueImpl::~ValueImpl() { context_.release(); }

HRESULT ValueImpl::GetType(IAAFTypeDef** ppTypeDef) {
  if (!ppTypeDef) return AAFRESULT_NULL_PARAM;
  *ppTypeDef = context_.typeDef(type_);
  return AAFRESULT_SUCCESS;
}

// The dynamic_cast yields null for an IAAFPropertyValue that is not a ValueImpl, and callers
// report that as AAFRESULT_BAD_TYPE.
ValueImpl* ValueImpl::from(IAAFPropertyValue* value) { return dynamic_cast<ValueImpl*>(value); }

HRESULT makePropertyValue(FileContext& context, std::shared_ptr<const aafstored::StoredObject> owner,
                          const StoredProperty& property, const aafmodel::TypeDefinition& type,
                          IAAFPropertyValue** out) {
  if (!out) return AAFRESULT_NULL_PARAM;
  ValueData data;
  data.property = property;
  switch (property.form) {
    case aafstored::kFormData:
    case aafstored::kFormWeakRef:
      data.kind = property.form == aafstored::kFormData ? ValueData::Kind::Bytes : ValueData::Kind::WeakRef;
      // Data and weak-reference values share the owner's whole property byte buffer and record
      // only their own slice of it, so no bytes are copied.
      data.bytes = owner->properties().bytes;
      data.offset = property.offset;
      data.length = property.length;
      break;
    case aafstored::kFormStrongRef: {
      data.kind = ValueData::Kind::StrongRef;
      // The strong reference's child storage is looked up now; if that fails, no value is created.
      HRESULT hr = owner->strongChild(property, data.target);
      if (AAFRESULT_FAILED(hr)) return hr;
      break;
    }
    case aafstored::kFormStrongRefVector:
    case aafstored::kFormStrongRefSet: {
      data.kind = ValueData::Kind::StrongCollection;
      const aafmodel::TypeDefinition* resolved = context.model().resolveRenames(type);
      // keyOrder is false only when the type, with its renames resolved, is a variable array. A
      // rename chain that does not resolve keeps key order.
      data.keyOrder = !(resolved && resolved->category == kAAFTypeCatVariableArray);
      break;
    }
    case aafstored::kFormWeakRefVector:
    case aafstored::kFormWeakRefSet:
      data.kind = ValueData::Kind::WeakCollection;
      break;
    case aafstored::kFormDataStream:
      data.kind = ValueData::Kind::Stream;
      break;
    default:
      return AAFRESULT_BAD_PROP;
  }
  // The owner is moved in only after the switch, because the cases above still read it.
  data.owner = std::move(owner);
  *out = new ValueImpl(context, type, std::move(data));
  return AAFRESULT_SUCCESS;
}

IAAFPropertyValue* makeBytesValue(ValueImpl& from, const aafmodel::TypeDefinition& type, std::size_t offset,
                                  std::size_t length) {
  ValueData data;
  data.kind = ValueData::Kind::Bytes;
  data.bytes = from.data().bytes;
  data.offset = from.data().offset + offset;
  data.length = length;
  return new ValueImpl(from.context(), type, std::move(data));
}

HRESULT CollectionElements::open(ValueImpl& value, const aafmodel::TypeDefinition& elementType) {
  value_ = &value;
  elementType_ = &elementType;
  const ValueData& data = value.data();
  switch (data.kind) {
    case ValueData::Kind::Bytes:
      // A data array's count is its length divided by the fixed element size. For example, 14
      // bytes of 4-byte elements give 3, and the 2 trailing bytes are ignored.
      elementSize_ = value.context().model().fixedSize(elementType);
      if (elementSize_ == 0) return AAFRESULT_BAD_TYPE;
      count_ = static_cast<aafUInt32>(data.length / elementSize_);
      return AAFRESULT_SUCCESS;
    case ValueData::Kind::StrongCollection: {
      HRESULT hr = data.owner->strongElements(data.property, data.keyOrder, storages_);
      // count_ is set even when strongElements fails, from whatever list it left (0 if none).
      count_ = storages_ ? static_cast<aafUInt32>(storages_->size()) : 0;
      return hr;
    }
    case ValueData::Kind::WeakCollection: {
      HRESULT hr = data.owner->weakIndex(data.property, weakIndex_);
      count_ = static_cast<aafUInt32>(weakIndex_.count());
      return hr;
    }
    default:
      return AAFRESULT_BAD_TYPE;
  }
}

HRESULT CollectionElements::element(aafUInt32 index, IAAFPropertyValue** out) {
  if (!out) return AAFRESULT_NULL_PARAM;
  // Any index on an empty collection, or before open has run (count 0), gives AAFRESULT_BADINDEX.
  if (index >= count_) return AAFRESULT_BADINDEX;
  const ValueData& data = value_->data();
  ValueData element;
  switch (data.kind) {
    case ValueData::Kind::Bytes:
      *out = makeBytesValue(*value_, *elementType_, std::size_t(index) * elementSize_, elementSize_);
      return AAFRESULT_SUCCESS;
    case ValueData::Kind::StrongCollection:
      element.kind = ValueData::Kind::StrongRef;
      element.target = (*storages_)[index];
      break;
    default: {
      // A weak reference element: the same stored form as a single weak
      // reference (tag, key pid, key size, key).
      auto bytes = std::make_shared<std::vector<aafUInt8>>();
      bytes->push_back(static_cast<aafUInt8>(weakIndex_.tag));
      bytes->push_back(static_cast<aafUInt8>(weakIndex_.tag >> 8));
      bytes->push_back(static_cast<aafUInt8>(weakIndex_.keyPid));
      bytes->push_back(static_cast<aafUInt8>(weakIndex_.keyPid >> 8));
      bytes->push_back(weakIndex_.keySize);
      bytes->insert(bytes->end(), weakIndex_.key(index), weakIndex_.key(index) + weakIndex_.keySize);
      element.kind = ValueData::Kind::WeakRef;
      element.length = bytes->size();
      element.bytes = std::move(bytes);
      break;
    }
  }
  *out = new ValueImpl(value_->context(), *elementType_, std::move(element));
  return AAFRESULT_SUCCESS;
}

namespace {

class ElementEnumerator : public ComObject<IEnumAAFPropertyValues> {
 public:
  // The AddRef keeps the value, and with it the collection's stored data, alive while the
  // enumerator exists.
  explicit ElementEnumerator(ValueImpl& value) : value_(&value) { value.AddRef(); }

  HRESULT open(const aafmodel::TypeDefinition& elementType) { return elements_.open(*value_, elementType); }

  HRESULT NextOne(IAAFPropertyValue** ppPropertyValue) override {
    if (!ppPropertyValue) return AAFRESULT_NULL_PARAM;
    if (next_ >= elements_.count()) return AAFRESULT_NO_MORE_OBJECTS;
    // next_ advances even if making this element fails, so the next call moves on to the following
    // index.
    return elements_.element(next_++, ppPropertyValue);
  }

 private:
  // The destructor is private, so the enumerator is destroyed only through Release, which also
  // drops its hold on the value.
  ~ElementEnumerator() override { value_->Release(); }
  ValueImpl* value_;
  CollectionElements elements_;
  aafUInt32 next_ = 0;
};

}  // namespace

HRESULT makeElementEnumerator(ValueImpl& value, const aafmodel::TypeDefinition& elementType,
                              IEnumAAFPropertyValues** out) {
  if (!out) return AAFRESULT_NULL_PARAM;
  auto* enumerator = new ElementEnumerator(value);
  HRESULT hr = enumerator->open(elementType);
  if (AAFRESULT_FAILED(hr)) {
    // Release is used rather than delete because the destructor is private; it also releases the
    // value taken in the constructor.
    enumerator->Release();
    return hr;
  }
  *out = enumerator;
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcom
