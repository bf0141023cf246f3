/*
 * Fills a MetaModel from a file's meta-dictionary object: first every class definition in its
 * class set, then every type definition in its type set. Each element storage is loaded as a
 * StoredObject and read through a DefinitionReader, which checks each meta property's stored form
 * and length before decoding it. The first failure stops the whole read and is returned.
 * Definitions added before that point stay in the model, and classes go through addClass, so a
 * class the model already holds gains the file's properties.
 */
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
  // Holds a reference only, so the object must outlive the reader.
  explicit DefinitionReader(const StoredObject& object) : object_(object) {}

  // A data property of any length, or null.
  const StoredProperty* data(aafUInt16 pid) const {
    const StoredProperty* prop = object_.find(pid);
    // A property stored in any non-data form is reported as null, the same as an absent one.
    return prop && prop->form == kFormData ? prop : nullptr;
  }
  const aafUInt8* bytes(const StoredProperty& prop) const { return object_.properties().valueBytes(prop); }

  // The bytes of a data property of a fixed size, or null when the object
  // lacks it; AAFRESULT_BAD_PROP when it is stored otherwise or with
  // another size.
  HRESULT fixedData(aafUInt16 pid, std::size_t size, const aafUInt8*& out) const {
    out = nullptr;
    const StoredProperty* prop = object_.find(pid);
    if (!prop) return AAFRESULT_SUCCESS;
    // For example, an AUID property stored with 15 bytes gives AAFRESULT_BAD_PROP rather than
    // being treated as absent.
    if (prop->form != kFormData || prop->length != size) return AAFRESULT_BAD_PROP;
    out = bytes(*prop);
    return AAFRESULT_SUCCESS;
  }
  // As fixedData, for a property the definition must have.
  HRESULT requiredData(aafUInt16 pid, std::size_t size, const aafUInt8*& out) const {
    HRESULT hr = fixedData(pid, size, out);
    // Success with a null pointer means the property is absent, which becomes AAFRESULT_BAD_PROP.
    // A real failure passes through unchanged.
    return AAFRESULT_SUCCEEDED(hr) && !out ? AAFRESULT_BAD_PROP : hr;
  }

  HRESULT auidData(aafUInt16 pid, aafUID_t& out) const {
    const aafUInt8* value = nullptr;
    HRESULT hr = requiredData(pid, 16, value);
    if (AAFRESULT_SUCCEEDED(hr)) out = aafmodel::auidFromBytes(value);
    return hr;
  }
  // A one-byte Boolean; false when absent.
  HRESULT flag(aafUInt16 pid, bool& out) const {
    const aafUInt8* value = nullptr;
    HRESULT hr = fixedData(pid, 1, value);
    // True only when the byte is present and nonzero. On a wrong length, value stays null, so out
    // is false and the failure is still returned.
    out = value && value[0] != 0;
    return hr;
  }
  // The definition's Name; empty when absent. A Name stored in any form but
  // data leaves the meta-dictionary unreadable.
  HRESULT name(std::u16string& out) const {
    out.clear();
    const StoredProperty* prop = object_.find(kName);
    if (!prop) return AAFRESULT_SUCCESS;
    // A malformed Name gives AAFRESULT_BADHEAD, whereas other malformed meta properties give
    // AAFRESULT_BAD_PROP.
    if (prop->form != kFormData) return AAFRESULT_BADHEAD;
    out = decodeText(bytes(*prop), prop->length);
    return AAFRESULT_SUCCESS;
  }
  std::vector<std::u16string> textList(aafUInt16 pid) const {
    const StoredProperty* prop = data(pid);
    return prop ? decodeTextList(bytes(*prop), prop->length) : std::vector<std::u16string>();
  }
  // The AUID key of a weak reference to a class or type definition.
  HRESULT weakTarget(aafUInt16 pid, aafUID_t& out) const {
    const StoredProperty* prop = object_.find(pid);
    // Absence and a non-weak form fail alike; readClassDefinition relies on this failure to mark a
    // class as its own root.
    if (!prop || prop->form != kFormWeakRef) return AAFRESULT_BAD_PROP;
    WeakReference ref;
    HRESULT hr = parseWeakReference(bytes(*prop), prop->length, ref);
    if (AAFRESULT_FAILED(hr)) return hr;
    // Only AUID keys are accepted here, so a 32-byte key is rejected.
    if (ref.keySize != 16) return AAFRESULT_BAD_PROP;
    out = aafmodel::auidFromBytes(ref.key);
    return AAFRESULT_SUCCESS;
  }
  // An array of AUIDs stored as data.
  std::vector<aafUID_t> auidArray(aafUInt16 pid) const {
    std::vector<aafUID_t> ids;
    if (const StoredProperty* prop = data(pid)) {
      // Trailing bytes short of a whole AUID are ignored: a length of 40 gives two AUIDs, and the
      // last 8 bytes are dropped.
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
  // Stays null until requiredData succeeds, which is why it is read only after every other step
  // has succeeded.
  const aafUInt8* pid = nullptr;
  HRESULT hr = reader.auidData(kIdentification, out.id);
  if (AAFRESULT_SUCCEEDED(hr)) hr = reader.auidData(kPropertyType, out.type);
  if (AAFRESULT_SUCCEEDED(hr)) hr = reader.requiredData(kLocalIdentification, 2, pid);
  if (AAFRESULT_SUCCEEDED(hr)) hr = reader.name(out.name);
  if (AAFRESULT_SUCCEEDED(hr)) hr = reader.flag(kIsOptional, out.optional);
  if (AAFRESULT_SUCCEEDED(hr)) hr = reader.flag(kIsUniqueIdentifier, out.uniqueIdentifier);
  if (AAFRESULT_SUCCEEDED(hr)) out.pid = readU16(pid);
  return hr;
}

HRESULT readClassDefinition(const StoredObject& object, ClassDefinition& out) {
  DefinitionReader reader(object);
  HRESULT hr = reader.auidData(kIdentification, out.id);
  if (AAFRESULT_SUCCEEDED(hr)) hr = reader.name(out.name);
  if (AAFRESULT_SUCCEEDED(hr)) hr = reader.flag(kIsConcrete, out.concrete);
  if (AAFRESULT_FAILED(hr)) return hr;
  // Any failure to read the parent, including its absence, makes the class name itself, so
  // parentOf treats it as a root.
  if (AAFRESULT_FAILED(reader.weakTarget(kParentClass, out.parent))) out.parent = out.id;
  if (const StoredProperty* props = object.find(kProperties)) {
    std::shared_ptr<const StorageList> elements;
    hr = object.strongElements(*props, false, elements);
    if (AAFRESULT_FAILED(hr)) return hr;
    // Property definitions are read in index order. The first failure returns at once, and the
    // caller then discards the partly filled class.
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
      const aafUInt8* size = nullptr;
      HRESULT hr = reader.requiredData(kIntSize, 1, size);
      if (AAFRESULT_FAILED(hr)) return hr;
      // Safe to index: requiredData succeeded, so size points at exactly one byte.
      type.size = size[0];
      return reader.flag(kIntIsSigned, type.isSigned);
    }
    case kAAFTypeCatStrongObjRef:
      return reader.weakTarget(kStrongReferencedType, type.referencedClass);
    case kAAFTypeCatWeakObjRef:
      // An absent target set gives an empty list, not an error.
      type.targetSet = reader.auidArray(kTargetSet);
      return reader.weakTarget(kWeakReferencedType, type.referencedClass);
    case kAAFTypeCatEnum: {
      HRESULT hr = reader.weakTarget(kEnumElementType, type.elementType);
      if (AAFRESULT_FAILED(hr)) return hr;
      std::vector<std::u16string> names = reader.textList(kEnumElementNames);
      const StoredProperty* values = reader.data(kEnumElementValues);
      // Names and values are paired up to the shorter list: 3 names with 16 value bytes give 2
      // elements.
      std::size_t count = values ? values->length / 8 : 0;
      for (std::size_t i = 0; i < names.size() && i < count; ++i) {
        type.enumElements.emplace_back(names[i], static_cast<aafInt64>(readU64(reader.bytes(*values) + 8 * i)));
      }
      return AAFRESULT_SUCCESS;
    }
    case kAAFTypeCatExtEnum: {
      std::vector<std::u16string> names = reader.textList(kExtEnumElementNames);
      std::vector<aafUID_t> values = reader.auidArray(kExtEnumElementValues);
      // The same pairing rule applies: extra names or extra AUIDs are dropped.
      for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) type.extEnumElements.emplace_back(names[i], values[i]);
      return AAFRESULT_SUCCESS;
    }
    case kAAFTypeCatFixedArray: {
      const aafUInt8* count = nullptr;
      HRESULT hr = reader.requiredData(kFixedArrayElementCount, 4, count);
      if (AAFRESULT_FAILED(hr)) return hr;
      type.elementCount = readU32(count);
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
      // Member types must be weak references keyed by AUID.
      if (index.keySize != 16) return AAFRESULT_BAD_PROP;
      std::vector<std::u16string> names = reader.textList(kRecordMemberNames);
      // Extra names are ignored, but fewer names than members is rejected, because names[i] is
      // indexed for every member.
      if (names.size() < index.count()) return AAFRESULT_BAD_PROP;
      for (std::size_t i = 0; i < index.count(); ++i) {
        type.members.emplace_back(names[i], aafmodel::auidFromBytes(index.key(i)));
      }
      return AAFRESULT_SUCCESS;
    }
    default:
      // Other categories, such as stream, indirect, opaque, character and unknown, carry no extra
      // fields here.
      return AAFRESULT_SUCCESS;
  }
}

HRESULT readTypeDefinition(const StoredObject& object, TypeDefinition& out) {
  DefinitionReader reader(object);
  HRESULT hr = reader.auidData(kIdentification, out.id);
  if (AAFRESULT_SUCCEEDED(hr)) hr = reader.name(out.name);
  if (AAFRESULT_FAILED(hr)) return hr;
  // The category comes from the stored object's class, not from a property. An unlisted class
  // gives kAAFTypeCatUnknown, and the type is still added with only its id and name.
  out.category = aafmodel::categoryOfTypeDefinitionClass(object.classId());
  return readCategoryFields(reader, out);
}

template <typename Read>
HRESULT forEachDefinition(const StoredObject& metaDictionary, aafUInt16 pid, Read read) {
  const StoredProperty* set = metaDictionary.find(pid);
  // A meta-dictionary without this set adds nothing and still succeeds.
  if (!set) return AAFRESULT_SUCCESS;
  std::shared_ptr<const StorageList> elements;
  HRESULT hr = metaDictionary.strongElements(*set, false, elements);
  if (AAFRESULT_FAILED(hr)) return hr;
  for (const aafcfb::Storage* element : *elements) {
    std::shared_ptr<const StoredObject> object;
    hr = StoredObject::load(*element, object);
    // A load failure and a read failure both stop the loop, and neither reaches read or addition.
    if (AAFRESULT_SUCCEEDED(hr)) hr = read(*object);
    if (AAFRESULT_FAILED(hr)) return hr;
  }
  return AAFRESULT_SUCCESS;
}

}  // namespace

HRESULT readMetaDictionary(const StoredObject& metaDictionary, aafmodel::MetaModel& model) {
  // Classes are read before types, so a failed class read returns before any type definition is
  // read.
  HRESULT hr = forEachDefinition(metaDictionary, kClassDefinitions, [&](const StoredObject& object) {
    ClassDefinition cls;
    HRESULT status = readClassDefinition(object, cls);
    // Only a fully read definition is added; a failing one leaves the model as the earlier
    // elements left it.
    if (AAFRESULT_SUCCEEDED(status)) model.addClass(std::move(cls));
    return status;
  });
  if (AAFRESULT_FAILED(hr)) return hr;
  return forEachDefinition(metaDictionary, kTypeDefinitions, [&](const StoredObject& object) {
    TypeDefinition type;
    HRESULT status = readTypeDefinition(object, type);
    // A known type id is replaced whole by addType, unlike a class, whose properties are merged.
    if (AAFRESULT_SUCCEEDED(status)) model.addType(std::move(type));
    return status;
  });
}

}  // namespace aafstored
