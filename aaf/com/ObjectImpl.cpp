/*
 * Wraps one stored object, with its class definition from the file's model, as a COM object whose
 * interfaces depend on that class. answers offers IAAFMob, IAAFDefObject and IAAFHeader only to
 * objects of the mob, definition-object and header classes, as the model's isA decides, and lets
 * every other interface through. Property reads go through data, which hands out the raw bytes of
 * a data-form property of at least a given length. The header's GetMobs follows the strong
 * reference to the content object and gives its mob set to MobEnumerator, which wraps each element
 * as an ObjectImpl again. ObjectImpl and MobEnumerator both hold a reference on the shared
 * FileContext until they are destroyed.
 */
#include "ObjectImpl.h"

#include <cstring>

#include "Auid.h"
#include "DictionaryImpl.h"
#include "Names.h"
#include "PropertyImpl.h"
#include "StoredForm.h"
#include "StoredText.h"

namespace aafcom {

namespace {

// Class identifiers that answers tests to decide which class-bound interfaces an object offers.
constexpr aafUID_t kClassMob = aafmodel::auid("0d010101-0101-3400-060e-2b3402060101");
constexpr aafUID_t kClassDefinitionObject = aafmodel::auid("0d010101-0101-1a00-060e-2b3402060101");
constexpr aafUID_t kClassHeader = aafmodel::auid("0d010101-0101-2f00-060e-2b3402060101");

// Local pids of the properties read here; they are looked up in the object's own property table.
constexpr aafUInt16 kPidMobID = 0x4401;
constexpr aafUInt16 kPidDefinitionIdentification = 0x1b01;
constexpr aafUInt16 kPidDefinitionName = 0x1b02;
constexpr aafUInt16 kPidHeaderContent = 0x3b03;
constexpr aafUInt16 kPidContentMobs = 0x1901;

// Hands out the mobs of one storage list, one per call; mobs_ keeps alive the list that objects_
// was built from.
class MobEnumerator : public ComObject<IEnumAAFMobs> {
 public:
  MobEnumerator(FileContext& context, std::shared_ptr<const aafstored::StorageList> mobs)
      : context_(context), mobs_(std::move(mobs)), objects_(context.elementObjects(*mobs_)) {
    // The reference keeps the FileContext, and the objects_ reference taken from it, valid until
    // the destructor releases it.
    context_.addRef();
  }

  HRESULT NextOne(IAAFMob** ppMob) override {
    if (!ppMob) return AAFRESULT_NULL_PARAM;
    // next_ only grows, so once the end is reached every later call also returns NO_MORE_MOBS.
    if (next_ >= objects_.size()) return AAFRESULT_NO_MORE_MOBS;
    std::shared_ptr<const aafstored::StoredObject> object;
    const aafmodel::ClassDefinition* classDefinition = nullptr;
    // next_ moves on even when the read fails, so the next call goes on with the following element
    // instead of failing again on this one.
    HRESULT hr = objects_.at(next_++, object, classDefinition);
    if (AAFRESULT_FAILED(hr)) return hr;
    auto* wrapped = new ObjectImpl(context_, std::move(object), classDefinition);
    // An element whose class is not a mob class is released and refused with E_NOINTERFACE, and
    // the enumeration goes on past it.
    if (!wrapped->isMob()) {
      wrapped->Release();
      *ppMob = nullptr;
      return E_NOINTERFACE;
    }
    *ppMob = wrapped;
    return AAFRESULT_SUCCESS;
  }

 private:
  ~MobEnumerator() override { context_.release(); }
  FileContext& context_;
  std::shared_ptr<const aafstored::StorageList> mobs_;
  aafstored::ElementObjects& objects_;
  std::size_t next_ = 0;
};

}  // namespace

// The class is looked up from the stored class id and may be null; such an object still wraps, but
// GetProperties and GetDefinition then return CLASS_NOT_FOUND.
HRESULT wrapObject(FileContext& context, std::shared_ptr<const aafstored::StoredObject> object, IAAFObject** out) {
  if (!out) return AAFRESULT_NULL_PARAM;
  *out = new ObjectImpl(context, std::move(object));
  return AAFRESULT_SUCCESS;
}

ObjectImpl::ObjectImpl(FileContext& context, std::shared_ptr<const aafstored::StoredObject> object)
    : ObjectImpl(context, object, context.model().findClass(object->classId())) {}

ObjectImpl::ObjectImpl(FileContext& context, std::shared_ptr<const aafstored::StoredObject> object,
                       const aafmodel::ClassDefinition* classDefinition)
    : context_(context), object_(std::move(object)), class_(classDefinition) {
  context_.addRef();
}

ObjectImpl::~ObjectImpl() { context_.release(); }

// An object of unknown class counts as no class at all, so it offers none of the class-bound
// interfaces.
bool ObjectImpl::isA(const aafUID_t& classId) const { return class_ && context_.model().isA(*class_, classId); }

bool ObjectImpl::isMob() const { return isA(kClassMob); }

bool ObjectImpl::answers(REFIID riid) {
  if (riid == IID_IAAFMob) return isMob();
  if (riid == IID_IAAFDefObject) return isA(kClassDefinitionObject);
  if (riid == IID_IAAFHeader) return isA(kClassHeader);
  // Every interface other than the three class-bound ones is offered whatever the class,
  // IAAFObject among them.
  return true;
}

const aafUInt8* ObjectImpl::data(aafUInt16 pid, std::size_t minLength, std::size_t* length) const {
  const aafstored::StoredProperty* prop = object_->find(pid);
  // A property of another form, or one shorter than minLength, reads as absent, so callers return
  // PROP_NOT_PRESENT instead of reading past its bytes.
  if (!prop || prop->form != aafstored::kFormData || prop->length < minLength) return nullptr;
  if (length) *length = prop->length;
  return object_->properties().valueBytes(*prop);
}

HRESULT ObjectImpl::GetProperties(IEnumAAFProperties** ppEnum) {
  if (!ppEnum) return AAFRESULT_NULL_PARAM;
  if (!class_) return AAFRESULT_CLASS_NOT_FOUND;
  return makePropertyEnumerator(context_, object_, *class_, ppEnum);
}

HRESULT ObjectImpl::GetDefinition(IAAFClassDef** ppClassDef) {
  if (!ppClassDef) return AAFRESULT_NULL_PARAM;
  if (!class_) return AAFRESULT_CLASS_NOT_FOUND;
  *ppClassDef = context_.classDef(*class_);
  return AAFRESULT_SUCCESS;
}

HRESULT ObjectImpl::GetMobID(aafMobID_t* pMobID) {
  if (!pMobID) return AAFRESULT_NULL_PARAM;
  // The first 16 bytes are copied as stored, and the material AUID is then converted from the
  // bytes that follow them.
  const aafUInt8* bytes = data(kPidMobID, sizeof(aafMobID_t));
  if (!bytes) return AAFRESULT_PROP_NOT_PRESENT;
  std::memcpy(pMobID, bytes, 16);
  pMobID->material = aafmodel::auidFromBytes(bytes + 16);
  return AAFRESULT_SUCCESS;
}

HRESULT ObjectImpl::GetAUID(aafUID_t* pAuid) {
  if (!pAuid) return AAFRESULT_NULL_PARAM;
  const aafUInt8* bytes = data(kPidDefinitionIdentification, 16);
  if (!bytes) return AAFRESULT_PROP_NOT_PRESENT;
  *pAuid = aafmodel::auidFromBytes(bytes);
  return AAFRESULT_SUCCESS;
}

HRESULT ObjectImpl::GetNameBufLen(aafUInt32* pBufSize) {
  std::size_t length = 0;
  // minLength 0 accepts an empty name, and an empty name gives a buffer length of 2 bytes, the
  // terminator alone.
  const aafUInt8* bytes = data(kPidDefinitionName, 0, &length);
  if (!bytes) return AAFRESULT_PROP_NOT_PRESENT;
  return nameBufLen(aafstored::decodeText(bytes, length), pBufSize);
}

HRESULT ObjectImpl::GetName(aafCharacter* pName, aafUInt32 bufSize) {
  std::size_t length = 0;
  // The name is decoded again on each call, so this method and GetNameBufLen agree while the
  // stored bytes stay the same.
  const aafUInt8* bytes = data(kPidDefinitionName, 0, &length);
  if (!bytes) return AAFRESULT_PROP_NOT_PRESENT;
  return copyName(aafstored::decodeText(bytes, length), pName, bufSize);
}

HRESULT ObjectImpl::GetDictionary(IAAFDictionary** ppDictionary) {
  if (!ppDictionary) return AAFRESULT_NULL_PARAM;
  *ppDictionary = new DictionaryImpl(context_);
  return AAFRESULT_SUCCESS;
}

HRESULT ObjectImpl::GetMobs(aafSearchCrit_t* pSearchCriteria, IEnumAAFMobs** ppEnum) {
  if (!ppEnum) return AAFRESULT_NULL_PARAM;
  // Only the no-search criterion is supported; a null criterion also means every mob.
  if (pSearchCriteria && pSearchCriteria->searchTag != kAAFNoSearch) return AAFRESULT_INVALID_PARAM;
  const aafstored::StoredProperty* content = object_->find(kPidHeaderContent);
  const aafcfb::Storage* contentStorage = nullptr;
  // A header with no content property, or whose content is not a strong child, is reported as
  // BADHEAD.
  if (!content || AAFRESULT_FAILED(object_->strongChild(*content, contentStorage))) return AAFRESULT_BADHEAD;
  std::shared_ptr<const aafstored::StoredObject> contentObject;
  HRESULT hr = context_.object(*contentStorage, contentObject);
  if (AAFRESULT_FAILED(hr)) return hr;
  // When the content object has no mob set, this list stays empty and the enumerator returns
  // NO_MORE_MOBS on its first call.
  auto mobs = std::make_shared<const aafstored::StorageList>();
  if (const aafstored::StoredProperty* set = contentObject->find(kPidContentMobs)) {
    hr = contentObject->strongElements(*set, true, mobs);
    if (AAFRESULT_FAILED(hr)) return hr;
  }
  *ppEnum = new MobEnumerator(context_, std::move(mobs));
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcom
