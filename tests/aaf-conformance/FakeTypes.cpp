/*
 * Implements AAF type-definition and property-value interfaces in memory. A Value holds stored
 * bytes or child values, plus a reference to its type. The type classes read a value's contents
 * through valueOf, so only values made by fakeValue or fakeElements may be passed to them. Array
 * and set types hand out elements by index or through a ValueEnumerator. Every factory returns a
 * smart pointer that adopts the object's initial reference.
 */
#include "FakeTypes.h"

#include <algorithm>
#include <cstring>

// Specializes iidOf, which FakeCom::QueryInterface compares requested IIDs against; every
// interface named in a FakeCom list needs a line here.
#define FAKE_IID(Interface) \
  template <>               \
  const IID& iidOf<Interface>() { return IID_##Interface; }
FAKE_IID(IAAFPropertyValue)
FAKE_IID(IEnumAAFPropertyValues)
FAKE_IID(IAAFTypeDef)
FAKE_IID(IAAFTypeDefInt)
FAKE_IID(IAAFTypeDefCharacter)
FAKE_IID(IAAFTypeDefVariableArray)
FAKE_IID(IAAFTypeDefSet)
FAKE_IID(IAAFTypeDefOpaque)
FAKE_IID(IAAFTypeDefIndirect)
FAKE_IID(IAAFTypeDefExtEnum)
#undef FAKE_IID

namespace {

template <typename T, typename Value>
HRESULT answer(T* out, Value value) {
  *out = static_cast<T>(value);
  return S_OK;
}

// A COM out-parameter carries its own reference, which the caller releases, hence the AddRef
// before the pointer is handed over.
template <typename Interface>
HRESULT handOut(Interface* object, Interface** out) {
  object->AddRef();
  *out = object;
  return S_OK;
}

class Value : public FakeCom<IAAFPropertyValue> {
 public:
  // fakeValue passes no elements and fakeElements no bytes. The value takes its own reference to
  // the type, so the type outlives the caller's pointer to it.
  Value(IAAFTypeDef* type, std::vector<aafUInt8> bytes, std::vector<ValuePointer> elements)
      : bytes(std::move(bytes)), elements(std::move(elements)) {
    type->AddRef();
    *&type_ = type;
  }
  HRESULT GetType(IAAFTypeDef** out) override { return handOut(type_.get(), out); }

  const std::vector<aafUInt8> bytes;
  const std::vector<ValuePointer> elements;

 private:
  TypePointer type_;
};

const Value& valueOf(IAAFPropertyValue* value) { return *static_cast<Value*>(value); }

// The enumerator copies the element pointers, so it keeps the elements alive by itself; NextOne
// answers AAFRESULT_NO_MORE_OBJECTS once next_ reaches the end.
class ValueEnumerator : public FakeCom<IEnumAAFPropertyValues> {
 public:
  explicit ValueEnumerator(const std::vector<ValuePointer>& values) : values_(values) {}
  HRESULT NextOne(IAAFPropertyValue** out) override {
    if (next_ == values_.size()) return AAFRESULT_NO_MORE_OBJECTS;
    return handOut(values_[next_++].get(), out);
  }

 private:
  std::vector<ValuePointer> values_;
  std::size_t next_ = 0;
};

class UInt8Type : public FakeCom<IAAFTypeDef, IAAFTypeDefInt> {
 public:
  HRESULT GetTypeCategory(eAAFTypeCategory_t* out) override { return answer(out, kAAFTypeCatInt); }
  // Zero-fills all size bytes, then stores the single value byte first. A zero size answers
  // AAFRESULT_SMALLBUF, and at(0) throws std::out_of_range for a value without bytes.
  HRESULT GetInteger(IAAFPropertyValue* value, aafMemPtr_t out, aafUInt32 size) override {
    if (size < 1) return AAFRESULT_SMALLBUF;
    std::memset(out, 0, size);
    out[0] = valueOf(value).bytes.at(0);
    return S_OK;
  }
  HRESULT GetSize(aafUInt32* out) override { return answer(out, 1); }
  HRESULT IsSigned(aafBoolean_t* out) override { return answer(out, kAAFFalse); }
};

class CharacterType : public FakeCom<IAAFTypeDef, IAAFTypeDefCharacter> {
 public:
  HRESULT GetTypeCategory(eAAFTypeCategory_t* out) override { return answer(out, kAAFTypeCatCharacter); }
  // Builds the character from two stored bytes, low byte first: bytes 0x34 and 0x12 give 0x1234. A
  // value with fewer than two bytes makes at() throw.
  HRESULT GetCharacter(IAAFPropertyValue* value, aafCharacter* out) override {
    const std::vector<aafUInt8>& bytes = valueOf(value).bytes;
    *out = static_cast<aafCharacter>(bytes.at(0) | bytes.at(1) << 8);
    return S_OK;
  }
};

class VariableArrayType : public FakeCom<IAAFTypeDef, IAAFTypeDefVariableArray> {
 public:
  explicit VariableArrayType(IAAFTypeDef* elementType) {
    elementType->AddRef();
    *&elementType_ = elementType;
  }
  HRESULT GetTypeCategory(eAAFTypeCategory_t* out) override { return answer(out, kAAFTypeCatVariableArray); }
  HRESULT GetType(IAAFTypeDef** out) override { return handOut(elementType_.get(), out); }
  HRESULT GetCount(IAAFPropertyValue* value, aafUInt32* out) override {
    *out = static_cast<aafUInt32>(valueOf(value).elements.size());
    return S_OK;
  }
  // An index at or past the count, for example 3 in a three-element value, answers
  // AAFRESULT_BADINDEX and leaves out untouched.
  HRESULT GetElementValue(IAAFPropertyValue* value, aafUInt32 index, IAAFPropertyValue** out) override {
    const std::vector<ValuePointer>& elements = valueOf(value).elements;
    return index < elements.size() ? handOut(elements[index].get(), out) : AAFRESULT_BADINDEX;
  }
  HRESULT GetElements(IAAFPropertyValue* value, IEnumAAFPropertyValues** out) override {
    *out = new ValueEnumerator(valueOf(value).elements);
    return S_OK;
  }

 private:
  TypePointer elementType_;
};

class SetType : public FakeCom<IAAFTypeDef, IAAFTypeDefSet> {
 public:
  explicit SetType(IAAFTypeDef* elementType) {
    elementType->AddRef();
    *&elementType_ = elementType;
  }
  HRESULT GetTypeCategory(eAAFTypeCategory_t* out) override { return answer(out, kAAFTypeCatSet); }
  HRESULT GetElementType(IAAFTypeDef** out) override { return handOut(elementType_.get(), out); }
  HRESULT GetCount(IAAFPropertyValue* value, aafUInt32* out) override {
    *out = static_cast<aafUInt32>(valueOf(value).elements.size());
    return S_OK;
  }
  HRESULT GetElements(IAAFPropertyValue* value, IEnumAAFPropertyValues** out) override {
    *out = new ValueEnumerator(valueOf(value).elements);
    return S_OK;
  }

 private:
  TypePointer elementType_;
};

// The head is one byte-order byte followed by the 16-byte aafUID_t type id, and the rest is the
// value, so 20 stored bytes give an actual size of 3.
constexpr aafUInt32 kOpaqueHeadBytes = 17;

class OpaqueType : public FakeCom<IAAFTypeDef, IAAFTypeDefOpaque, IAAFTypeDefIndirect> {
 public:
  HRESULT GetTypeCategory(eAAFTypeCategory_t* out) override { return answer(out, kAAFTypeCatOpaque); }
  HRESULT GetActualTypeID(IAAFPropertyValue* value, aafUID_t* out) override {
    const std::vector<aafUInt8>& bytes = valueOf(value).bytes;
    if (bytes.size() < kOpaqueHeadBytes) return AAFRESULT_BAD_PROP;
    std::memcpy(out, bytes.data() + 1, sizeof *out);
    return S_OK;
  }
  HRESULT GetActualSize(IAAFPropertyValue* value, aafUInt32* out) override {
    const std::vector<aafUInt8>& bytes = valueOf(value).bytes;
    if (bytes.size() < kOpaqueHeadBytes) return AAFRESULT_BAD_PROP;
    *out = static_cast<aafUInt32>(bytes.size()) - kOpaqueHeadBytes;
    return S_OK;
  }
  // The actual type of an opaque value is not in the dictionary.
  HRESULT GetActualType(IAAFPropertyValue*, IAAFTypeDef**) override { return AAFRESULT_TYPE_NOT_FOUND; }
  HRESULT GetActualValue(IAAFPropertyValue*, IAAFPropertyValue**) override { return AAFRESULT_TYPE_NOT_FOUND; }
};

class ExtEnumType : public FakeCom<IAAFTypeDef, IAAFTypeDefExtEnum> {
 public:
  // Appends the terminating zero, so the buffer functions return name_ exactly as stored.
  ExtEnumType(const aafUID_t& namedId, const std::vector<aafCharacter>& name) : namedId_(namedId), name_(name) {
    name_.push_back(0);
  }
  HRESULT GetTypeCategory(eAAFTypeCategory_t* out) override { return answer(out, kAAFTypeCatExtEnum); }
  HRESULT GetAUIDValue(IAAFPropertyValue* value, aafUID_t* out) override {
    const std::vector<aafUInt8>& bytes = valueOf(value).bytes;
    if (bytes.size() != sizeof *out) return AAFRESULT_BAD_PROP;
    std::memcpy(out, bytes.data(), sizeof *out);
    return S_OK;
  }
  // Only namedId_ has a name; any other id answers AAFRESULT_ILLEGAL_VALUE. The length is in bytes
  // and includes the terminator, so a three-character name gives 4 * sizeof(aafCharacter).
  HRESULT GetNameBufLenFromAUID(aafUID_constref id, aafUInt32* out) override {
    if (id != namedId_) return AAFRESULT_ILLEGAL_VALUE;
    *out = static_cast<aafUInt32>(name_.size() * sizeof(aafCharacter));
    return S_OK;
  }
  HRESULT GetNameFromAUID(aafUID_constref id, aafCharacter* out, aafUInt32 size) override {
    if (id != namedId_) return AAFRESULT_ILLEGAL_VALUE;
    // size is checked in bytes against the whole name with its terminator, all of which is copied.
    if (size < name_.size() * sizeof(aafCharacter)) return AAFRESULT_SMALLBUF;
    std::copy(name_.begin(), name_.end(), out);
    return S_OK;
  }

 private:
  aafUID_t namedId_;
  std::vector<aafCharacter> name_;
};

class UnknownCategoryType : public FakeCom<IAAFTypeDef> {
 public:
  HRESULT GetTypeCategory(eAAFTypeCategory_t* out) override { return answer(out, kAAFTypeCatUnknown); }
};

}  // namespace

ValuePointer fakeValue(IAAFTypeDef* type, std::vector<aafUInt8> bytes) {
  return adopt<IAAFPropertyValue>(new Value(type, std::move(bytes), {}));
}

ValuePointer fakeElements(IAAFTypeDef* type, std::vector<ValuePointer> elements) {
  return adopt<IAAFPropertyValue>(new Value(type, {}, std::move(elements)));
}

// The cast picks the fake's IAAFTypeDef base before adopt takes over its initial reference.
TypePointer fakeUInt8Type() { return adopt<IAAFTypeDef>(static_cast<IAAFTypeDef*>(new UInt8Type)); }
TypePointer fakeCharacterType() { return adopt<IAAFTypeDef>(static_cast<IAAFTypeDef*>(new CharacterType)); }
TypePointer fakeVariableArrayType(IAAFTypeDef* elementType) {
  return adopt<IAAFTypeDef>(static_cast<IAAFTypeDef*>(new VariableArrayType(elementType)));
}
TypePointer fakeSetType(IAAFTypeDef* elementType) {
  return adopt<IAAFTypeDef>(static_cast<IAAFTypeDef*>(new SetType(elementType)));
}
TypePointer fakeOpaqueType() { return adopt<IAAFTypeDef>(static_cast<IAAFTypeDef*>(new OpaqueType)); }
TypePointer fakeExtEnumType(const aafUID_t& namedId, const std::vector<aafCharacter>& name) {
  return adopt<IAAFTypeDef>(static_cast<IAAFTypeDef*>(new ExtEnumType(namedId, name)));
}
TypePointer fakeUnknownCategoryType() {
  return adopt<IAAFTypeDef>(static_cast<IAAFTypeDef*>(new UnknownCategoryType));
}
