/*
 * Builds the MetaDictionary object written into a file. A Builder first collects, by id, the
 * classes and types to define, then emits one definition object for each. Collection starts from
 * the meta-model's classes, every class with extension properties, and the classes and types that
 * composed objects used. It then closes over parents, property types, referenced classes and the
 * types each type is built on. Properties whose types lead to something the meta model lacks are
 * skipped, as worked out and cached by isDefinable. Weak references inside the definitions
 * register their target paths in the shared ReferencedPaths.
 */
#include "MetaDictionaryBuilder.h"

#include <map>

#include "ComposeError.h"
#include "MetaModelPids.h"
#include "TypeCategories.h"

namespace aafwriter {

namespace {

using namespace aafmodel;  // the meta-model pids

// Only these two categories lead to a class rather than just to other types, so only they need a
// class lookup.
bool isReference(const TypeDefinition& type) {
  return type.category == kAAFTypeCatStrongObjRef || type.category == kAAFTypeCatWeakObjRef;
}

// The types a type is built on: the element type of a rename, enumeration,
// array, set or string; the member types of a record.
std::vector<aafUID_t> typesBuiltOn(const TypeDefinition& type) {
  // Extendible enumerations, integers and every other category not listed here name no further
  // types.
  switch (type.category) {
    case kAAFTypeCatRename:
    case kAAFTypeCatEnum:
    case kAAFTypeCatFixedArray:
    case kAAFTypeCatVariableArray:
    case kAAFTypeCatSet:
    case kAAFTypeCatString:
      return {type.elementType};
    case kAAFTypeCatRecord: {
      std::vector<aafUID_t> members;
      for (const auto& member : type.members) members.push_back(member.second);
      return members;
    }
    default:
      return {};
  }
}

class Builder {
 public:
  Builder(const WriterModel& model, ReferencedPaths& paths) : model_(model), paths_(paths) {}

  // Emission walks model_.classes() and model_.types(), filtered by the collected sets, so
  // definitions come out in the model's order however they were reached. Both lists are
  // strong-reference sets keyed by the 16-byte Identification.
  std::unique_ptr<OutObject> build(const AuidSet& usedClasses, const AuidSet& usedTypes) {
    for (const ClassDefinition* cls : model_.classes())
      if (model_.isMetaModelClass(*cls) || hasExtension(*cls)) includeClass(*cls);
    for (const aafUID_t& id : usedClasses) includeClass(model_.classOf(id));
    for (const aafUID_t& id : usedTypes) includeType(model_.typeOf(id));

    // The model must define MetaDictionary, and ClassDefinition and PropertyDefinition used
    // further down, because these lookups are dereferenced directly.
    const ClassDefinition& metaDictionary = *model_.findClassNamed(u"MetaDictionary");
    auto dictionary = std::make_unique<OutObject>();
    dictionary->classId = metaDictionary.id;
    OutProperty classes = setProperty(metaDictionary, kClassDefinitions);
    for (const ClassDefinition* cls : model_.classes())
      if (classes_.count(cls->id)) classes.objects.push_back(classDefinition(*cls));
    OutProperty types = setProperty(metaDictionary, kTypeDefinitions);
    for (const TypeDefinition* type : model_.types())
      if (types_.count(type->id)) types.objects.push_back(typeDefinition(*type));
    dictionary->properties.push_back(std::move(classes));
    dictionary->properties.push_back(std::move(types));
    return dictionary;
  }

 private:
  // Classes with extension properties are always defined, as editors do,
  // so that every file names the same extensions.
  static bool hasExtension(const ClassDefinition& cls) {
    for (const PropertyDefinition& prop : cls.properties)
      if (prop.pid >= kLowestExtensionPid) return true;
    return false;
  }

  // Whether every type and class a value of the type leads to is defined.
  bool isDefinable(const aafUID_t& typeId, int depth = 0) {
    // Each type id is worked out once and the answer is kept in definable_. A missing type, or a
    // walk deeper than 16 built-on levels, counts as not definable, and that answer is cached too.
    auto known = definable_.find(typeId);
    if (known != definable_.end()) return known->second;
    const TypeDefinition* type = model_.meta().findType(typeId);
    bool ok = type && depth < 16;
    // A reference needs its target class in the meta model. The class's own properties are not
    // followed here, so this walk never recurses through classes.
    if (ok && isReference(*type)) ok = model_.meta().findClass(type->referencedClass) != nullptr;
    if (ok) {
      // Because of ok &&, the first undefinable part stops recursion into the remaining parts.
      for (const aafUID_t& part : typesBuiltOn(*type)) ok = ok && isDefinable(part, depth + 1);
    }
    definable_[typeId] = ok;
    return ok;
  }

  void includeClass(const ClassDefinition& cls) {
    // Inserting before recursing stops cycles, such as a class with a property that references the
    // same class. The root class, and a class that is its own parent, are never added and never
    // followed.
    if (&cls == &model_.rootClass() || !classes_.insert(cls.id).second) return;
    // Ancestors are included so that each emitted class's ParentClass weak reference has a
    // definition to point at, unless the parent is the root.
    if (!(cls.parent == cls.id)) includeClass(model_.classOf(cls.parent));
    // Only definable property types are pulled in, which matches the properties that
    // classDefinition writes.
    for (const PropertyDefinition& prop : cls.properties)
      if (isDefinable(prop.type)) includeType(model_.typeOf(prop.type));
  }

  void includeType(const TypeDefinition& type) {
    if (!types_.insert(type.id).second) return;
    // Unlike includeClass, no definability check is made here: every type passed in is followed
    // through its referenced class and its parts.
    if (isReference(type)) includeClass(model_.classOf(type.referencedClass));
    for (const aafUID_t& part : typesBuiltOn(type)) includeType(model_.typeOf(part));
  }

  // The Name of a meta property comes from the model's own definition of that property.
  OutProperty property(const ClassDefinition& metaClass, aafUInt16 pid, StoredForm form) const {
    OutProperty out;
    out.pid = pid;
    out.name = model_.propertyOf(metaClass, pid).name;
    out.form = form;
    return out;
  }

  OutProperty setProperty(const ClassDefinition& metaClass, aafUInt16 pid) const {
    OutProperty out = property(metaClass, pid, StoredForm::StrongReferenceSet);
    // Meta definitions are keyed by their Identification, a 16-byte AUID.
    out.keyPid = kIdentification;
    out.keySize = 16;
    return out;
  }

  void addData(OutObject& object, const ClassDefinition& metaClass, aafUInt16 pid, Bytes value) const {
    OutProperty out = property(metaClass, pid, StoredForm::Data);
    out.value = std::move(value);
    object.properties.push_back(std::move(out));
  }

  // The weak-reference property's type gives the path of its target set.
  void setWeakTarget(OutProperty& out, const TypeDefinition& weakReference) {
    // Unlike the composer's setWeakTarget, the key is fixed to Identification, because every
    // target here is a class or type definition.
    out.tag = paths_.tagOf(model_.targetPath(weakReference));
    out.keyPid = kIdentification;
    out.keySize = 16;
  }

  void addWeak(OutObject& object, const ClassDefinition& metaClass, aafUInt16 pid, const aafUID_t& target) {
    OutProperty out = property(metaClass, pid, StoredForm::WeakReference);
    // The target path is read from the type of the meta property itself (for example, the
    // weak-reference type of ParentClass), not from the definition being referenced.
    setWeakTarget(out, model_.typeOf(model_.propertyOf(metaClass, pid).type));
    putAuid(out.value, target);
    object.properties.push_back(std::move(out));
  }

  static Bytes auidBytes(const aafUID_t& id) {
    Bytes out;
    putAuid(out, id);
    return out;
  }
  static Bytes stringBytes(const std::u16string& text) {
    Bytes out;
    putUtf16z(out, text);
    return out;
  }
  static Bytes byteValue(std::uint64_t v, unsigned size) {
    Bytes out;
    putLE(out, v, size);
    return out;
  }

  // An object of a meta class with its Identification and Name.
  std::unique_ptr<OutObject> definition(const ClassDefinition& metaClass, const aafUID_t& id,
                                        const std::u16string& name) const {
    auto object = std::make_unique<OutObject>();
    object->classId = metaClass.id;
    addData(*object, metaClass, kIdentification, auidBytes(id));
    addData(*object, metaClass, kName, stringBytes(name));
    return object;
  }

  std::unique_ptr<OutObject> classDefinition(const ClassDefinition& cls) {
    const ClassDefinition& meta = *model_.findClassNamed(u"ClassDefinition");
    auto object = definition(meta, cls.id, cls.name);
    // ParentClass is stored as a weak reference holding the parent's id, resolved against the
    // ClassDefinitions set.
    addWeak(*object, meta, kParentClass, cls.parent);
    OutProperty properties = setProperty(meta, kProperties);
    for (const PropertyDefinition& prop : cls.properties)
      if (isDefinable(prop.type)) properties.objects.push_back(propertyDefinition(prop));
    // A class with no definable properties gets no Properties set at all, rather than an empty
    // one.
    if (!properties.objects.empty()) object->properties.push_back(std::move(properties));
    // Booleans are written as a single byte, 0 or 1.
    addData(*object, meta, kIsConcrete, byteValue(cls.concrete, 1));
    return object;
  }

  std::unique_ptr<OutObject> propertyDefinition(const PropertyDefinition& prop) const {
    const ClassDefinition& meta = *model_.findClassNamed(u"PropertyDefinition");
    auto object = definition(meta, prop.id, prop.name);
    addData(*object, meta, kPropertyType, auidBytes(prop.type));
    addData(*object, meta, kIsOptional, byteValue(prop.optional, 1));
    // The local pid is stored in two bytes.
    addData(*object, meta, kLocalIdentification, byteValue(prop.pid, 2));
    // IsUniqueIdentifier is written only for a key property; for any other property it is left
    // out.
    if (prop.uniqueIdentifier) addData(*object, meta, kIsUniqueIdentifier, byteValue(1, 1));
    return object;
  }

  std::unique_ptr<OutObject> typeDefinition(const TypeDefinition& type) {
    // The meta class follows the category through typeDefinitionClassOf, and each case below fills
    // in that class's own properties.
    const ClassDefinition& meta = model_.classOf(aafmodel::typeDefinitionClassOf(type.category));
    auto object = definition(meta, type.id, type.name);
    switch (type.category) {
      case kAAFTypeCatInt:
        // Size and signedness take one byte each.
        addData(*object, meta, kIntSize, byteValue(type.size, 1));
        addData(*object, meta, kIntIsSigned, byteValue(type.isSigned, 1));
        break;
      case kAAFTypeCatStrongObjRef:
        addWeak(*object, meta, kStrongReferencedType, type.referencedClass);
        break;
      case kAAFTypeCatWeakObjRef: {
        addWeak(*object, meta, kWeakReferencedType, type.referencedClass);
        Bytes path;
        // The target set path is the AUIDs of its steps placed back to back, 16 bytes per step.
        for (const aafUID_t& step : type.targetSet) putAuid(path, step);
        addData(*object, meta, kTargetSet, std::move(path));
        break;
      }
      case kAAFTypeCatRename:
        addWeak(*object, meta, kRenamedType, type.elementType);
        break;
      case kAAFTypeCatEnum: {
        addWeak(*object, meta, kEnumElementType, type.elementType);
        Bytes names, values;
        // Names are concatenated null-terminated UTF-16 strings, and values are paired with names
        // by position. Each value takes eight bytes whatever the element type's size, so two
        // elements give 16 bytes of values.
        for (const auto& [name, value] : type.enumElements) {
          putUtf16z(names, name);
          putLE(values, static_cast<std::uint64_t>(value), 8);
        }
        addData(*object, meta, kEnumElementNames, std::move(names));
        addData(*object, meta, kEnumElementValues, std::move(values));
        break;
      }
      case kAAFTypeCatExtEnum: {
        Bytes names, values;
        for (const auto& [name, id] : type.extEnumElements) {
          putUtf16z(names, name);
          putAuid(values, id);
        }
        addData(*object, meta, kExtEnumElementNames, std::move(names));
        addData(*object, meta, kExtEnumElementValues, std::move(values));
        break;
      }
      case kAAFTypeCatFixedArray:
        addWeak(*object, meta, kFixedArrayElementType, type.elementType);
        // The element count is stored in four bytes.
        addData(*object, meta, kFixedArrayElementCount, byteValue(type.elementCount, 4));
        break;
      case kAAFTypeCatVariableArray:
        addWeak(*object, meta, kVariableArrayElementType, type.elementType);
        break;
      case kAAFTypeCatSet:
        addWeak(*object, meta, kSetElementType, type.elementType);
        break;
      case kAAFTypeCatString:
        addWeak(*object, meta, kStringElementType, type.elementType);
        break;
      case kAAFTypeCatRecord: {
        // Member types form an ordered weak-reference vector. Its target path comes from the
        // element type of RecordMemberTypes' own vector type.
        OutProperty members = property(meta, kRecordMemberTypes, StoredForm::WeakReferenceVector);
        const TypeDefinition& vector = model_.typeOf(model_.propertyOf(meta, kRecordMemberTypes).type);
        setWeakTarget(members, model_.typeOf(vector.elementType));
        Bytes names;
        // Each member adds a 16-byte key and a name at the same position, so a three-member record
        // has 48 bytes of keys and three names.
        for (const auto& [name, memberType] : type.members) {
          putAuid(members.keys, memberType);
          putUtf16z(names, name);
        }
        object->properties.push_back(std::move(members));
        addData(*object, meta, kRecordMemberNames, std::move(names));
        break;
      }
      // Any other category carries only Identification and Name.
      default:
        break;
    }
    return object;
  }

  const WriterModel& model_;
  ReferencedPaths& paths_;
  // Ids collected by includeClass and includeType. They decide what build emits and stop repeated
  // visits.
  AuidSet classes_;
  AuidSet types_;
  // Memo of isDefinable, keyed by type id.
  std::map<aafUID_t, bool, aafmodel::AuidLess> definable_;
};

}  // namespace

// A fresh Builder is made per call, so the collected sets never carry over between calls. Only
// paths is shared with the caller, and it gains the target paths used.
std::unique_ptr<OutObject> buildMetaDictionary(const WriterModel& model, ReferencedPaths& paths,
                                               const AuidSet& usedClasses, const AuidSet& usedTypes) {
  return Builder(model, paths).build(usedClasses, usedTypes);
}

}  // namespace aafwriter
