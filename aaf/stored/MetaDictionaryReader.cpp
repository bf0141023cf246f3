#include "MetaDictionaryReader.h"

#include <cstring>

#include "AAFResult.h"
#include "Auid.h"
#include "ByteReader.h"
#include "MetaModelPids.h"
#include "ReferencedProperties.h"
#include "StoredForm.h"
#include "StoredText.h"
#include "TypeCategories.h"

namespace aafstored {

namespace {

using aafmodel::ClassDefinition;
using aafmodel::PropertyDefinition;
using aafmodel::TypeDefinition;

using namespace aafmodel;  // the meta-model pids

// Reads the meta-model properties of one stored definition with built-in
// knowledge of their encodings (the stored type definitions of these
// properties do not describe them exactly).
class DefinitionReader {
 public:
  explicit DefinitionReader(const StoredObject& object) : object_(object) {}

  const StoredProperty* data(aafUInt16 pid, std::size_t minLength = 0) const {
    const StoredProperty* prop = object_.find(pid);
    return prop && prop->form == kFormData && prop->length >= minLength ? prop : nullptr;
  }
  const aafUInt8* bytes(const StoredProperty& prop) const { return object_.properties().valueBytes(prop); }

  HRESULT auidData(aafUInt16 pid, aafUID_t& out) const {
    const StoredProperty* prop = data(pid, 16);
    if (!prop) return AAFRESULT_BAD_PROP;
    out = aafmodel::auidFromBytes(bytes(*prop));
    return AAFRESULT_SUCCESS;
  }
  bool flag(aafUInt16 pid, bool absent) const {
    const StoredProperty* prop = data(pid, 1);
    return prop ? bytes(*prop)[0] != 0 : absent;
  }
  std::u16string text(aafUInt16 pid) const {
    const StoredProperty* prop = data(pid);
    return prop ? decodeText(bytes(*prop), prop->length) : std::u16string();
  }
  std::vector<std::u16string> textList(aafUInt16 pid) const {
    const StoredProperty* prop = data(pid);
    return prop ? decodeTextList(bytes(*prop), prop->length) : std::vector<std::u16string>();
  }
  // The AUID key of a weak reference to a class or type definition.
  HRESULT weakTarget(aafUInt16 pid, aafUID_t& out) const {
    const StoredProperty* prop = object_.find(pid);
    if (!prop || prop->form != kFormWeakRef) return AAFRESULT_BAD_PROP;
    WeakReference ref;
    HRESULT hr = parseWeakReference(bytes(*prop), prop->length, ref);
    if (AAFRESULT_FAILED(hr)) return hr;
    if (ref.keySize != 16) return AAFRESULT_BAD_PROP;
    out = aafmodel::auidFromBytes(ref.key);
    return AAFRESULT_SUCCESS;
  }
  // An array of AUIDs stored as data.
  std::vector<aafUID_t> auidArray(aafUInt16 pid) const {
    std::vector<aafUID_t> ids;
    if (const StoredProperty* prop = data(pid)) {
      for (std::size_t off = 0; off + 16 <= prop->length; off += 16) ids.push_back(aafmodel::auidFromBytes(bytes(*prop) + off));
    }
    return ids;
  }

  const StoredObject& object() const { return object_; }

 private:
  const StoredObject& object_;
};

HRESULT readPropertyDefinition(const StoredObject& object, PropertyDefinition& out) {
  DefinitionReader reader(object);
  HRESULT hr = reader.auidData(kIdentification, out.id);
  if (AAFRESULT_SUCCEEDED(hr)) hr = reader.auidData(kPropertyType, out.type);
  if (AAFRESULT_FAILED(hr)) return hr;
  const StoredProperty* pid = reader.data(kLocalIdentification, 2);
  if (!pid) return AAFRESULT_BAD_PROP;
  out.pid = readU16(reader.bytes(*pid));
  out.name = reader.text(kName);
  out.optional = reader.flag(kIsOptional, false);
  out.uniqueIdentifier = reader.flag(kIsUniqueIdentifier, false);
  return AAFRESULT_SUCCESS;
}

HRESULT readClassDefinition(const StoredObject& object, ClassDefinition& out) {
  DefinitionReader reader(object);
  HRESULT hr = reader.auidData(kIdentification, out.id);
  if (AAFRESULT_FAILED(hr)) return hr;
  out.name = reader.text(kName);
  if (AAFRESULT_FAILED(reader.weakTarget(kParentClass, out.parent))) out.parent = out.id;
  out.concrete = reader.flag(kIsConcrete, false);
  if (const StoredProperty* props = object.find(kProperties)) {
    std::shared_ptr<const StorageList> elements;
    hr = object.strongElements(*props, false, elements);
    if (AAFRESULT_FAILED(hr)) return hr;
    for (const aafcfb::Storage* element : *elements) {
      std::shared_ptr<const StoredObject> propObject;
      hr = StoredObject::load(*element, propObject);
      if (AAFRESULT_FAILED(hr)) return hr;
      PropertyDefinition prop;
      hr = readPropertyDefinition(*propObject, prop);
      if (AAFRESULT_FAILED(hr)) return hr;
      out.properties.push_back(std::move(prop));
    }
  }
  return AAFRESULT_SUCCESS;
}

HRESULT readCategoryFields(const DefinitionReader& reader, TypeDefinition& type) {
  switch (type.category) {
    case kAAFTypeCatInt: {
      const StoredProperty* size = reader.data(kIntSize, 1);
      if (!size) return AAFRESULT_BAD_PROP;
      type.size = reader.bytes(*size)[0];
      type.isSigned = reader.flag(kIntIsSigned, false);
      return AAFRESULT_SUCCESS;
    }
    case kAAFTypeCatStrongObjRef:
      return reader.weakTarget(kStrongReferencedType, type.referencedClass);
    case kAAFTypeCatWeakObjRef:
      type.targetSet = reader.auidArray(kTargetSet);
      return reader.weakTarget(kWeakReferencedType, type.referencedClass);
    case kAAFTypeCatEnum: {
      HRESULT hr = reader.weakTarget(kEnumElementType, type.elementType);
      if (AAFRESULT_FAILED(hr)) return hr;
      std::vector<std::u16string> names = reader.textList(kEnumElementNames);
      const StoredProperty* values = reader.data(kEnumElementValues);
      std::size_t count = values ? values->length / 8 : 0;
      for (std::size_t i = 0; i < names.size() && i < count; ++i) {
        type.enumElements.emplace_back(names[i], static_cast<aafInt64>(readU64(reader.bytes(*values) + 8 * i)));
      }
      return AAFRESULT_SUCCESS;
    }
    case kAAFTypeCatExtEnum: {
      std::vector<std::u16string> names = reader.textList(kExtEnumElementNames);
      std::vector<aafUID_t> values = reader.auidArray(kExtEnumElementValues);
      for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) type.extEnumElements.emplace_back(names[i], values[i]);
      return AAFRESULT_SUCCESS;
    }
    case kAAFTypeCatFixedArray: {
      const StoredProperty* count = reader.data(kFixedArrayElementCount, 4);
      if (!count) return AAFRESULT_BAD_PROP;
      type.elementCount = readU32(reader.bytes(*count));
      return reader.weakTarget(kFixedArrayElementType, type.elementType);
    }
    case kAAFTypeCatVariableArray:
      return reader.weakTarget(kVariableArrayElementType, type.elementType);
    case kAAFTypeCatSet:
      return reader.weakTarget(kSetElementType, type.elementType);
    case kAAFTypeCatString:
      return reader.weakTarget(kStringElementType, type.elementType);
    case kAAFTypeCatRename:
      return reader.weakTarget(kRenamedType, type.elementType);
    case kAAFTypeCatRecord: {
      const StoredProperty* memberTypes = reader.object().find(kRecordMemberTypes);
      if (!memberTypes) return AAFRESULT_BAD_PROP;
      WeakCollectionIndex index;
      HRESULT hr = reader.object().weakIndex(*memberTypes, index);
      if (AAFRESULT_FAILED(hr)) return hr;
      if (index.keySize != 16) return AAFRESULT_BAD_PROP;
      std::vector<std::u16string> names = reader.textList(kRecordMemberNames);
      if (names.size() < index.count()) return AAFRESULT_BAD_PROP;
      for (std::size_t i = 0; i < index.count(); ++i) {
        type.members.emplace_back(names[i], aafmodel::auidFromBytes(index.key(i)));
      }
      return AAFRESULT_SUCCESS;
    }
    default:
      return AAFRESULT_SUCCESS;
  }
}

HRESULT readTypeDefinition(const StoredObject& object, TypeDefinition& out) {
  DefinitionReader reader(object);
  HRESULT hr = reader.auidData(kIdentification, out.id);
  if (AAFRESULT_FAILED(hr)) return hr;
  out.name = reader.text(kName);
  out.category = aafmodel::categoryOfTypeDefinitionClass(object.classId());
  return readCategoryFields(reader, out);
}

template <typename Read>
HRESULT forEachDefinition(const StoredObject& metaDictionary, aafUInt16 pid, Read read) {
  const StoredProperty* set = metaDictionary.find(pid);
  if (!set) return AAFRESULT_SUCCESS;
  std::shared_ptr<const StorageList> elements;
  HRESULT hr = metaDictionary.strongElements(*set, false, elements);
  if (AAFRESULT_FAILED(hr)) return hr;
  for (const aafcfb::Storage* element : *elements) {
    std::shared_ptr<const StoredObject> object;
    hr = StoredObject::load(*element, object);
    if (AAFRESULT_SUCCEEDED(hr)) hr = read(*object);
    if (AAFRESULT_FAILED(hr)) return hr;
  }
  return AAFRESULT_SUCCESS;
}

}  // namespace

HRESULT readMetaDictionary(const StoredObject& metaDictionary, aafmodel::MetaModel& model) {
  HRESULT hr = forEachDefinition(metaDictionary, kClassDefinitions, [&](const StoredObject& object) {
    ClassDefinition cls;
    HRESULT status = readClassDefinition(object, cls);
    if (AAFRESULT_SUCCEEDED(status)) model.addClass(std::move(cls));
    return status;
  });
  if (AAFRESULT_FAILED(hr)) return hr;
  return forEachDefinition(metaDictionary, kTypeDefinitions, [&](const StoredObject& object) {
    TypeDefinition type;
    HRESULT status = readTypeDefinition(object, type);
    if (AAFRESULT_SUCCEEDED(status)) model.addType(std::move(type));
    return status;
  });
}

}  // namespace aafstored
