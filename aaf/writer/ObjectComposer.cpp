/*
 * Turns JSON descriptions into OutObject trees checked against the WriterModel. compose resolves
 * an object's class and adds each described property through composeProperty. composeProperty
 * picks the stored form from the property's type: strong references recurse into compose, weak
 * references become key bytes through weakKey, and everything else goes to the encoder. Along the
 * way the composer records the classes and types used, the mob ids referenced and a count of mobs
 * composed. path_ is a stack of location steps that fail joins into the prefix of each error;
 * start, add and finish let a caller build an object piecewise and check it at the end.
 */
#include "ObjectComposer.h"

#include <algorithm>

#include "ComposeError.h"
#include "TextForms.h"
#include "Utf.h"

namespace aafwriter {

namespace {

// Mobs need identifiers and times; a description may leave them out.
constexpr char16_t kDefaultMobTime[] = u"2024-01-01T00:00:00.00";

// ObjClass is implied by the object's class, so it is neither accepted from a description nor
// required.
constexpr aafUInt16 kObjClassPid = 0x0101;

std::string text(std::u16string_view s) { return utf8FromUtf16(s); }

// The members that are the object's properties, in the order given: those
// of "properties" in the dump's form, else all but "class".
const JsonValue::Object& propertyMembers(const JsonValue& value) {
  const JsonValue* nested = value.find(u"properties");
  // The nested form is used only when "properties" is an object and the description has at most
  // two members. Otherwise every member except "class" is taken as a property.
  if (nested && nested->isObject() && value.members().size() <= 2) return nested->members();
  return value.members();
}

}  // namespace

// The Mob class is looked up once, so every composed object can be tested for being a mob; the
// model must define it.
ObjectComposer::ObjectComposer(const WriterModel& model, ReferencedPaths& paths, DataDefinitions& dataDefinitions)
    : model_(model),
      paths_(paths),
      dataDefinitions_(dataDefinitions),
      encoder_(model, usedTypes_),
      mobClass_(*model.findClassNamed(u"Mob")) {}

// Steps are joined with dots, except before an index, and empty steps vanish. For example, {"",
// "Slots", "[2]", "Segment"} gives Slots[2].Segment.
std::string ObjectComposer::location() const {
  std::string where;
  for (const std::string& step : path_) {
    if (step.empty()) continue;
    where += (where.empty() || step[0] == '[' ? "" : ".") + step;
  }
  return where;
}

void ObjectComposer::fail(const std::string& what) const { throw ComposeError(location() + ": " + what); }

std::unique_ptr<OutObject> ObjectComposer::compose(const JsonValue& value, const ClassDefinition& expected,
                                                   const std::string& where) {
  // The step is popped only on success. fail throws with the step still pushed, which is what puts
  // it in the message.
  path_.push_back(where);
  if (!value.isObject()) fail("an object must be a JSON object");
  const ClassDefinition* cls = &expected;
  if (const JsonValue* name = value.find(u"class")) {
    if (!name->isString()) fail("\"class\" must be a string");
    cls = model_.findClassNamed(name->string());
    if (!cls) fail("unknown class " + text(name->string()));
    // An explicit class may be the expected class or any subclass of it; anything else is refused.
    if (!model_.meta().isA(*cls, expected.id))
      fail("a " + text(cls->name) + " cannot stand where a " + text(expected.name) + " is expected");
  }
  // The check also applies to the expected class, so a description without "class" works only
  // where the expected class is concrete.
  if (!cls->concrete) fail("class " + text(cls->name) + " is abstract; name a concrete class with \"class\"");

  auto object = start(*cls);
  for (const JsonMember& member : propertyMembers(value)) {
    if (member.key == u"class") continue;
    addProperty(*object, *cls, member.key, member.value);
  }
  // Defaults come after the described properties, so described values win. They come before
  // checkRequired, so defaulted properties count as present.
  if (model_.meta().isA(*cls, mobClass_.id)) addMobDefaults(*object, *cls);
  checkRequired(*object, *cls);
  path_.pop_back();
  return object;
}

std::unique_ptr<OutObject> ObjectComposer::start(const ClassDefinition& cls) {
  auto object = std::make_unique<OutObject>();
  object->classId = cls.id;
  usedClasses_.insert(cls.id);
  return object;
}

void ObjectComposer::add(OutObject& object, const ClassDefinition& cls, std::u16string_view property,
                         const JsonValue& value, const std::string& where) {
  path_.push_back(where);
  addProperty(object, cls, property, value);
  path_.pop_back();
}

void ObjectComposer::finish(const OutObject& object, const ClassDefinition& cls, const std::string& where) {
  path_.push_back(where);
  checkRequired(object, cls);
  path_.pop_back();
}

void ObjectComposer::addProperty(OutObject& object, const ClassDefinition& cls, std::u16string_view name,
                                 const JsonValue& value) {
  // An unknown name fails before the name is pushed, so the message locates the object, not the
  // property.
  const PropertyDefinition* prop = model_.findPropertyNamed(cls, name);
  if (!prop) fail("class " + text(cls.name) + " has no property " + text(name));
  if (prop->pid == kObjClassPid) fail("ObjClass is the class named by \"class\"");
  path_.push_back(text(name));
  composeProperty(object, *prop, value);
  path_.pop_back();
}

void ObjectComposer::checkRequired(const OutObject& object, const ClassDefinition& cls) const {
  // Ancestors are walked up to the root, so inherited required properties are checked too. The
  // message names the concrete class even when the property is inherited.
  for (const ClassDefinition* c = &cls; c; c = model_.meta().parentOf(*c))
    for (const PropertyDefinition& prop : c->properties) {
      if (prop.optional || prop.pid == kObjClassPid) continue;
      const bool present = std::any_of(object.properties.begin(), object.properties.end(),
                                       [&](const OutProperty& p) { return p.pid == prop.pid; });
      if (!present) fail("required property " + text(prop.name) + " of " + text(cls.name) + " is missing");
    }
}

void ObjectComposer::addMobDefaults(OutObject& object, const ClassDefinition& cls) {
  // The count rises for every mob, whether or not it gives its own MobID, so a defaulted MobID
  // comes from the mob's position among all mobs composed. If the first mob names its own MobID,
  // the second still gets 2.
  ++mobsComposed_;
  auto has = [&](const char16_t* name) {
    const PropertyDefinition* prop = model_.findPropertyNamed(cls, name);
    return std::any_of(object.properties.begin(), object.properties.end(),
                       [&](const OutProperty& p) { return p.pid == prop->pid; });
  };
  auto add = [&](const char16_t* name, const JsonValue& value) {
    // Only missing properties are added. Each name must be a property of the class, because the
    // lookups are not checked for null.
    if (!has(name)) composeProperty(object, *model_.findPropertyNamed(cls, name), value);
  };
  add(u"MobID", JsonValue(static_cast<std::int64_t>(mobsComposed_)));
  add(u"Slots", JsonValue::array());
  add(u"LastModified", JsonValue(std::u16string(kDefaultMobTime)));
  add(u"CreationTime", JsonValue(std::u16string(kDefaultMobTime)));
}

void ObjectComposer::composeProperty(OutObject& object, const PropertyDefinition& prop, const JsonValue& value) {
  OutProperty out;
  out.pid = prop.pid;
  out.name = prop.name;
  const TypeDefinition& type = model_.typeOf(prop.type);
  switch (type.category) {
    case kAAFTypeCatStrongObjRef:
      out.form = StoredForm::StrongReference;
      out.objects.push_back(composeElement(value, type));
      break;
    case kAAFTypeCatWeakObjRef:
      out.form = StoredForm::WeakReference;
      setWeakTarget(out, type);
      out.value = weakKey(type, value);
      break;
    case kAAFTypeCatStream:
      // fail throws, so control never falls into the array case.
      fail("stream properties cannot be written");
    case kAAFTypeCatVariableArray:
    case kAAFTypeCatSet: {
      const TypeDefinition& element = model_.typeOf(type.elementType);
      const bool isSet = type.category == kAAFTypeCatSet;
      if (element.category == kAAFTypeCatStrongObjRef) {
        out.form = isSet ? StoredForm::StrongReferenceSet : StoredForm::StrongReferenceVector;
        composeObjects(out, type, value, isSet);
        break;
      }
      if (element.category == kAAFTypeCatWeakObjRef) {
        out.form = isSet ? StoredForm::WeakReferenceSet : StoredForm::WeakReferenceVector;
        if (!value.isArray()) fail("must be a list");
        setWeakTarget(out, element);
        for (const JsonValue& item : value.items()) {
          const Bytes key = weakKey(element, item);
          out.keys.insert(out.keys.end(), key.begin(), key.end());
        }
        break;
      }
      // Arrays and sets of anything other than object references are data, encoded whole by the
      // encoder.
      [[fallthrough]];
    }
    default:
      out.form = StoredForm::Data;
      try {
        encoder_.encode(out.value, type, value);
      } catch (const ComposeError& e) {
        // Encoder errors are rethrown through fail so that they carry the location.
        fail(e.what());
      }
      // The limit is checked after encoding, so a 70000-byte value, for example, is refused with
      // the location of its property.
      if (out.value.size() > 0xffff) fail("the value is longer than a property can hold (65535 bytes)");
  }
  object.properties.push_back(std::move(out));
}

std::unique_ptr<OutObject> ObjectComposer::composeElement(const JsonValue& value, const TypeDefinition& referenceType) {
  // The empty step adds nothing to the location, because addProperty already pushed the property's
  // name.
  return compose(value, model_.classOf(referenceType.referencedClass), "");
}

void ObjectComposer::composeObjects(OutProperty& out, const TypeDefinition& collection, const JsonValue& value,
                                    bool isSet) {
  if (!value.isArray()) fail("must be a list");
  const TypeDefinition& reference = model_.typeOf(collection.elementType);
  const ClassDefinition& elementClass = model_.classOf(reference.referencedClass);
  const PropertyDefinition* key = nullptr;
  if (isSet) {
    // Sets are keyed by the element class's unique identifier, and its fixed size becomes keySize.
    // Vectors have no key and may repeat elements.
    key = model_.uniqueIdentifierOf(elementClass);
    if (!key) fail("elements of class " + text(elementClass.name) + " have no key");
    out.keyPid = key->pid;
    out.keySize = static_cast<aafUInt8>(model_.meta().fixedSize(model_.typeOf(key->type)));
  }
  // Keys are compared as encoded bytes, so two elements whose key encodes to the same bytes are
  // refused as repeats.
  std::set<Bytes> keys;
  for (std::size_t i = 0; i < value.items().size(); ++i) {
    out.objects.push_back(compose(value.items()[i], elementClass, "[" + std::to_string(i) + "]"));
    if (isSet && !keys.insert(*out.objects.back()->dataOf(key->pid)).second)
      fail("element " + std::to_string(i) + " repeats the " + text(key->name) + " of another");
  }
}

void ObjectComposer::setWeakTarget(OutProperty& out, const TypeDefinition& weakReference) {
  out.tag = paths_.tagOf(model_.targetPath(weakReference));
  // The key is the target class's unique identifier, whatever its pid and size. The lookup is not
  // checked for null, so any weakly referenced class must have one.
  const PropertyDefinition* key = model_.uniqueIdentifierOf(model_.classOf(weakReference.referencedClass));
  out.keyPid = key->pid;
  out.keySize = static_cast<aafUInt8>(model_.meta().fixedSize(model_.typeOf(key->type)));
}

Bytes ObjectComposer::weakKey(const TypeDefinition& weakReference, const JsonValue& value) {
  const ClassDefinition& target = model_.classOf(weakReference.referencedClass);
  Bytes key;
  // A Mob target accepts the value in any form the MobIDType encoder accepts. Each reference,
  // repeats included, is appended to referencedMobs_ in order.
  if (target.name == u"Mob") {
    try {
      encoder_.encode(key, *model_.findTypeNamed(u"MobIDType"), value);
    } catch (const ComposeError& e) {
      fail(e.what());
    }
    referencedMobs_.push_back(key);
    return key;
  }
  if (!value.isString()) fail("a weak reference is named by a string");
  const std::u16string& name = value.string();
  if (target.name == u"DataDefinition") {
    try {
      // Data definitions are resolved by name through the shared DataDefinitions, and its errors
      // gain the location here.
      putAuid(key, dataDefinitions_.resolve(name));
    } catch (const ComposeError& e) {
      fail(e.what());
    }
  } else if (target.name == u"ClassDefinition") {
    const ClassDefinition* cls = model_.findClassNamed(name);
    // Text that parses as an AUID is looked up by id, and that result replaces any match by name.
    if (auto id = parseAuidText(name)) cls = model_.meta().findClass(*id);
    if (!cls) fail("unknown class " + text(name));
    // The class is recorded in usedClasses_ just like the class of a composed object.
    usedClasses_.insert(cls->id);
    putAuid(key, cls->id);
  } else if (target.name == u"TypeDefinition") {
    const TypeDefinition* type = model_.findTypeNamed(name);
    if (auto id = parseAuidText(name)) type = model_.meta().findType(*id);
    if (!type) fail("unknown type " + text(name));
    usedTypes_.insert(type->id);
    putAuid(key, type->id);
  } else {
    fail("weak references to " + text(target.name) + " objects cannot be written");
  }
  return key;
}

// Wraps an already composed object as a strong-reference property of owner. The pid must be a
// property of owner, because its name is looked up there.
OutProperty ObjectComposer::strongReference(const ClassDefinition& owner, aafUInt16 pid,
                                            std::unique_ptr<OutObject> object) const {
  OutProperty out;
  out.pid = pid;
  out.name = model_.propertyOf(owner, pid).name;
  out.form = StoredForm::StrongReference;
  out.objects.push_back(std::move(object));
  return out;
}

}  // namespace aafwriter
