// Type definitions as COM objects: one class per type category, each
// answering IAAFTypeDef, IAAFMetaDefinition and its category's interface.
#pragma once

#include <memory>

#include "DefinitionObject.h"
#include "Names.h"
#include "ValueImpl.h"

namespace aafcom {

// What every type definition object offers, whatever its category.
class TypeDefCore {
 public:
  virtual ~TypeDefCore() = default;
  const aafmodel::TypeDefinition& definition() const { return *definition_; }
  // A type made by the caller: its definition until it is registered, null after.
  aafmodel::TypeDefinition* ownDefinition() { return owned_.get(); }
  // Registration hands the definition over to the model.
  void adopt(const aafmodel::TypeDefinition& registered) {
    definition_ = &registered;
    owned_.reset();
  }

 protected:
  explicit TypeDefCore(const aafmodel::TypeDefinition* definition) : definition_(definition) {}
  // A type made by the caller owns its definition until it is registered.
  explicit TypeDefCore(std::unique_ptr<aafmodel::TypeDefinition> owned)
      : definition_(owned.get()), owned_(std::move(owned)) {}

  const aafmodel::TypeDefinition* definition_;
  std::unique_ptr<aafmodel::TypeDefinition> owned_;
};

template <typename... CategoryInterfaces>
class TypeDefImpl : public TypeDefCore,
                    public DefinitionObject<IAAFTypeDef, IAAFMetaDefinition, CategoryInterfaces...> {
  using Base = DefinitionObject<IAAFTypeDef, IAAFMetaDefinition, CategoryInterfaces...>;

 public:
  TypeDefImpl(FileContext& context, const aafmodel::TypeDefinition& definition)
      : TypeDefCore(&definition), Base(context) {}
  TypeDefImpl(FileContext& context, std::unique_ptr<aafmodel::TypeDefinition> owned)
      : TypeDefCore(std::move(owned)), Base(context) {}

  HRESULT GetTypeCategory(eAAFTypeCategory_t* pTid) override {
    if (!pTid) return AAFRESULT_NULL_PARAM;
    *pTid = definition_->category;
    return AAFRESULT_SUCCESS;
  }
  HRESULT GetAUID(aafUID_t* pAuid) override {
    if (!pAuid) return AAFRESULT_NULL_PARAM;
    *pAuid = definition_->id;
    return AAFRESULT_SUCCESS;
  }
  HRESULT GetNameBufLen(aafUInt32* pBufSize) override { return nameBufLen(definition_->name, pBufSize); }
  HRESULT GetName(aafCharacter* pName, aafUInt32 bufSize) override {
    return copyName(definition_->name, pName, bufSize);
  }

 protected:
  FileContext& context() { return this->context_; }
  aafmodel::MetaModel& model() { return this->context_.model(); }

  // The type a definition names (element, member, renamed type).
  HRESULT typeNamed(const aafUID_t& id, const aafmodel::TypeDefinition*& out) {
    out = model().findType(id);
    return out ? AAFRESULT_SUCCESS : AAFRESULT_TYPE_NOT_FOUND;
  }
  HRESULT handOutType(const aafUID_t& id, IAAFTypeDef** out) {
    if (!out) return AAFRESULT_NULL_PARAM;
    const aafmodel::TypeDefinition* type = nullptr;
    HRESULT hr = typeNamed(id, type);
    if (AAFRESULT_SUCCEEDED(hr)) *out = context().typeDef(*type);
    return hr;
  }
  // The value behind the pointer when it holds stored bytes.
  static HRESULT bytesOf(IAAFPropertyValue* value, ValueImpl*& out) {
    out = value ? ValueImpl::from(value) : nullptr;
    if (!value) return AAFRESULT_NULL_PARAM;
    if (!out || out->data().kind != ValueData::Kind::Bytes) return AAFRESULT_BAD_TYPE;
    return AAFRESULT_SUCCESS;
  }
};

// Makes the COM object of a type definition by its category.
TypeDefCore* makeTypeDefObject(FileContext& context, const aafmodel::TypeDefinition& definition);
TypeDefCore* makeTypeDefObject(FileContext& context, std::unique_ptr<aafmodel::TypeDefinition> owned);

// Reads a stored integer of 1 to 8 bytes, sign-extended when isSigned.
aafInt64 readStoredInteger(const aafUInt8* bytes, std::size_t size, bool isSigned);

}  // namespace aafcom
