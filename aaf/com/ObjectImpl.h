// A stored object as a COM object: IAAFObject for every object, and by its
// class IAAFMob (mobs), IAAFDefObject (definition objects of the Dictionary)
// and IAAFHeader (the header).
#pragma once

#include "ComBase.h"
#include "FileContext.h"

namespace aafcom {

class ObjectImpl : public ComObject<IAAFObject, IAAFMob, IAAFDefObject, IAAFHeader> {
 public:
  ObjectImpl(FileContext& context, std::shared_ptr<const aafstored::StoredObject> object);
  // The same, the object's class definition known already.
  ObjectImpl(FileContext& context, std::shared_ptr<const aafstored::StoredObject> object,
             const aafmodel::ClassDefinition* classDefinition);

  // Whether the object answers IAAFMob.
  bool isMob() const;

  // IAAFObject
  HRESULT GetProperties(IEnumAAFProperties** ppEnum) override;
  HRESULT GetDefinition(IAAFClassDef** ppClassDef) override;
  // IAAFMob
  HRESULT GetMobID(aafMobID_t* pMobID) override;
  // IAAFDefObject
  HRESULT GetAUID(aafUID_t* pAuid) override;
  HRESULT GetNameBufLen(aafUInt32* pBufSize) override;
  HRESULT GetName(aafCharacter* pName, aafUInt32 bufSize) override;
  // IAAFHeader
  HRESULT GetDictionary(IAAFDictionary** ppDictionary) override;
  HRESULT GetMobs(aafSearchCrit_t* pSearchCriteria, IEnumAAFMobs** ppEnum) override;

 protected:
  bool answers(REFIID riid) override;

 private:
  ~ObjectImpl() override;
  bool isA(const aafUID_t& classId) const;
  // The data bytes of a property of at least minLength bytes.
  const aafUInt8* data(aafUInt16 pid, std::size_t minLength, std::size_t* length = nullptr) const;

  FileContext& context_;
  std::shared_ptr<const aafstored::StoredObject> object_;
  const aafmodel::ClassDefinition* class_;
};

}  // namespace aafcom
