// The built-in table is transcribed by hand; these checks catch the slips a
// transcription makes: a dangling AUID, a duplicate, a clashing pid, a wrong
// member type, a broken weak-reference path.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "MetaModel.h"

namespace aafmodel {
namespace {

// Classes that only files define; built-in reference types name them.
const std::set<aafUID_t, AuidLess> kClassesDefinedByFiles = {
    auid("0d010101-0101-2300-060e-2b3402060101"),  // EssenceData
    auid("0d010101-0101-4000-060e-2b3402060101"),  // KLVData
    auid("0d010401-0000-0000-060e-2b3402060101"),  // DescriptiveFramework
    auid("0d010101-0101-1c00-060e-2b3402060101"),  // OperationDefinition
    auid("0d010101-0101-1d00-060e-2b3402060101"),  // ParameterDefinition
    auid("0d010101-0101-1e00-060e-2b3402060101"),  // PluginDefinition
    auid("0d010101-0101-1f00-060e-2b3402060101"),  // CodecDefinition
    auid("0d010101-0101-2000-060e-2b3402060101"),  // ContainerDefinition
    auid("0d010101-0101-2100-060e-2b3402060101"),  // InterpolationDefinition
    auid("0d010101-0101-4c00-060e-2b3402060101"),  // TaggedValueDefinition
    auid("0d010101-0101-4d00-060e-2b3402060101"),  // KLVDataDefinition
};

// Indexes the built-in classes and types by AUID. The maps hold pointers into classes_ and types_,
// so those vectors must stay unchanged after SetUp.
class BuiltinModel : public ::testing::Test {
 protected:
  void SetUp() override {
    // A repeated id overwrites the earlier entry, so a map smaller than its vector reveals
    // duplicates.
    for (const auto& cls : classes_) classById_[cls.id] = &cls;
    for (const auto& type : types_) typeById_[type.id] = &type;
  }

  const ClassDefinition* cls(const aafUID_t& id) const {
    auto it = classById_.find(id);
    // Returns null for an id not in the table, such as a class that only files define.
    return it == classById_.end() ? nullptr : it->second;
  }
  const TypeDefinition* type(const aafUID_t& id) const {
    auto it = typeById_.find(id);
    return it == typeById_.end() ? nullptr : it->second;
  }
  // A linear scan that returns the first type with that name.
  const TypeDefinition* typeNamed(const std::u16string& name) const {
    for (const auto& t : types_)
      if (t.name == name) return &t;
    return nullptr;
  }
  const ClassDefinition* classNamed(const std::u16string& name) const {
    for (const auto& c : classes_)
      if (c.name == name) return &c;
    return nullptr;
  }

  // The class and its ancestors, the class first.
  std::vector<const ClassDefinition*> lineage(const ClassDefinition& start) const {
    std::vector<const ClassDefinition*> chain{&start};
    // A root names itself as its parent, which ends the walk. The 32-entry cap stops a parent
    // cycle from looping forever, and an undefined parent ends the chain early.
    while (!(chain.back()->parent == chain.back()->id) && chain.size() < 32) {
      const ClassDefinition* parent = cls(chain.back()->parent);
      if (!parent) break;
      chain.push_back(parent);
    }
    return chain;
  }

  const PropertyDefinition* propertyById(const ClassDefinition& c, const aafUID_t& id) const {
    // Searches the class before its ancestors, so inherited properties are found too.
    for (const ClassDefinition* k : lineage(c))
      for (const auto& p : k->properties)
        if (p.id == id) return &p;
    return nullptr;
  }

  // Stored size of a value of the type, 0 when it has no fixed size.
  aafUInt32 fixedSize(const aafUID_t& id) const {
    const TypeDefinition* t = type(id);
    if (!t) return 0;
    switch (t->category) {
      case kAAFTypeCatInt:
        return t->size;
      case kAAFTypeCatCharacter:
        // A character is one 2-byte UTF-16 unit.
        return 2;
      case kAAFTypeCatEnum:
      case kAAFTypeCatRename:
        return fixedSize(t->elementType);
      case kAAFTypeCatExtEnum:
        // An extendible enumeration value is stored as a 16-byte AUID.
        return 16;
      case kAAFTypeCatFixedArray:
        return t->elementCount * fixedSize(t->elementType);
      case kAAFTypeCatRecord: {
        aafUInt32 sum = 0;
        for (const auto& member : t->members) sum += fixedSize(member.second);
        return sum;
      }
      default:
        return 0;
    }
  }

  // Members are initialised in declaration order, so both vectors exist before SetUp fills the
  // maps from them.
  std::vector<ClassDefinition> classes_ = builtinClassDefinitions();
  std::vector<TypeDefinition> types_ = builtinTypeDefinitions();
  std::map<aafUID_t, const ClassDefinition*, AuidLess> classById_;
  std::map<aafUID_t, const TypeDefinition*, AuidLess> typeById_;
};

TEST_F(BuiltinModel, ClassTypeAndPropertyAuidsAreUnique) {
  EXPECT_EQ(classById_.size(), classes_.size());
  EXPECT_EQ(typeById_.size(), types_.size());
  // One set spans all classes, so it also catches a property AUID reused by two different classes.
  std::set<aafUID_t, AuidLess> propertyIds;
  for (const auto& c : classes_)
    for (const auto& p : c.properties)
      EXPECT_TRUE(propertyIds.insert(p.id).second) << auidText(p.id) << " defined twice";
}

// Table order matters: a child listed before its parent fails. Exactly four classes may be roots,
// that is, name themselves as their parent.
TEST_F(BuiltinModel, EveryParentIsDefinedBeforeItsChild) {
  std::set<aafUID_t, AuidLess> seen;
  std::set<std::u16string> roots;
  for (const auto& c : classes_) {
    if (c.parent == c.id)
      roots.insert(c.name);
    else
      EXPECT_TRUE(seen.count(c.parent)) << "parent of " << auidText(c.id) << " not defined before it";
    seen.insert(c.id);
  }
  EXPECT_EQ(roots, (std::set<std::u16string>{u"Root", u"MetaDefinition", u"MetaDictionary", u"InterchangeObject"}));
}

TEST_F(BuiltinModel, PidsAreUniqueWithinEachClassHierarchy) {
  for (const auto& c : classes_) {
    std::set<aafUInt16> pids;
    // The pid set is per class but covers its whole lineage, so a subclass may not reuse an
    // ancestor's pid.
    for (const ClassDefinition* k : lineage(c))
      for (const auto& p : k->properties) {
        EXPECT_TRUE(pids.insert(p.pid).second) << "pid " << p.pid << " twice in the lineage of " << auidText(c.id);
        EXPECT_LT(p.pid, 0x8000) << "built-in pids are baseline pids";
      }
  }
}

TEST_F(BuiltinModel, EveryTypeAndClassNamedIsDefined) {
  for (const auto& c : classes_)
    for (const auto& p : c.properties) EXPECT_TRUE(type(p.type)) << "type of property " << auidText(p.id);
  for (const auto& t : types_) {
    const std::string self = auidText(t.id);
    switch (t.category) {
      case kAAFTypeCatEnum:
        // ASSERT stops the test before the next line dereferences a missing element type.
        ASSERT_TRUE(type(t.elementType)) << self;
        EXPECT_EQ(type(t.elementType)->category, kAAFTypeCatInt) << self;
        break;
      case kAAFTypeCatString:
      case kAAFTypeCatRename:
      case kAAFTypeCatFixedArray:
      case kAAFTypeCatVariableArray:
      case kAAFTypeCatSet:
        EXPECT_TRUE(type(t.elementType)) << "element of " << self;
        break;
      case kAAFTypeCatRecord:
        EXPECT_FALSE(t.members.empty()) << self;
        for (const auto& member : t.members) EXPECT_TRUE(type(member.second)) << "member of " << self;
        break;
      case kAAFTypeCatStrongObjRef:
      case kAAFTypeCatWeakObjRef:
        // A reference may name a class that only files define, since the built-in table does not
        // hold those classes.
        EXPECT_TRUE(cls(t.referencedClass) || kClassesDefinedByFiles.count(t.referencedClass))
            << "class referenced by " << self;
        break;
      default:
        break;
    }
  }
}

TEST_F(BuiltinModel, CollectionsOfReferencesHoldReferences) {
  for (const auto& t : types_) {
    if (t.category != kAAFTypeCatSet && t.category != kAAFTypeCatVariableArray) continue;
    const TypeDefinition* element = type(t.elementType);
    ASSERT_TRUE(element);
    // The name containing "Reference" must match the element being a strong or weak reference.
    // Both a mislabelled collection and an unlabelled collection of references fail.
    const bool namedAsReferences = t.name.find(u"Reference") != std::u16string::npos;
    const bool holdsReferences =
        element->category == kAAFTypeCatStrongObjRef || element->category == kAAFTypeCatWeakObjRef;
    EXPECT_EQ(namedAsReferences, holdsReferences) << auidText(t.id);
  }
}

// Each step but the last is a strong reference from the class reached so
// far; the last is a set of strong references to the referenced class.
TEST_F(BuiltinModel, WeakReferenceTargetPathsLeadToSetsOfTheReferencedClass) {
  const ClassDefinition* root = classNamed(u"Root");
  ASSERT_TRUE(root);
  int weakReferences = 0;
  for (const auto& t : types_) {
    if (t.category != kAAFTypeCatWeakObjRef) continue;
    ++weakReferences;
    SCOPED_TRACE(auidText(t.id));
    ASSERT_FALSE(t.targetSet.empty());
    // Every target path starts at Root.
    const ClassDefinition* at = root;
    for (size_t i = 0; i < t.targetSet.size(); ++i) {
      const PropertyDefinition* step = propertyById(*at, t.targetSet[i]);
      ASSERT_TRUE(step) << "step " << i;
      const TypeDefinition* stepType = type(step->type);
      ASSERT_TRUE(stepType);
      // A step before the last must be a strong reference, and the walk moves on to the class it
      // references.
      if (i + 1 < t.targetSet.size()) {
        ASSERT_EQ(stepType->category, kAAFTypeCatStrongObjRef) << "step " << i;
        at = cls(stepType->referencedClass);
        ASSERT_TRUE(at);
      } else {
        ASSERT_EQ(stepType->category, kAAFTypeCatSet);
        const TypeDefinition* element = type(stepType->elementType);
        ASSERT_TRUE(element);
        EXPECT_EQ(element->category, kAAFTypeCatStrongObjRef);
        // The last step must be a set whose elements strongly reference the weak reference's own
        // class.
        EXPECT_TRUE(element->referencedClass == t.referencedClass);
      }
    }
  }
  // The built-in table has exactly four weak-reference types.
  EXPECT_EQ(weakReferences, 4);
}

TEST_F(BuiltinModel, UniqueIdentifiersAreTheSetKeys) {
  std::set<aafUInt16> unique;
  for (const auto& c : classes_)
    for (const auto& p : c.properties)
      if (p.uniqueIdentifier) unique.insert(p.pid);
  // Exactly these three pids carry the unique-identifier flag, across all classes.
  EXPECT_EQ(unique, (std::set<aafUInt16>{0x0005, 0x1b01, 0x4401}));
}

TEST_F(BuiltinModel, RecordsHaveTheirStoredSizes) {
  const std::pair<const char16_t*, aafUInt32> cases[] = {
      {u"AUID", 16},
      {u"MobIDType", 32},
      {u"TimeStamp", 8},
      {u"DateStruct", 4},
      {u"TimeStruct", 4},
      {u"Rational", 8},
      {u"VersionType", 2},
      {u"ProductVersion", 9},
      {u"RGBColor", 6},
      {u"aafUInt8Array8", 8},
      {u"aafUInt8Array12", 12},
      {u"aafPositionType", 8},
      {u"aafPhaseFrameType", 4},
      {u"Boolean", 1},
      {u"UsageType", 16},
  };
  for (const auto& [name, size] : cases) {
    const TypeDefinition* t = typeNamed(name);
    // Narrows each char16_t to char for the message, which is enough for these ASCII names.
    ASSERT_TRUE(t) << std::string(name, name + std::char_traits<char16_t>::length(name));
    EXPECT_EQ(fixedSize(t->id), size) << auidText(t->id);
  }
}

TEST_F(BuiltinModel, EnumerationElementsAreDistinct) {
  for (const auto& t : types_) {
    std::set<std::u16string> names;
    std::set<aafInt64> values;
    std::set<aafUID_t, AuidLess> ids;
    // Names are collected from both element lists of a type into one set, so a name may not appear
    // twice in either list or in both.
    for (const auto& [name, value] : t.enumElements) {
      EXPECT_TRUE(names.insert(name).second) << auidText(t.id);
      EXPECT_TRUE(values.insert(value).second) << auidText(t.id);
    }
    for (const auto& [name, id] : t.extEnumElements) {
      EXPECT_TRUE(names.insert(name).second) << auidText(t.id);
      EXPECT_TRUE(ids.insert(id).second) << auidText(t.id);
    }
    const bool isEnum = t.category == kAAFTypeCatEnum || t.category == kAAFTypeCatExtEnum;
    // An enumeration must have at least one element, and any other type must have none.
    EXPECT_EQ(isEnum, !names.empty()) << auidText(t.id);
  }
}

}  // namespace
}  // namespace aafmodel
