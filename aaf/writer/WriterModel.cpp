/*
 * Builds the writer's model once, in the constructor: the built-in meta-model, plus the
 * kExtensions properties added to their baseline classes and a concrete TapeDescriptor under
 * EssenceDescriptor, then indexed by name and in definition order. Later lookups only read these
 * indexes; by-name lookups return null when nothing matches, while lookups by AUID or pid throw
 * ComposeError.
 */
#include "WriterModel.h"

#include "ComposeError.h"
#include "Utf.h"

namespace aafwriter {

namespace {

// The extension properties that editors attach to baseline classes, in the
// order the writer hands out their pids (from 0xffff downward).
struct Extension {
  const char16_t* className;
  const char16_t* name;
  aafUID_t id;
  // Looked up with at() in typesByName_, so a name that is not a built-in type name makes the
  // constructor throw std::out_of_range.
  const char16_t* typeName;
};

const Extension kExtensions[] = {
    {u"Mob", u"AppCode", aafmodel::auid("96c46992-4f62-11d3-a022-006094eb75cb"), u"aafInt32"},
    {u"Mob", u"MobAttributeList", aafmodel::auid("60958183-47b1-11d4-a01c-0004ac969f50"),
     u"kAAFTypeID_TaggedValueStrongReferenceVector"},
    {u"Component", u"ComponentAttributeList", aafmodel::auid("60958184-47b1-11d4-a01c-0004ac969f50"),
     u"kAAFTypeID_TaggedValueStrongReferenceVector"},
    {u"CommentMarker", u"CommentMarkerAttributeList", aafmodel::auid("c72cc817-aac5-499b-af34-bc47fec1eaa8"),
     u"kAAFTypeID_TaggedValueStrongReferenceVector"},
    {u"TimelineMobSlot", u"TimelineMobAttributeList", aafmodel::auid("107f8331-1914-4234-b2c4-5a3eb755b7ca"),
     u"kAAFTypeID_TaggedValueStrongReferenceVector"},
    {u"TaggedValue", u"TaggedValueAttributeList", aafmodel::auid("60958185-47b1-11d4-a01c-0004ac969f50"),
     u"kAAFTypeID_TaggedValueStrongReferenceVector"},
};

// Each entry of kExtensions takes the next lower pid: the six entries get 0xffff, 0xfffe and so on
// down to 0xfffa.
constexpr aafUInt16 kFirstExtensionPid = 0xffff;

constexpr aafUID_t kTapeDescriptor = aafmodel::auid("0d010101-0101-2e00-060e-2b3402060101");

}  // namespace

WriterModel::WriterModel() : model_(aafmodel::MetaModel::withBuiltins()) {
  std::vector<aafUID_t> order;
  // order keeps the built-in class order, which classes() later reports; TapeDescriptor is
  // appended after all of them, so it comes after its parent.
  for (const ClassDefinition& cls : aafmodel::builtinClassDefinitions()) order.push_back(cls.id);
  for (const TypeDefinition& type : aafmodel::builtinTypeDefinitions()) {
    // The pointers are the meta-model's own definitions, found by id; on a repeated name, emplace
    // keeps the first.
    types_.push_back(model_->findType(type.id));
    typesByName_.emplace(type.name, types_.back());
  }

  aafUInt16 pid = kFirstExtensionPid;
  for (const Extension& ext : kExtensions) {
    const TypeDefinition* type = typesByName_.at(ext.typeName);
    ClassDefinition addition;
    for (const aafUID_t& id : order)
      if (model_->findClass(id)->name == ext.className) addition = *model_->findClass(id);
    PropertyDefinition prop;
    prop.id = ext.id;
    prop.name = ext.name;
    prop.type = type->id;
    prop.pid = pid--;
    prop.optional = true;
    addition.properties = {prop};
    model_->addClass(std::move(addition));
  }

  // A source mob needs an essence descriptor, and the baseline classes
  // define none that can be made; a tape descriptor, whose own properties
  // are all optional, serves. The writer defines it without them.
  ClassDefinition tape;
  tape.id = kTapeDescriptor;
  tape.name = u"TapeDescriptor";
  tape.concrete = true;
  for (const aafUID_t& id : order)
    if (model_->findClass(id)->name == u"EssenceDescriptor") tape.parent = id;
  model_->addClass(std::move(tape));
  order.push_back(kTapeDescriptor);

  // Pointers are gathered only after every addClass call, so the lists and the name index see the
  // definitions with the additions.
  for (const aafUID_t& id : order) {
    const ClassDefinition* cls = model_->findClass(id);
    classes_.push_back(cls);
    classesByName_.emplace(cls->name, cls);
  }
  // at() throws std::out_of_range if the model lacks any of these three classes.
  root_ = classesByName_.at(u"Root");
  metaDefinition_ = classesByName_.at(u"MetaDefinition");
  metaDictionary_ = classesByName_.at(u"MetaDictionary");
}

const ClassDefinition* WriterModel::findClassNamed(std::u16string_view name) const {
  auto it = classesByName_.find(std::u16string(name));
  return it == classesByName_.end() ? nullptr : it->second;
}

const TypeDefinition* WriterModel::findTypeNamed(std::u16string_view name) const {
  auto it = typesByName_.find(std::u16string(name));
  return it == typesByName_.end() ? nullptr : it->second;
}

const ClassDefinition& WriterModel::classOf(const aafUID_t& id) const {
  const ClassDefinition* cls = model_->findClass(id);
  if (!cls) throw ComposeError("no class definition " + aafmodel::auidText(id));
  return *cls;
}

const TypeDefinition& WriterModel::typeOf(const aafUID_t& id) const {
  const TypeDefinition* type = model_->findType(id);
  if (!type) throw ComposeError("no type definition " + aafmodel::auidText(id));
  return *type;
}

const PropertyDefinition* WriterModel::findPropertyNamed(const ClassDefinition& cls, std::u16string_view name) const {
  // Walks from the class up to its root ancestor and stops at the first match, so the nearest
  // definition of a name wins.
  for (const ClassDefinition* c = &cls; c; c = model_->parentOf(*c))
    for (const PropertyDefinition& p : c->properties)
      if (p.name == name) return &p;
  return nullptr;
}

const PropertyDefinition& WriterModel::propertyOf(const ClassDefinition& cls, aafUInt16 pid) const {
  const PropertyDefinition* prop = model_->findProperty(cls, pid);
  if (!prop) throw ComposeError("class " + utf8FromUtf16(cls.name) + " has no property " + std::to_string(pid));
  return *prop;
}

const PropertyDefinition* WriterModel::uniqueIdentifierOf(const ClassDefinition& cls) const {
  for (const ClassDefinition* c = &cls; c; c = model_->parentOf(*c))
    for (const PropertyDefinition& p : c->properties)
      if (p.uniqueIdentifier) return &p;
  return nullptr;
}

std::vector<aafUInt16> WriterModel::targetPath(const TypeDefinition& weakReference) const {
  std::vector<aafUInt16> path;
  const ClassDefinition* at = root_;
  // Each AUID of the target set is searched in the current class and its ancestors, and its pid
  // goes on the path; for every step but the last, the walk moves into the class that step's type
  // references. With two AUIDs, the first on Root and the second on the class it references, the
  // path is those two pids; an empty set gives an empty path.
  for (std::size_t i = 0; i < weakReference.targetSet.size(); ++i) {
    const PropertyDefinition* step = nullptr;
    for (const ClassDefinition* c = at; c && !step; c = model_->parentOf(*c))
      for (const PropertyDefinition& p : c->properties)
        if (p.id == weakReference.targetSet[i]) step = &p;
    if (!step) throw ComposeError("broken target path of type " + utf8FromUtf16(weakReference.name));
    path.push_back(step->pid);
    const TypeDefinition& type = typeOf(step->type);
    if (i + 1 < weakReference.targetSet.size()) at = &classOf(type.referencedClass);
  }
  return path;
}

bool WriterModel::isMetaModelClass(const ClassDefinition& cls) const {
  // The MetaDictionary definition is compared by address, so only this model's own definition
  // matches; any class descended from MetaDefinition also counts.
  return &cls == metaDictionary_ || model_->isA(cls, metaDefinition_->id);
}

}  // namespace aafwriter
