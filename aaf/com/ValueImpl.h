// Property values: where a value's bytes or references are stored, and the
// COM object handed out for it. Type definitions read values through this.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ComBase.h"
#include "FileContext.h"

namespace aafcom {

struct ValueData {
  enum class Kind {
    Bytes,             // a value stored as data: bytes[offset, offset + length)
    StrongRef,         // one strongly referenced object: target
    StrongCollection,  // a strong-reference vector or set: property of owner
    WeakRef,           // one weak reference: its stored bytes
    WeakCollection,    // a weak-reference vector or set: property of owner
    Stream,            // a data stream: property of owner
  };
  Kind kind = Kind::Bytes;
  std::shared_ptr<const std::vector<aafUInt8>> bytes;
  std::size_t offset = 0;
  std::size_t length = 0;
  std::shared_ptr<const aafstored::StoredObject> owner;
  aafstored::StoredProperty property;
  const aafcfb::Storage* target = nullptr;
  // Strong-reference sets are presented in ascending key order, except a
  // set stored for a property whose type is a variable array.
  bool keyOrder = true;

  const aafUInt8* data() const { return bytes->data() + offset; }
};

class ValueImpl : public ComObject<IAAFPropertyValue> {
 public:
  ValueImpl(FileContext& context, const aafmodel::TypeDefinition& type, ValueData data);

  HRESULT GetType(IAAFTypeDef** ppTypeDef) override;

  FileContext& context() { return context_; }
  const aafmodel::TypeDefinition& type() const { return type_; }
  const ValueData& data() const { return data_; }
  // Read position of a stream value.
  aafUInt64& streamPosition() { return streamPosition_; }

  // The value object behind an interface pointer of this library, or null.
  static ValueImpl* from(IAAFPropertyValue* value);

 private:
  ~ValueImpl() override;
  FileContext& context_;
  const aafmodel::TypeDefinition& type_;
  ValueData data_;
  aafUInt64 streamPosition_ = 0;
};

// Makes the value of a stored property of an object, typed as given.
HRESULT makePropertyValue(FileContext& context, std::shared_ptr<const aafstored::StoredObject> owner,
                          const aafstored::StoredProperty& property, const aafmodel::TypeDefinition& type,
                          IAAFPropertyValue** out);

// A new value of the given type over part of another value's bytes.
IAAFPropertyValue* makeBytesValue(ValueImpl& from, const aafmodel::TypeDefinition& type, std::size_t offset,
                                  std::size_t length);

// The elements of a collection value (data array or set, reference vector
// or set) of the given element type.
class CollectionElements {
 public:
  // AAFRESULT_BAD_TYPE when the value is no collection of elements of that
  // type (or the element type has no fixed size for stored data).
  HRESULT open(ValueImpl& value, const aafmodel::TypeDefinition& elementType);
  aafUInt32 count() const { return count_; }
  HRESULT element(aafUInt32 index, IAAFPropertyValue** out);

 private:
  ValueImpl* value_ = nullptr;
  const aafmodel::TypeDefinition* elementType_ = nullptr;
  aafUInt32 count_ = 0;
  aafUInt32 elementSize_ = 0;
  std::shared_ptr<const aafstored::StorageList> storages_;
  aafstored::WeakCollectionIndex weakIndex_;
};

// Enumerates the elements of a collection value.
HRESULT makeElementEnumerator(ValueImpl& value, const aafmodel::TypeDefinition& elementType,
                              IEnumAAFPropertyValues** out);

}  // namespace aafcom
