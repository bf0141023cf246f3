#include "FakeTypes.h"

#include <algorithm>
#include <cstring>

#include "FakeCom.h"

namespace {

class FakeValue : public FakeCom<IAAFPropertyValue> {
 public:
  // The value keeps its own reference to the type, so the type lives at least as long as the
  // value; a null type is allowed and makes GetType fail.
  explicit FakeValue(IAAFTypeDef* type) : type_(type) {
    if (type_) type_->AddRef();
  }
  ~FakeValue() override {
    if (type_) type_->Release();
  }
  HRESULT GetType(IAAFTypeDef** type) override {
    if (!type_) return AAFRESULT_NULLOBJECT;
    // The caller receives a new reference of its own, as a COM out parameter requires.
    type_->AddRef();
    *type = type_;
    return S_OK;
  }

 private:
  void* answer(REFIID iid) override {
    return iid == IID_IAAFPropertyValue ? static_cast<IAAFPropertyValue*>(this) : nullptr;
  }
  IAAFTypeDef* type_;
};

class FakeCategory : public FakeCom<IAAFTypeDef> {
 public:
  explicit FakeCategory(eAAFTypeCategory_t category) : category_(category) {}
  HRESULT GetTypeCategory(eAAFTypeCategory_t* category) override {
    *category = category_;
    return S_OK;
  }

 private:
  void* answer(REFIID iid) override { return iid == IID_IAAFTypeDef ? static_cast<IAAFTypeDef*>(this) : nullptr; }
  eAAFTypeCategory_t category_;
};

class FakeStream : public FakeCom<IAAFTypeDef, IAAFTypeDefStream> {
 public:
  // reportedSize is independent of bytes.size(), so GetSize can claim a larger or smaller stream
  // than the bytes Read actually serves.
  FakeStream(const std::vector<aafUInt8>& bytes, aafInt64 reportedSize, long failAfter)
      : bytes_(bytes), reportedSize_(reportedSize), failAfter_(failAfter) {}
  HRESULT GetTypeCategory(eAAFTypeCategory_t* category) override {
    *category = kAAFTypeCatStream;
    return S_OK;
  }
  HRESULT GetSize(IAAFPropertyValue*, aafInt64* size) override {
    *size = reportedSize_;
    return S_OK;
  }
  HRESULT Read(IAAFPropertyValue*, aafUInt32 count, aafMemPtr_t data, aafUInt32* read) override {
    // Failure depends on how far reads have got. With failAfter 4 and 10 bytes, a first Read of 4
    // succeeds and the next one fails. A negative failAfter never fails.
    if (failAfter_ >= 0 && position_ >= static_cast<size_t>(failAfter_)) return AAFRESULT_READ_FAILURE;
    // Reading at or past the end returns zero bytes with S_OK. Example: 10 bytes, position 8 and
    // count 5 give 2 bytes.
    const size_t available = std::min<size_t>(count, bytes_.size() - position_);
    if (available) std::memcpy(data, bytes_.data() + position_, available);
    position_ += available;
    *read = static_cast<aafUInt32>(available);
    return S_OK;
  }

 private:
  void* answer(REFIID iid) override {
    if (iid == IID_IAAFTypeDef) return static_cast<IAAFTypeDef*>(this);
    if (iid == IID_IAAFTypeDefStream) return static_cast<IAAFTypeDefStream*>(this);
    return nullptr;
  }
  std::vector<aafUInt8> bytes_;
  aafInt64 reportedSize_;
  long failAfter_;
  size_t position_ = 0;
};

class FakeOpaque : public FakeCom<IAAFTypeDef, IAAFTypeDefOpaque, IAAFTypeDefIndirect> {
 public:
  // actual is AddRef'd unconditionally, so it must not be null; the type keeps it for
  // GetActualValue to hand out.
  FakeOpaque(const aafUID_t& key, IAAFPropertyValue* actual) : key_(key), actual_(actual) { actual_->AddRef(); }
  ~FakeOpaque() override { actual_->Release(); }
  HRESULT GetTypeCategory(eAAFTypeCategory_t* category) override {
    *category = kAAFTypeCatOpaque;
    return S_OK;
  }
  HRESULT GetActualTypeID(IAAFPropertyValue*, aafUID_t* id) override {
    *id = key_;
    return S_OK;
  }
  // Only the actual type ID and the actual value are served; asking for the actual type or size
  // fails with E_FAIL.
  HRESULT GetActualType(IAAFPropertyValue*, IAAFTypeDef**) override { return E_FAIL; }
  HRESULT GetActualSize(IAAFPropertyValue*, aafUInt32*) override { return E_FAIL; }
  HRESULT GetActualValue(IAAFPropertyValue*, IAAFPropertyValue** actual) override {
    actual_->AddRef();
    *actual = actual_;
    return S_OK;
  }

 private:
  // The same object answers as both an opaque and an indirect type definition, so code querying
  // either interface reaches the same key and value.
  void* answer(REFIID iid) override {
    if (iid == IID_IAAFTypeDef) return static_cast<IAAFTypeDef*>(this);
    if (iid == IID_IAAFTypeDefOpaque) return static_cast<IAAFTypeDefOpaque*>(this);
    if (iid == IID_IAAFTypeDefIndirect) return static_cast<IAAFTypeDefIndirect*>(this);
    return nullptr;
  }
  aafUID_t key_;
  IAAFPropertyValue* actual_;
};

class FakeInteger : public FakeCom<IAAFTypeDef, IAAFTypeDefInt> {
 public:
  explicit FakeInteger(aafUInt32 size) : size_(size) {}
  HRESULT GetTypeCategory(eAAFTypeCategory_t* category) override {
    *category = kAAFTypeCatInt;
    return S_OK;
  }
  // Reading an integer through this element type fails with E_FAIL; only its size and signedness
  // are answered.
  HRESULT GetInteger(IAAFPropertyValue*, aafMemPtr_t, aafUInt32) override { return E_FAIL; }
  HRESULT GetSize(aafUInt32* size) override {
    *size = size_;
    return S_OK;
  }
  HRESULT IsSigned(aafBoolean_t* isSigned) override {
    *isSigned = kAAFFalse;
    return S_OK;
  }

 private:
  void* answer(REFIID iid) override {
    if (iid == IID_IAAFTypeDef) return static_cast<IAAFTypeDef*>(this);
    if (iid == IID_IAAFTypeDefInt) return static_cast<IAAFTypeDefInt*>(this);
    return nullptr;
  }
  aafUInt32 size_;
};

class FakeIntegerString : public FakeCom<IAAFTypeDef, IAAFTypeDefString> {
 public:
  FakeIntegerString(aafUInt32 elementSize, const std::vector<aafUInt8>& stored)
      : elementSize_(elementSize), stored_(stored) {}
  HRESULT GetTypeCategory(eAAFTypeCategory_t* category) override {
    *category = kAAFTypeCatString;
    return S_OK;
  }
  HRESULT GetType(IAAFTypeDef** type) override {
    *type = new FakeInteger(elementSize_);
    return S_OK;
  }
  HRESULT GetCount(IAAFPropertyValue*, aafUInt32* count) override {
    *count = static_cast<aafUInt32>(stored_.size() / elementSize_);
    return S_OK;
  }
  HRESULT GetElements(IAAFPropertyValue*, aafMemPtr_t buffer, aafUInt32 size) override {
    // The buffer must hold every stored byte; a smaller size gives AAFRESULT_SMALLBUF and nothing
    // is copied.
    if (size < stored_.size()) return AAFRESULT_SMALLBUF;
    std::memcpy(buffer, stored_.data(), stored_.size());
    return S_OK;
  }

 private:
  void* answer(REFIID iid) override {
    if (iid == IID_IAAFTypeDef) return static_cast<IAAFTypeDef*>(this);
    if (iid == IID_IAAFTypeDefString) return static_cast<IAAFTypeDefString*>(this);
    return nullptr;
  }
  aafUInt32 elementSize_;
  std::vector<aafUInt8> stored_;
};

}  // namespace

// adopt takes over the reference the new object starts with, so the returned pointer is its only
// owner.
IAAFSmartPointer<IAAFPropertyValue> fakeValueOf(IAAFTypeDef* type) {
  return adopt<IAAFPropertyValue>(new FakeValue(type));
}

IAAFSmartPointer<IAAFTypeDef> fakeStreamType(const std::vector<aafUInt8>& bytes, aafInt64 reportedSize,
                                             long failAfter) {
  return adopt<IAAFTypeDef>(new FakeStream(bytes, reportedSize, failAfter));
}

IAAFSmartPointer<IAAFTypeDef> fakeOpaqueType(const aafUID_t& key, IAAFPropertyValue* actual) {
  return adopt<IAAFTypeDef>(new FakeOpaque(key, actual));
}

IAAFSmartPointer<IAAFTypeDef> fakeIntegerStringType(aafUInt32 elementSize, const std::vector<aafUInt8>& stored) {
  return adopt<IAAFTypeDef>(new FakeIntegerString(elementSize, stored));
}

IAAFSmartPointer<IAAFTypeDef> fakeTypeOfCategory(eAAFTypeCategory_t category) {
  return adopt<IAAFTypeDef>(new FakeCategory(category));
}
