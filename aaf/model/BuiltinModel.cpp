// The built-in bootstrap model. Files never describe the Root class, and a
// reader needs the meta-model classes to read a meta-dictionary at all; the
// baseline classes and types the project uses are built in as well, so that
// a file that leaves one of them out still reads. A file's own definitions
// are added on top of these by the meta-model.
#include <utility>

#include "MetaModel.h"

namespace aafmodel {
namespace {

namespace class_id {
// Root gives its own AUID as parent when it is added below, as do MetaDefinition, MetaDictionary
// and InterchangeObject; in this table that is how a class without a parent is marked.
constexpr aafUID_t Root = auid("b3b398a5-1c90-11d4-8053-080036210804");

// The meta-model.
constexpr aafUID_t MetaDefinition = auid("0d010101-0224-0000-060e-2b3402060101");
// Every object in a meta-dictionary is an instance of one of these meta-model classes, so they are
// defined here before any file definition can be read.
constexpr aafUID_t ClassDefinition = auid("0d010101-0201-0000-060e-2b3402060101");
constexpr aafUID_t PropertyDefinition = auid("0d010101-0202-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinition = auid("0d010101-0203-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionInteger = auid("0d010101-0204-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionStrongObjectReference = auid("0d010101-0205-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionWeakObjectReference = auid("0d010101-0206-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionEnumeration = auid("0d010101-0207-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionFixedArray = auid("0d010101-0208-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionVariableArray = auid("0d010101-0209-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionSet = auid("0d010101-020a-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionString = auid("0d010101-020b-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionStream = auid("0d010101-020c-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionRecord = auid("0d010101-020d-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionRename = auid("0d010101-020e-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionExtendibleEnumeration = auid("0d010101-0220-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionIndirect = auid("0d010101-0221-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionOpaque = auid("0d010101-0222-0000-060e-2b3402060101");
constexpr aafUID_t TypeDefinitionCharacter = auid("0d010101-0223-0000-060e-2b3402060101");
// Used both as the MetaDictionary class and as the class that MetaDictionaryStrongReference refers
// to, which is Root's first property.
constexpr aafUID_t MetaDictionary = auid("0d010101-0225-0000-060e-2b3402060101");

// The baseline classes.
constexpr aafUID_t InterchangeObject = auid("0d010101-0101-0100-060e-2b3402060101");
// Referenced by HeaderStrongReference, Root's second property; Header's own properties sit in the
// 0x3b pid range.
constexpr aafUID_t Header = auid("0d010101-0101-2f00-060e-2b3402060101");
constexpr aafUID_t Identification = auid("0d010101-0101-3000-060e-2b3402060101");
constexpr aafUID_t ContentStorage = auid("0d010101-0101-1800-060e-2b3402060101");
constexpr aafUID_t Dictionary = auid("0d010101-0101-2200-060e-2b3402060101");
constexpr aafUID_t DefinitionObject = auid("0d010101-0101-1a00-060e-2b3402060101");
constexpr aafUID_t DataDefinition = auid("0d010101-0101-1b00-060e-2b3402060101");
constexpr aafUID_t Mob = auid("0d010101-0101-3400-060e-2b3402060101");
constexpr aafUID_t CompositionMob = auid("0d010101-0101-3500-060e-2b3402060101");
// MasterMob is added with no properties of its own, so it has only those inherited from Mob and
// InterchangeObject.
constexpr aafUID_t MasterMob = auid("0d010101-0101-3600-060e-2b3402060101");
constexpr aafUID_t SourceMob = auid("0d010101-0101-3700-060e-2b3402060101");
constexpr aafUID_t MobSlot = auid("0d010101-0101-3800-060e-2b3402060101");
constexpr aafUID_t TimelineMobSlot = auid("0d010101-0101-3b00-060e-2b3402060101");
constexpr aafUID_t EventMobSlot = auid("0d010101-0101-3900-060e-2b3402060101");
constexpr aafUID_t StaticMobSlot = auid("0d010101-0101-3a00-060e-2b3402060101");
constexpr aafUID_t Component = auid("0d010101-0101-0200-060e-2b3402060101");
constexpr aafUID_t Segment = auid("0d010101-0101-0300-060e-2b3402060101");
constexpr aafUID_t Sequence = auid("0d010101-0101-0f00-060e-2b3402060101");
constexpr aafUID_t SourceReference = auid("0d010101-0101-1000-060e-2b3402060101");
constexpr aafUID_t SourceClip = auid("0d010101-0101-1100-060e-2b3402060101");
constexpr aafUID_t Filler = auid("0d010101-0101-0900-060e-2b3402060101");
constexpr aafUID_t Timecode = auid("0d010101-0101-1400-060e-2b3402060101");
constexpr aafUID_t Pulldown = auid("0d010101-0101-0c00-060e-2b3402060101");
constexpr aafUID_t Event = auid("0d010101-0101-0600-060e-2b3402060101");
constexpr aafUID_t CommentMarker = auid("0d010101-0101-0800-060e-2b3402060101");
constexpr aafUID_t DescriptiveMarker = auid("0d010101-0101-4100-060e-2b3402060101");
constexpr aafUID_t TaggedValue = auid("0d010101-0101-3f00-060e-2b3402060101");
// Abstract and without properties here; SourceMob's EssenceDescription refers to it through
// EssenceDescriptorStrongReference.
constexpr aafUID_t EssenceDescriptor = auid("0d010101-0101-2400-060e-2b3402060101");

// Classes that only the files define (their properties differ between
// releases). Reference types of the built-in table name them as their
// referenced class, by their registered AUIDs.
constexpr aafUID_t EssenceData = auid("0d010101-0101-2300-060e-2b3402060101");
// No classDef is added for this or the following classes; only the strong reference types built
// below name them as their referenced class.
constexpr aafUID_t KLVData = auid("0d010101-0101-4000-060e-2b3402060101");
constexpr aafUID_t DescriptiveFramework = auid("0d010401-0000-0000-060e-2b3402060101");
constexpr aafUID_t OperationDefinition = auid("0d010101-0101-1c00-060e-2b3402060101");
constexpr aafUID_t ParameterDefinition = auid("0d010101-0101-1d00-060e-2b3402060101");
constexpr aafUID_t PluginDefinition = auid("0d010101-0101-1e00-060e-2b3402060101");
constexpr aafUID_t CodecDefinition = auid("0d010101-0101-1f00-060e-2b3402060101");
constexpr aafUID_t ContainerDefinition = auid("0d010101-0101-2000-060e-2b3402060101");
constexpr aafUID_t InterpolationDefinition = auid("0d010101-0101-2100-060e-2b3402060101");
constexpr aafUID_t TaggedValueDefinition = auid("0d010101-0101-4c00-060e-2b3402060101");
constexpr aafUID_t KLVDataDefinition = auid("0d010101-0101-4d00-060e-2b3402060101");
}  // namespace class_id

// Properties that are steps of the target paths of weak references.
namespace property_id {
// The id of Root's MetaDictionary property. It is also the first step in the target paths of
// ClassDefinitionWeakReference and TypeDefinitionWeakReference.
constexpr aafUID_t RootMetaDictionary = auid("0d010301-0101-0100-060e-2b3401010102");
// The id of Root's Header property, and the first step in the target paths of
// DataDefinitionWeakReference and MobWeakReference.
constexpr aafUID_t RootHeader = auid("0d010301-0102-0100-060e-2b3401010102");
// The second step of the ClassDefinitionWeakReference path: the strong-reference set that holds
// the class definitions.
constexpr aafUID_t MetaDictionaryClassDefinitions = auid("06010107-0700-0000-060e-2b3401010102");
// The second step of the TypeDefinitionWeakReference path: the strong-reference set that holds the
// type definitions.
constexpr aafUID_t MetaDictionaryTypeDefinitions = auid("06010107-0800-0000-060e-2b3401010102");
// The middle step of the MobWeakReference path, from Header to ContentStorage.
constexpr aafUID_t HeaderContent = auid("06010104-0201-0000-060e-2b3401010102");
// The middle step of the DataDefinitionWeakReference path, from Header to Dictionary.
constexpr aafUID_t HeaderDictionary = auid("06010104-0202-0000-060e-2b3401010102");
// The last step of the MobWeakReference path: the set of mobs that a weak mob reference is
// resolved in.
constexpr aafUID_t ContentStorageMobs = auid("06010104-0501-0000-060e-2b3401010102");
// The last step of the DataDefinitionWeakReference path, which Component's DataDefinition property
// follows.
constexpr aafUID_t DictionaryDataDefinitions = auid("06010104-0505-0000-060e-2b3401010102");
}  // namespace property_id

namespace type_id {
// Integers, characters, strings and renames.
constexpr aafUID_t aafUInt8 = auid("01010100-0000-0000-060e-2b3401040101");
constexpr aafUID_t aafUInt16 = auid("01010200-0000-0000-060e-2b3401040101");
constexpr aafUID_t aafUInt32 = auid("01010300-0000-0000-060e-2b3401040101");
constexpr aafUID_t aafInt8 = auid("01010500-0000-0000-060e-2b3401040101");
constexpr aafUID_t aafInt16 = auid("01010600-0000-0000-060e-2b3401040101");
constexpr aafUID_t aafInt32 = auid("01010700-0000-0000-060e-2b3401040101");
constexpr aafUID_t aafInt64 = auid("01010800-0000-0000-060e-2b3401040101");
// The element type of aafString, defined with kAAFTypeCatCharacter.
constexpr aafUID_t aafCharacter = auid("01100100-0000-0000-060e-2b3401040101");
constexpr aafUID_t aafString = auid("01100200-0000-0000-060e-2b3401040101");
// Positions and lengths are renames of aafInt64, matching the aafPosition_t and aafLength_t
// typedefs.
constexpr aafUID_t aafPositionType = auid("01012001-0000-0000-060e-2b3401040101");
constexpr aafUID_t aafLengthType = auid("01012002-0000-0000-060e-2b3401040101");
// A rename of aafInt32; it is the type of Pulldown's PhaseFrame.
constexpr aafUID_t aafPhaseFrameType = auid("01012300-0000-0000-060e-2b3401040101");

// Enumerations.
constexpr aafUID_t Boolean = auid("01040100-0000-0000-060e-2b3401040101");
constexpr aafUID_t PulldownKindType = auid("0201010b-0000-0000-060e-2b3401040101");
constexpr aafUID_t PulldownDirectionType = auid("0201010a-0000-0000-060e-2b3401040101");
constexpr aafUID_t FadeType = auid("02010107-0000-0000-060e-2b3401040101");
constexpr aafUID_t ProductReleaseType = auid("02010101-0000-0000-060e-2b3401040101");
// An extendible enumeration, so its values are AUIDs rather than integers; it is the type of Mob's
// UsageCode.
constexpr aafUID_t UsageType = auid("02020104-0000-0000-060e-2b3401040101");

// Records.
constexpr aafUID_t AUID = auid("01030100-0000-0000-060e-2b3401040101");
// A record that follows aafMobID_t. Its members take 12 + 1 + 1 + 1 + 1 + 16 = 32 bytes, the size
// asserted for aafMobID_t.
constexpr aafUID_t MobIDType = auid("01030200-0000-0000-060e-2b3401040101");
// A record of DateStruct (2 + 1 + 1 bytes) and TimeStruct (4 bytes), 8 bytes in all, as asserted
// for aafTimeStamp_t.
constexpr aafUID_t TimeStamp = auid("03010700-0000-0000-060e-2b3401040101");
constexpr aafUID_t DateStruct = auid("03010500-0000-0000-060e-2b3401040101");
constexpr aafUID_t TimeStruct = auid("03010600-0000-0000-060e-2b3401040101");
// Two aafInt32 members; used for edit rates and CompositionMob's DefFadeEditUnit.
constexpr aafUID_t Rational = auid("03010100-0000-0000-060e-2b3401040101");
constexpr aafUID_t VersionType = auid("03010300-0000-0000-060e-2b3401040101");
constexpr aafUID_t ProductVersion = auid("03010200-0000-0000-060e-2b3401040101");
constexpr aafUID_t RGBColor = auid("e96e6d43-c383-11d3-a069-006094eb75cb");

// Arrays and sets of values.
constexpr aafUID_t aafUInt8Array8 = auid("04010800-0000-0000-060e-2b3401040101");
// Holds the 12 bytes of the MobIDType record's SMPTELabel member.
constexpr aafUID_t aafUInt8Array12 = auid("04010200-0000-0000-060e-2b3401040101");
constexpr aafUID_t aafUInt32Array = auid("04010900-0000-0000-060e-2b3401040101");
constexpr aafUID_t UInt8Array = auid("04010100-0000-0000-060e-2b3401040101");
// The type of a weak reference's TargetSet and of an extendible enumeration's ElementValues.
constexpr aafUID_t aafAUIDArray = auid("04010600-0000-0000-060e-2b3401040101");
// The type of an enumeration's ElementValues, so element values are read as 64-bit signed integers
// whatever the element type.
constexpr aafUID_t aafInt64Array = auid("04010400-0000-0000-060e-2b3401040101");
// The type of DescriptiveMarker's DescribedSlots.
constexpr aafUID_t UInt32Set = auid("04030200-0000-0000-060e-2b3401040101");
// The type of Header's EssenceContainers and DescriptiveSchemes.
constexpr aafUID_t AUIDSet = auid("04030100-0000-0000-060e-2b3401040101");

// Indirect values, streams and opaque values.
constexpr aafUID_t aafIndirect = auid("04100300-0000-0000-060e-2b3401040101");
constexpr aafUID_t Stream = auid("04100200-0000-0000-060e-2b3401040101");
// Defined by the TypeDefinitionOpaque class, whose parent in this table is TypeDefinitionIndirect.
constexpr aafUID_t aafOpaque = auid("04100400-0000-0000-060e-2b3401040101");

// Strong references. The two of the Root class are never stored in a file;
// they carry the registered AUIDs of these types.
constexpr aafUID_t MetaDictionaryStrongReference = auid("05022700-0000-0000-060e-2b3401040101");
// The type of Root's Header property; its referenced class is Header.
constexpr aafUID_t HeaderStrongReference = auid("05022800-0000-0000-060e-2b3401040101");
// The element of ClassDefinitionStrongReferenceSet, the type of MetaDictionary's ClassDefinitions.
constexpr aafUID_t ClassDefinitionStrongReference = auid("05020900-0000-0000-060e-2b3401040101");
constexpr aafUID_t PropertyDefinitionStrongReference = auid("05021900-0000-0000-060e-2b3401040101");
constexpr aafUID_t TypeDefinitionStrongReference = auid("05021b00-0000-0000-060e-2b3401040101");
constexpr aafUID_t ContentStorageStrongReference = auid("05020100-0000-0000-060e-2b3401040101");
constexpr aafUID_t DictionaryStrongReference = auid("05020200-0000-0000-060e-2b3401040101");
constexpr aafUID_t EssenceDescriptorStrongReference = auid("05020300-0000-0000-060e-2b3401040101");
// Used by MobSlot's Segment and Pulldown's InputSegment; its referenced class Segment is abstract,
// so the object it holds is of a concrete subclass.
constexpr aafUID_t SegmentStrongReference = auid("05020600-0000-0000-060e-2b3401040101");
constexpr aafUID_t SourceReferenceStrongReference = auid("05020800-0000-0000-060e-2b3401040101");
constexpr aafUID_t CodecDefinitionStrongReference = auid("05020a00-0000-0000-060e-2b3401040101");
constexpr aafUID_t ComponentStrongReference = auid("05020b00-0000-0000-060e-2b3401040101");
constexpr aafUID_t ContainerDefinitionStrongReference = auid("05020c00-0000-0000-060e-2b3401040101");
constexpr aafUID_t DataDefinitionStrongReference = auid("05020e00-0000-0000-060e-2b3401040101");
constexpr aafUID_t EssenceDataStrongReference = auid("05020f00-0000-0000-060e-2b3401040101");
constexpr aafUID_t IdentificationStrongReference = auid("05021000-0000-0000-060e-2b3401040101");
constexpr aafUID_t InterpolationDefinitionStrongReference = auid("05021100-0000-0000-060e-2b3401040101");
constexpr aafUID_t MobStrongReference = auid("05021300-0000-0000-060e-2b3401040101");
constexpr aafUID_t MobSlotStrongReference = auid("05021400-0000-0000-060e-2b3401040101");
constexpr aafUID_t OperationDefinitionStrongReference = auid("05021500-0000-0000-060e-2b3401040101");
constexpr aafUID_t ParameterDefinitionStrongReference = auid("05021700-0000-0000-060e-2b3401040101");
constexpr aafUID_t PluginDefinitionStrongReference = auid("05021800-0000-0000-060e-2b3401040101");
constexpr aafUID_t TaggedValueStrongReference = auid("05021a00-0000-0000-060e-2b3401040101");
constexpr aafUID_t KLVDataStrongReference = auid("05021c00-0000-0000-060e-2b3401040101");
constexpr aafUID_t DescriptiveFrameworkStrongReference = auid("05021f00-0000-0000-060e-2b3401040101");
constexpr aafUID_t KLVDataDefinitionStrongReference = auid("05022000-0000-0000-060e-2b3401040101");
constexpr aafUID_t TaggedValueDefinitionStrongReference = auid("05022100-0000-0000-060e-2b3401040101");

// Weak references.
constexpr aafUID_t ClassDefinitionWeakReference = auid("05010100-0000-0000-060e-2b3401040101");
constexpr aafUID_t TypeDefinitionWeakReference = auid("05010900-0000-0000-060e-2b3401040101");
constexpr aafUID_t DataDefinitionWeakReference = auid("05010300-0000-0000-060e-2b3401040101");
constexpr aafUID_t MobWeakReference = auid("05010600-0000-0000-060e-2b3401040101");

// Vectors and sets of references.
constexpr aafUID_t TypeDefinitionWeakReferenceVector = auid("05040200-0000-0000-060e-2b3401040101");
constexpr aafUID_t ComponentStrongReferenceVector = auid("05060100-0000-0000-060e-2b3401040101");
constexpr aafUID_t IdentificationStrongReferenceVector = auid("05060300-0000-0000-060e-2b3401040101");
constexpr aafUID_t MobSlotStrongReferenceVector = auid("05060500-0000-0000-060e-2b3401040101");
constexpr aafUID_t TaggedValueStrongReferenceVector = auid("05060800-0000-0000-060e-2b3401040101");
constexpr aafUID_t KLVDataStrongReferenceVector = auid("05060900-0000-0000-060e-2b3401040101");
// The type of MetaDictionary's ClassDefinitions, whose elements carry the unique-identifier
// property Identification.
constexpr aafUID_t ClassDefinitionStrongReferenceSet = auid("05050100-0000-0000-060e-2b3401040101");
constexpr aafUID_t CodecDefinitionStrongReferenceSet = auid("05050200-0000-0000-060e-2b3401040101");
constexpr aafUID_t ContainerDefinitionStrongReferenceSet = auid("05050300-0000-0000-060e-2b3401040101");
constexpr aafUID_t DataDefinitionStrongReferenceSet = auid("05050400-0000-0000-060e-2b3401040101");
constexpr aafUID_t EssenceDataStrongReferenceSet = auid("05050500-0000-0000-060e-2b3401040101");
constexpr aafUID_t InterpolationDefinitionStrongReferenceSet = auid("05050600-0000-0000-060e-2b3401040101");
// The type of ContentStorage's Mobs; MobWeakReference resolves into this set.
constexpr aafUID_t MobStrongReferenceSet = auid("05050700-0000-0000-060e-2b3401040101");
constexpr aafUID_t OperationDefinitionStrongReferenceSet = auid("05050800-0000-0000-060e-2b3401040101");
constexpr aafUID_t ParameterDefinitionStrongReferenceSet = auid("05050900-0000-0000-060e-2b3401040101");
constexpr aafUID_t PluginDefinitionStrongReferenceSet = auid("05050a00-0000-0000-060e-2b3401040101");
constexpr aafUID_t PropertyDefinitionStrongReferenceSet = auid("05050b00-0000-0000-060e-2b3401040101");
constexpr aafUID_t TypeDefinitionStrongReferenceSet = auid("05050c00-0000-0000-060e-2b3401040101");
constexpr aafUID_t KLVDataDefinitionStrongReferenceSet = auid("05050d00-0000-0000-060e-2b3401040101");
constexpr aafUID_t TaggedValueDefinitionStrongReferenceSet = auid("05050e00-0000-0000-060e-2b3401040101");
}  // namespace type_id

// Named bools, so table rows read kRequired or kOptional instead of a bare true or false.
// kRequired is false, so it maps straight to optional == false.
enum Presence : bool { kRequired = false, kOptional = true };
// kAbstract is false, so classDef sets concrete only for kConcrete.
enum Concreteness : bool { kAbstract = false, kConcrete = true };
// Passed as property()'s last argument; rows that leave it out get false from the default.
constexpr bool kUniqueIdentifier = true;

// The argument order is pid, name, id, type, presence; every PropertyDefinition member not set
// here keeps its default member value.
PropertyDefinition property(aafUInt16 pid, const char16_t* name, const aafUID_t& id, const aafUID_t& type,
                            Presence presence, bool uniqueIdentifier = false) {
  PropertyDefinition def;
  def.id = id;
  def.name = name;
  def.type = type;
  def.pid = pid;
  // Only kOptional sets the flag; kRequired leaves the property marked as required.
  def.optional = presence == kOptional;
  def.uniqueIdentifier = uniqueIdentifier;
  return def;
}

// Takes the property list by value and moves it into the definition, so a braced list in a table
// row is built once and not copied again.
ClassDefinition classDef(const aafUID_t& id, const char16_t* name, const aafUID_t& parent, Concreteness concreteness,
                         std::vector<PropertyDefinition> properties) {
  ClassDefinition def;
  def.id = id;
  def.name = name;
  def.parent = parent;
  def.concrete = concreteness == kConcrete;
  def.properties = std::move(properties);
  return def;
}

// One line per property, so that each class reads as a table.
// clang-format off
// The Root class and the meta-model, with the pids every file uses for them.
void addMetaModelClasses(std::vector<ClassDefinition>& classes) {
  // Appends each definition in call order, so the returned vector lists the classes in the order
  // of the add calls below.
  auto add = [&classes](ClassDefinition def) { classes.push_back(std::move(def)); };
  // The Root class, with pids 0x0001 and 0x0002. Both of its properties are required strong
  // references whose types are built in addReferenceTypes.
  add(classDef(class_id::Root, u"Root", class_id::Root, kConcrete, {
      property(0x0001, u"MetaDictionary", property_id::RootMetaDictionary, type_id::MetaDictionaryStrongReference, kRequired),
      property(0x0002, u"Header", property_id::RootHeader, type_id::HeaderStrongReference, kRequired),
  }));
  // Abstract head of the meta-model classes. Its Identification is flagged kUniqueIdentifier, as
  // are DefinitionObject's Identification and Mob's MobID further down.
  add(classDef(class_id::MetaDefinition, u"MetaDefinition", class_id::MetaDefinition, kAbstract, {
      property(0x0005, u"Identification", auid("06010107-1300-0000-060e-2b3401010102"), type_id::AUID, kRequired, kUniqueIdentifier),
      property(0x0006, u"Name", auid("03020401-0201-0000-060e-2b3401010102"), type_id::aafString, kRequired),
      property(0x0007, u"Description", auid("06010107-1401-0000-060e-2b3401010102"), type_id::aafString, kOptional),
  }));
  // ParentClass is a ClassDefinitionWeakReference, resolved through Root's MetaDictionary and its
  // ClassDefinitions. Properties is optional, so a class can be defined with none.
  add(classDef(class_id::ClassDefinition, u"ClassDefinition", class_id::MetaDefinition, kConcrete, {
      property(0x0008, u"ParentClass", auid("06010107-0100-0000-060e-2b3401010102"), type_id::ClassDefinitionWeakReference, kRequired),
      property(0x0009, u"Properties", auid("06010107-0200-0000-060e-2b3401010102"), type_id::PropertyDefinitionStrongReferenceSet, kOptional),
      property(0x000a, u"IsConcrete", auid("06010107-0300-0000-060e-2b3401010102"), type_id::Boolean, kRequired),
  }));
  // Type holds a plain AUID rather than a weak reference. LocalIdentification is an aafUInt16, the
  // same width as property()'s pid argument.
  add(classDef(class_id::PropertyDefinition, u"PropertyDefinition", class_id::MetaDefinition, kConcrete, {
      property(0x000b, u"Type", auid("06010107-0400-0000-060e-2b3401010102"), type_id::AUID, kRequired),
      property(0x000c, u"IsOptional", auid("03010202-0100-0000-060e-2b3401010102"), type_id::Boolean, kRequired),
      property(0x000d, u"LocalIdentification", auid("06010107-0500-0000-060e-2b3401010102"), type_id::aafUInt16, kRequired),
      property(0x000e, u"IsUniqueIdentifier", auid("06010107-0600-0000-060e-2b3401010102"), type_id::Boolean, kOptional),
  }));
  // Abstract and without properties of its own; each type category below is a concrete subclass of
  // it, except Opaque, which derives from Indirect.
  add(classDef(class_id::TypeDefinition, u"TypeDefinition", class_id::MetaDefinition, kAbstract, {}));
  // Size is an aafUInt8 byte count, as integer() stores it: 1, 2, 4 or 8 in the built-in integers.
  add(classDef(class_id::TypeDefinitionInteger, u"TypeDefinitionInteger", class_id::TypeDefinition, kConcrete, {
      property(0x000f, u"Size", auid("03010203-0100-0000-060e-2b3401010102"), type_id::aafUInt8, kRequired),
      property(0x0010, u"IsSigned", auid("03010203-0200-0000-060e-2b3401010102"), type_id::Boolean, kRequired),
  }));
  // ReferencedType names the referenced class through a ClassDefinitionWeakReference.
  add(classDef(class_id::TypeDefinitionStrongObjectReference, u"TypeDefinitionStrongObjectReference", class_id::TypeDefinition, kConcrete, {
      property(0x0011, u"ReferencedType", auid("06010107-0900-0000-060e-2b3401010102"), type_id::ClassDefinitionWeakReference, kRequired),
  }));
  // TargetSet is an array of AUIDs, the property path that weakReference() receives as its
  // targetSet.
  add(classDef(class_id::TypeDefinitionWeakObjectReference, u"TypeDefinitionWeakObjectReference", class_id::TypeDefinition, kConcrete, {
      property(0x0012, u"ReferencedType", auid("06010107-0a00-0000-060e-2b3401010102"), type_id::ClassDefinitionWeakReference, kRequired),
      property(0x0013, u"TargetSet", auid("03010203-0b00-0000-060e-2b3401010102"), type_id::aafAUIDArray, kRequired),
  }));
  // ElementType is a weak reference to the integer type; the element values are stored as
  // aafInt64Array whatever that type's size.
  add(classDef(class_id::TypeDefinitionEnumeration, u"TypeDefinitionEnumeration", class_id::TypeDefinition, kConcrete, {
      property(0x0014, u"ElementType", auid("06010107-0b00-0000-060e-2b3401010102"), type_id::TypeDefinitionWeakReference, kRequired),
      property(0x0015, u"ElementNames", auid("03010203-0400-0000-060e-2b3401010102"), type_id::aafString, kRequired),
      property(0x0016, u"ElementValues", auid("03010203-0500-0000-060e-2b3401010102"), type_id::aafInt64Array, kRequired),
  }));
  // ElementCount is an aafUInt32, matching fixedArray()'s count parameter.
  add(classDef(class_id::TypeDefinitionFixedArray, u"TypeDefinitionFixedArray", class_id::TypeDefinition, kConcrete, {
      property(0x0017, u"ElementType", auid("06010107-0c00-0000-060e-2b3401010102"), type_id::TypeDefinitionWeakReference, kRequired),
      property(0x0018, u"ElementCount", auid("03010203-0300-0000-060e-2b3401010102"), type_id::aafUInt32, kRequired),
  }));
  // Has only an ElementType; the element count is not part of the type.
  add(classDef(class_id::TypeDefinitionVariableArray, u"TypeDefinitionVariableArray", class_id::TypeDefinition, kConcrete, {
      property(0x0019, u"ElementType", auid("06010107-0d00-0000-060e-2b3401010102"), type_id::TypeDefinitionWeakReference, kRequired),
  }));
  add(classDef(class_id::TypeDefinitionSet, u"TypeDefinitionSet", class_id::TypeDefinition, kConcrete, {
      property(0x001a, u"ElementType", auid("06010107-0e00-0000-060e-2b3401010102"), type_id::TypeDefinitionWeakReference, kRequired),
  }));
  // Has only an ElementType; the built-in aafString uses aafCharacter for it.
  add(classDef(class_id::TypeDefinitionString, u"TypeDefinitionString", class_id::TypeDefinition, kConcrete, {
      property(0x001b, u"ElementType", auid("06010107-0f00-0000-060e-2b3401010102"), type_id::TypeDefinitionWeakReference, kRequired),
  }));
  // Has no properties of its own.
  add(classDef(class_id::TypeDefinitionStream, u"TypeDefinitionStream", class_id::TypeDefinition, kConcrete, {}));
  // MemberTypes is a vector, so members keep their order, and MemberNames is a single aafString.
  add(classDef(class_id::TypeDefinitionRecord, u"TypeDefinitionRecord", class_id::TypeDefinition, kConcrete, {
      property(0x001c, u"MemberTypes", auid("06010107-1100-0000-060e-2b3401010102"), type_id::TypeDefinitionWeakReferenceVector, kRequired),
      property(0x001d, u"MemberNames", auid("03010203-0600-0000-060e-2b3401010102"), type_id::aafString, kRequired),
  }));
  // RenamedType is a weak reference to the type being renamed.
  add(classDef(class_id::TypeDefinitionRename, u"TypeDefinitionRename", class_id::TypeDefinition, kConcrete, {
      property(0x001e, u"RenamedType", auid("06010107-1200-0000-060e-2b3401010102"), type_id::TypeDefinitionWeakReference, kRequired),
  }));
  // Has no ElementType; its ElementValues are AUIDs held as aafAUIDArray.
  add(classDef(class_id::TypeDefinitionExtendibleEnumeration, u"TypeDefinitionExtendibleEnumeration", class_id::TypeDefinition, kConcrete, {
      property(0x001f, u"ElementNames", auid("03010203-0700-0000-060e-2b3401010102"), type_id::aafString, kRequired),
      property(0x0020, u"ElementValues", auid("03010203-0800-0000-060e-2b3401010102"), type_id::aafAUIDArray, kRequired),
  }));
  add(classDef(class_id::TypeDefinitionIndirect, u"TypeDefinitionIndirect", class_id::TypeDefinition, kConcrete, {}));
  // Its parent is TypeDefinitionIndirect rather than TypeDefinition, so it inherits Indirect's
  // place in the hierarchy.
  add(classDef(class_id::TypeDefinitionOpaque, u"TypeDefinitionOpaque", class_id::TypeDefinitionIndirect, kConcrete, {}));
  add(classDef(class_id::TypeDefinitionCharacter, u"TypeDefinitionCharacter", class_id::TypeDefinition, kConcrete, {}));
  // Gives itself as parent. Its pids 0x0003 and 0x0004 come between Root's and MetaDefinition's,
  // and both sets are optional.
  add(classDef(class_id::MetaDictionary, u"MetaDictionary", class_id::MetaDictionary, kConcrete, {
      property(0x0003, u"ClassDefinitions", property_id::MetaDictionaryClassDefinitions, type_id::ClassDefinitionStrongReferenceSet, kOptional),
      property(0x0004, u"TypeDefinitions", property_id::MetaDictionaryTypeDefinitions, type_id::TypeDefinitionStrongReferenceSet, kOptional),
  }));
}

// The baseline classes the project uses, parent before child, each with its
// properties in the order its definition lists them.
void addBaselineClasses(std::vector<ClassDefinition>& classes) {
  // Same append helper as in addMetaModelClasses; the baseline classes follow the meta-model ones
  // in the same vector.
  auto add = [&classes](ClassDefinition def) { classes.push_back(std::move(def)); };
  // Head of the baseline hierarchy, so it gives itself as parent. ObjClass is a
  // ClassDefinitionWeakReference and is required, so every baseline object names its class.
  add(classDef(class_id::InterchangeObject, u"InterchangeObject", class_id::InterchangeObject, kAbstract, {
      property(0x0101, u"ObjClass", auid("06010104-0101-0000-060e-2b3401010102"), type_id::ClassDefinitionWeakReference, kRequired),
      property(0x0102, u"Generation", auid("05200701-0800-0000-060e-2b3401010102"), type_id::AUID, kOptional),
  }));
  // Content and Dictionary are the Header properties that the MobWeakReference and
  // DataDefinitionWeakReference target paths step through.
  add(classDef(class_id::Header, u"Header", class_id::InterchangeObject, kConcrete, {
      property(0x3b01, u"ByteOrder", auid("03010201-0200-0000-060e-2b3401010101"), type_id::aafInt16, kRequired),
      property(0x3b02, u"LastModified", auid("07020110-0204-0000-060e-2b3401010102"), type_id::TimeStamp, kRequired),
      property(0x3b03, u"Content", property_id::HeaderContent, type_id::ContentStorageStrongReference, kRequired),
      property(0x3b04, u"Dictionary", property_id::HeaderDictionary, type_id::DictionaryStrongReference, kRequired),
      property(0x3b05, u"Version", auid("03010201-0500-0000-060e-2b3401010102"), type_id::VersionType, kRequired),
      property(0x3b06, u"IdentificationList", auid("06010104-0604-0000-060e-2b3401010102"), type_id::IdentificationStrongReferenceVector, kRequired),
      property(0x3b07, u"ObjectModelVersion", auid("03010201-0400-0000-060e-2b3401010102"), type_id::aafUInt32, kOptional),
      property(0x3b08, u"PrimaryMob", auid("06010104-0108-0000-060e-2b3401010104"), type_id::MobWeakReference, kOptional),
      property(0x3b09, u"OperationalPattern", auid("01020203-0000-0000-060e-2b3401010105"), type_id::AUID, kOptional),
      property(0x3b0a, u"EssenceContainers", auid("01020210-0201-0000-060e-2b3401010105"), type_id::AUIDSet, kOptional),
      property(0x3b0b, u"DescriptiveSchemes", auid("01020210-0202-0000-060e-2b3401010105"), type_id::AUIDSet, kOptional),
  }));
  // Identification records; Header's IdentificationList holds them in a strong-reference vector,
  // so their order is kept.
  add(classDef(class_id::Identification, u"Identification", class_id::InterchangeObject, kConcrete, {
      property(0x3c01, u"CompanyName", auid("05200701-0201-0000-060e-2b3401010102"), type_id::aafString, kRequired),
      property(0x3c02, u"ProductName", auid("05200701-0301-0000-060e-2b3401010102"), type_id::aafString, kRequired),
      property(0x3c03, u"ProductVersion", auid("05200701-0400-0000-060e-2b3401010102"), type_id::ProductVersion, kOptional),
      property(0x3c04, u"ProductVersionString", auid("05200701-0501-0000-060e-2b3401010102"), type_id::aafString, kRequired),
      property(0x3c05, u"ProductID", auid("05200701-0700-0000-060e-2b3401010102"), type_id::AUID, kRequired),
      property(0x3c06, u"Date", auid("07020110-0203-0000-060e-2b3401010102"), type_id::TimeStamp, kRequired),
      property(0x3c07, u"ToolkitVersion", auid("05200701-0a00-0000-060e-2b3401010102"), type_id::ProductVersion, kOptional),
      property(0x3c08, u"Platform", auid("05200701-0601-0000-060e-2b3401010102"), type_id::aafString, kOptional),
      property(0x3c09, u"GenerationAUID", auid("05200701-0100-0000-060e-2b3401010102"), type_id::AUID, kRequired),
  }));
  // Mobs is required and is the last step of the MobWeakReference path; EssenceData is optional.
  add(classDef(class_id::ContentStorage, u"ContentStorage", class_id::InterchangeObject, kConcrete, {
      property(0x1901, u"Mobs", property_id::ContentStorageMobs, type_id::MobStrongReferenceSet, kRequired),
      property(0x1902, u"EssenceData", auid("06010104-0502-0000-060e-2b3401010102"), type_id::EssenceDataStrongReferenceSet, kOptional),
  }));
  // Every Dictionary property is optional. DataDefinitions is the last step of the
  // DataDefinitionWeakReference path.
  add(classDef(class_id::Dictionary, u"Dictionary", class_id::InterchangeObject, kConcrete, {
      property(0x2603, u"OperationDefinitions", auid("06010104-0503-0000-060e-2b3401010102"), type_id::OperationDefinitionStrongReferenceSet, kOptional),
      property(0x2604, u"ParameterDefinitions", auid("06010104-0504-0000-060e-2b3401010102"), type_id::ParameterDefinitionStrongReferenceSet, kOptional),
      property(0x2605, u"DataDefinitions", property_id::DictionaryDataDefinitions, type_id::DataDefinitionStrongReferenceSet, kOptional),
      property(0x2606, u"PluginDefinitions", auid("06010104-0506-0000-060e-2b3401010102"), type_id::PluginDefinitionStrongReferenceSet, kOptional),
      property(0x2607, u"CodecDefinitions", auid("06010104-0507-0000-060e-2b3401010102"), type_id::CodecDefinitionStrongReferenceSet, kOptional),
      property(0x2608, u"ContainerDefinitions", auid("06010104-0508-0000-060e-2b3401010102"), type_id::ContainerDefinitionStrongReferenceSet, kOptional),
      property(0x2609, u"InterpolationDefinitions", auid("06010104-0509-0000-060e-2b3401010102"), type_id::InterpolationDefinitionStrongReferenceSet, kOptional),
      property(0x260a, u"KLVDataDefinitions", auid("06010104-050a-0000-060e-2b3401010107"), type_id::KLVDataDefinitionStrongReferenceSet, kOptional),
      property(0x260b, u"TaggedValueDefinitions", auid("06010104-050b-0000-060e-2b3401010107"), type_id::TaggedValueDefinitionStrongReferenceSet, kOptional),
  }));
  // Abstract; Identification is its unique identifier, and DataDefinition inherits it with no
  // properties of its own.
  add(classDef(class_id::DefinitionObject, u"DefinitionObject", class_id::InterchangeObject, kAbstract, {
      property(0x1b01, u"Identification", auid("01011503-0000-0000-060e-2b3401010102"), type_id::AUID, kRequired, kUniqueIdentifier),
      property(0x1b02, u"Name", auid("01070102-0301-0000-060e-2b3401010102"), type_id::aafString, kRequired),
      property(0x1b03, u"Description", auid("03020301-0201-0000-060e-2b3401010102"), type_id::aafString, kOptional),
  }));
  add(classDef(class_id::DataDefinition, u"DataDefinition", class_id::DefinitionObject, kConcrete, {}));
  // The list follows definition order, not pid order: Attributes 0x4409 comes before UsageCode
  // 0x4408. MobID is the unique identifier.
  add(classDef(class_id::Mob, u"Mob", class_id::InterchangeObject, kAbstract, {
      property(0x4401, u"MobID", auid("01011510-0000-0000-060e-2b3401010101"), type_id::MobIDType, kRequired, kUniqueIdentifier),
      property(0x4402, u"Name", auid("01030302-0100-0000-060e-2b3401010101"), type_id::aafString, kOptional),
      property(0x4403, u"Slots", auid("06010104-0605-0000-060e-2b3401010102"), type_id::MobSlotStrongReferenceVector, kRequired),
      property(0x4404, u"LastModified", auid("07020110-0205-0000-060e-2b3401010102"), type_id::TimeStamp, kRequired),
      property(0x4405, u"CreationTime", auid("07020110-0103-0000-060e-2b3401010102"), type_id::TimeStamp, kRequired),
      property(0x4406, u"UserComments", auid("03020102-0c00-0000-060e-2b3401010102"), type_id::TaggedValueStrongReferenceVector, kOptional),
      property(0x4407, u"KLVData", auid("03010210-0300-0000-060e-2b3401010102"), type_id::KLVDataStrongReferenceVector, kOptional),
      property(0x4409, u"Attributes", auid("03010210-0700-0000-060e-2b3401010107"), type_id::TaggedValueStrongReferenceVector, kOptional),
      property(0x4408, u"UsageCode", auid("05010108-0000-0000-060e-2b3401010107"), type_id::UsageType, kOptional),
  }));
  // Rendering is typed MobIDType, a plain record, not a MobWeakReference, so it is not resolved
  // through the target path.
  add(classDef(class_id::CompositionMob, u"CompositionMob", class_id::Mob, kConcrete, {
      property(0x4501, u"DefaultFadeLength", auid("07020201-0105-0100-060e-2b3401010102"), type_id::aafLengthType, kOptional),
      property(0x4502, u"DefFadeType", auid("05300201-0000-0000-060e-2b3401010101"), type_id::FadeType, kOptional),
      property(0x4503, u"DefFadeEditUnit", auid("05300403-0000-0000-060e-2b3401010102"), type_id::Rational, kOptional),
      property(0x4504, u"Rendering", auid("06010104-010a-0000-060e-2b3401010108"), type_id::MobIDType, kOptional),
  }));
  add(classDef(class_id::MasterMob, u"MasterMob", class_id::Mob, kConcrete, {}));
  // EssenceDescription is required and refers to the abstract EssenceDescriptor class.
  add(classDef(class_id::SourceMob, u"SourceMob", class_id::Mob, kConcrete, {
      property(0x4701, u"EssenceDescription", auid("06010104-0203-0000-060e-2b3401010102"), type_id::EssenceDescriptorStrongReference, kRequired),
  }));
  // Abstract; SlotID and Segment are required for every slot kind below.
  add(classDef(class_id::MobSlot, u"MobSlot", class_id::InterchangeObject, kAbstract, {
      property(0x4801, u"SlotID", auid("01070101-0000-0000-060e-2b3401010102"), type_id::aafUInt32, kRequired),
      property(0x4802, u"SlotName", auid("01070102-0100-0000-060e-2b3401010102"), type_id::aafString, kOptional),
      property(0x4803, u"Segment", auid("06010104-0204-0000-060e-2b3401010102"), type_id::SegmentStrongReference, kRequired),
      property(0x4804, u"PhysicalTrackNumber", auid("01040103-0000-0000-060e-2b3401010102"), type_id::aafUInt32, kOptional),
  }));
  // EditRate and Origin are required; the marks and the user position are optional positions.
  add(classDef(class_id::TimelineMobSlot, u"TimelineMobSlot", class_id::MobSlot, kConcrete, {
      property(0x4b01, u"EditRate", auid("05300405-0000-0000-060e-2b3401010102"), type_id::Rational, kRequired),
      property(0x4b02, u"Origin", auid("07020103-0103-0000-060e-2b3401010102"), type_id::aafPositionType, kRequired),
      property(0x4b03, u"MarkIn", auid("07020103-010c-0000-060e-2b3401010107"), type_id::aafPositionType, kOptional),
      property(0x4b04, u"MarkOut", auid("07020103-0203-0000-060e-2b3401010107"), type_id::aafPositionType, kOptional),
      property(0x4b05, u"UserPos", auid("07020103-010d-0000-060e-2b3401010107"), type_id::aafPositionType, kOptional),
  }));
  // EventSlotOrigin is optional here, unlike TimelineMobSlot's Origin.
  add(classDef(class_id::EventMobSlot, u"EventMobSlot", class_id::MobSlot, kConcrete, {
      property(0x4901, u"EditRate", auid("05300402-0000-0000-060e-2b3401010102"), type_id::Rational, kRequired),
      property(0x4902, u"EventSlotOrigin", auid("07020103-010b-0000-060e-2b3401010105"), type_id::aafPositionType, kOptional),
  }));
  // Has only the properties inherited from MobSlot.
  add(classDef(class_id::StaticMobSlot, u"StaticMobSlot", class_id::MobSlot, kConcrete, {}));
  // DataDefinition is required and is resolved through Root, Header, Dictionary and
  // DataDefinitions; Length is optional.
  add(classDef(class_id::Component, u"Component", class_id::InterchangeObject, kAbstract, {
      property(0x0201, u"DataDefinition", auid("04070100-0000-0000-060e-2b3401010102"), type_id::DataDefinitionWeakReference, kRequired),
      property(0x0202, u"Length", auid("07020201-0103-0000-060e-2b3401010102"), type_id::aafLengthType, kOptional),
      property(0x0203, u"KLVData", auid("03010210-0400-0000-060e-2b3401010102"), type_id::KLVDataStrongReferenceVector, kOptional),
      property(0x0204, u"UserComments", auid("03020102-1600-0000-060e-2b3401010107"), type_id::TaggedValueStrongReferenceVector, kOptional),
      property(0x0205, u"Attributes", auid("03010210-0800-0000-060e-2b3401010107"), type_id::TaggedValueStrongReferenceVector, kOptional),
  }));
  // Abstract with no properties of its own, yet it is the referenced class of
  // SegmentStrongReference.
  add(classDef(class_id::Segment, u"Segment", class_id::Component, kAbstract, {}));
  // Components is a vector of strong references, so component order is kept.
  add(classDef(class_id::Sequence, u"Sequence", class_id::Segment, kConcrete, {
      property(0x1001, u"Components", auid("06010104-0609-0000-060e-2b3401010102"), type_id::ComponentStrongReferenceVector, kRequired),
  }));
  // SourceID is optional while SourceMobSlotID is required.
  add(classDef(class_id::SourceReference, u"SourceReference", class_id::Segment, kAbstract, {
      property(0x1101, u"SourceID", auid("06010103-0100-0000-060e-2b3401010102"), type_id::MobIDType, kOptional),
      property(0x1102, u"SourceMobSlotID", auid("06010103-0200-0000-060e-2b3401010102"), type_id::aafUInt32, kRequired),
      property(0x1103, u"ChannelIDs", auid("06010103-0700-0000-060e-2b3401010107"), type_id::aafUInt32Array, kOptional),
      property(0x1104, u"MonoSourceSlotIDs", auid("06010103-0800-0000-060e-2b3401010108"), type_id::aafUInt32Array, kOptional),
  }));
  add(classDef(class_id::SourceClip, u"SourceClip", class_id::SourceReference, kConcrete, {
      property(0x1201, u"StartTime", auid("07020103-0104-0000-060e-2b3401010102"), type_id::aafPositionType, kOptional),
      property(0x1202, u"FadeInLength", auid("07020201-0105-0200-060e-2b3401010102"), type_id::aafLengthType, kOptional),
      property(0x1203, u"FadeInType", auid("05300501-0000-0000-060e-2b3401010101"), type_id::FadeType, kOptional),
      property(0x1204, u"FadeOutLength", auid("07020201-0105-0300-060e-2b3401010102"), type_id::aafLengthType, kOptional),
      property(0x1205, u"FadeOutType", auid("05300502-0000-0000-060e-2b3401010101"), type_id::FadeType, kOptional),
  }));
  add(classDef(class_id::Filler, u"Filler", class_id::Segment, kConcrete, {}));
  // Start, FPS and Drop are all required; Drop uses the Boolean enumeration.
  add(classDef(class_id::Timecode, u"Timecode", class_id::Segment, kConcrete, {
      property(0x1501, u"Start", auid("07020103-0105-0000-060e-2b3401010102"), type_id::aafPositionType, kRequired),
      property(0x1502, u"FPS", auid("04040101-0206-0000-060e-2b3401010102"), type_id::aafUInt16, kRequired),
      property(0x1503, u"Drop", auid("04040101-0500-0000-060e-2b3401010101"), type_id::Boolean, kRequired),
  }));
  // All four properties are required; InputSegment nests another Segment through
  // SegmentStrongReference.
  add(classDef(class_id::Pulldown, u"Pulldown", class_id::Segment, kConcrete, {
      property(0x0d01, u"InputSegment", auid("06010104-0207-0000-060e-2b3401010102"), type_id::SegmentStrongReference, kRequired),
      property(0x0d02, u"PulldownKind", auid("05401001-0200-0000-060e-2b3401010102"), type_id::PulldownKindType, kRequired),
      property(0x0d03, u"PulldownDirection", auid("05401001-0100-0000-060e-2b3401010102"), type_id::PulldownDirectionType, kRequired),
      property(0x0d04, u"PhaseFrame", auid("05401001-0300-0000-060e-2b3401010102"), type_id::aafPhaseFrameType, kRequired),
  }));
  add(classDef(class_id::Event, u"Event", class_id::Segment, kAbstract, {
      property(0x0601, u"Position", auid("07020103-0303-0000-060e-2b3401010102"), type_id::aafPositionType, kRequired),
      property(0x0602, u"Comment", auid("05300404-0100-0000-060e-2b3401010102"), type_id::aafString, kOptional),
  }));
  // Derives from the abstract Event, so it also has Position and Comment; Annotation is optional.
  add(classDef(class_id::CommentMarker, u"CommentMarker", class_id::Event, kConcrete, {
      property(0x0901, u"Annotation", auid("06010104-020a-0000-060e-2b3401010102"), type_id::SourceReferenceStrongReference, kOptional),
  }));
  // Derives from CommentMarker. DescribedSlots 0x6102 is listed before Description 0x6101, in
  // definition order.
  add(classDef(class_id::DescriptiveMarker, u"DescriptiveMarker", class_id::CommentMarker, kConcrete, {
      property(0x6102, u"DescribedSlots", auid("01070105-0000-0000-060e-2b3401010104"), type_id::UInt32Set, kOptional),
      property(0x6101, u"Description", auid("06010104-020c-0000-060e-2b3401010105"), type_id::DescriptiveFrameworkStrongReference, kOptional),
  }));
  // Both properties are required; Value is aafIndirect, so each value carries its own type.
  add(classDef(class_id::TaggedValue, u"TaggedValue", class_id::InterchangeObject, kConcrete, {
      property(0x5001, u"Name", auid("03020102-0901-0000-060e-2b3401010102"), type_id::aafString, kRequired),
      property(0x5003, u"Value", auid("03020102-0a01-0000-060e-2b3401010102"), type_id::aafIndirect, kRequired),
  }));
  add(classDef(class_id::EssenceDescriptor, u"EssenceDescriptor", class_id::InterchangeObject, kAbstract, {}));
}
// clang-format on

TypeDefinition typeDef(const aafUID_t& id, const char16_t* name, eAAFTypeCategory_t category) {
  // Members other than id, name and category keep their default values, which the helpers below
  // then fill in by category.
  TypeDefinition def;
  def.id = id;
  def.name = name;
  def.category = category;
  return def;
}

// size is in bytes; the integers pushed in addValueTypes use 1, 2, 4 and 8.
TypeDefinition integer(const aafUID_t& id, const char16_t* name, aafUInt8 size, bool isSigned) {
  TypeDefinition def = typeDef(id, name, kAAFTypeCatInt);
  def.size = size;
  def.isSigned = isSigned;
  return def;
}

// A string, rename, variable array or set: a type made of one other type.
TypeDefinition of(const aafUID_t& id, const char16_t* name, eAAFTypeCategory_t category, const aafUID_t& element) {
  // Sets only the element type, so the one helper serves strings, renames, variable arrays and
  // sets alike, as the category tells them apart.
  TypeDefinition def = typeDef(id, name, category);
  def.elementType = element;
  return def;
}

// Builds on of() with kAAFTypeCatFixedArray and adds the count; aafUInt8Array8 and aafUInt8Array12
// use it with 8 and 12.
TypeDefinition fixedArray(const aafUID_t& id, const char16_t* name, const aafUID_t& element, aafUInt32 count) {
  TypeDefinition def = of(id, name, kAAFTypeCatFixedArray, element);
  def.elementCount = count;
  return def;
}

TypeDefinition enumeration(const aafUID_t& id, const char16_t* name, const aafUID_t& element,
                           std::vector<std::pair<std::u16string, aafInt64>> elements) {
  // Sets the element type through of() and stores the name/value pairs in the order given.
  TypeDefinition def = of(id, name, kAAFTypeCatEnum, element);
  def.enumElements = std::move(elements);
  return def;
}

TypeDefinition extendibleEnumeration(const aafUID_t& id, const char16_t* name,
                                     std::vector<std::pair<std::u16string, aafUID_t>> elements) {
  // Calls typeDef rather than of(), so no element type is set; the values are AUIDs.
  TypeDefinition def = typeDef(id, name, kAAFTypeCatExtEnum);
  def.extEnumElements = std::move(elements);
  return def;
}

TypeDefinition record(const aafUID_t& id, const char16_t* name,
                      std::vector<std::pair<std::u16string, aafUID_t>> members) {
  // Members are (name, type AUID) pairs kept in the order given, which is the record's member
  // order.
  TypeDefinition def = typeDef(id, name, kAAFTypeCatRecord);
  def.members = std::move(members);
  return def;
}

// Only the referenced class is set; strong-reference vectors and sets are built from this type
// with of().
TypeDefinition strongReference(const aafUID_t& id, const char16_t* name, const aafUID_t& referencedClass) {
  TypeDefinition def = typeDef(id, name, kAAFTypeCatStrongObjRef);
  def.referencedClass = referencedClass;
  return def;
}

TypeDefinition weakReference(const aafUID_t& id, const char16_t* name, const aafUID_t& referencedClass,
                             std::vector<aafUID_t> targetSet) {
  // targetSet is the list of property AUIDs leading from Root to the set that holds the targets,
  // for example RootHeader, HeaderContent, ContentStorageMobs for mobs.
  TypeDefinition def = typeDef(id, name, kAAFTypeCatWeakObjRef);
  def.referencedClass = referencedClass;
  def.targetSet = std::move(targetSet);
  return def;
}

// Types refer to one another only by AUID, so a type can name one that is pushed later in this
// function, as AUID does with aafUInt8Array8.
void addValueTypes(std::vector<TypeDefinition>& types) {
  types.push_back(integer(type_id::aafUInt8, u"aafUInt8", 1, false));
  types.push_back(integer(type_id::aafUInt16, u"aafUInt16", 2, false));
  types.push_back(integer(type_id::aafUInt32, u"aafUInt32", 4, false));
  types.push_back(integer(type_id::aafInt8, u"aafInt8", 1, true));
  types.push_back(integer(type_id::aafInt16, u"aafInt16", 2, true));
  types.push_back(integer(type_id::aafInt32, u"aafInt32", 4, true));
  // aafInt64 is the type that the position, length and enumeration-value types build on.
  types.push_back(integer(type_id::aafInt64, u"aafInt64", 8, true));

  // Has a category but no size.
  types.push_back(typeDef(type_id::aafCharacter, u"aafCharacter", kAAFTypeCatCharacter));
  // A string of aafCharacter, the UTF-16 code unit.
  types.push_back(of(type_id::aafString, u"aafString", kAAFTypeCatString, type_id::aafCharacter));

  // Position and length are both renames of aafInt64, so they share its 8-byte signed form.
  types.push_back(of(type_id::aafPositionType, u"aafPositionType", kAAFTypeCatRename, type_id::aafInt64));
  types.push_back(of(type_id::aafLengthType, u"aafLengthType", kAAFTypeCatRename, type_id::aafInt64));
  types.push_back(of(type_id::aafPhaseFrameType, u"aafPhaseFrameType", kAAFTypeCatRename, type_id::aafInt32));

  // Both values fit the aafUInt8 element type.
  types.push_back(enumeration(type_id::Boolean, u"Boolean", type_id::aafUInt8, {{u"False", 0}, {u"True", 1}}));
  types.push_back(enumeration(type_id::PulldownKindType, u"PulldownKindType", type_id::aafUInt8,
                              {{u"TwoThreePD", 0},
                               {u"PALPD", 1},
                               {u"OneToOneNTSC", 2},
                               {u"OneToOnePAL", 3},
                               {u"VideoTapNTSC", 4},
                               {u"OneToOneHDSixty", 5},
                               {u"TwentyFourToSixtyPD", 6},
                               {u"TwoToOnePD", 7}}));
  types.push_back(enumeration(type_id::PulldownDirectionType, u"PulldownDirectionType", type_id::aafUInt8,
                              {{u"TapeToFilmSpeed", 0}, {u"FilmToTapeSpeed", 1}}));
  types.push_back(enumeration(type_id::FadeType, u"FadeType", type_id::aafUInt8,
                              {{u"FadeNone", 0}, {u"FadeLinearAmp", 1}, {u"FadeLinearPower", 2}}));
  types.push_back(enumeration(type_id::ProductReleaseType, u"ProductReleaseType", type_id::aafUInt8,
                              {{u"VersionUnknown", 0},
                               {u"VersionReleased", 1},
                               {u"VersionDebug", 2},
                               {u"VersionPatched", 3},
                               {u"VersionBeta", 4},
                               {u"VersionPrivateBuild", 5}}));
  // Each element pairs a name with an AUID value instead of an integer.
  types.push_back(extendibleEnumeration(type_id::UsageType, u"UsageType",
                                        {{u"Usage_SubClip", auid("0d010102-0101-0500-060e-2b3404010101")},
                                         {u"Usage_AdjustedClip", auid("0d010102-0101-0600-060e-2b3404010101")},
                                         {u"Usage_TopLevel", auid("0d010102-0101-0700-060e-2b3404010101")},
                                         {u"Usage_LowerLevel", auid("0d010102-0101-0800-060e-2b3404010101")},
                                         {u"Usage_Template", auid("0d010102-0101-0900-060e-2b3404010101")}}));

  // Refers to aafUInt8Array8 by AUID; that type is pushed further down in this function.
  types.push_back(record(type_id::AUID, u"AUID",
                         {{u"Data1", type_id::aafUInt32},
                          {u"Data2", type_id::aafUInt16},
                          {u"Data3", type_id::aafUInt16},
                          {u"Data4", type_id::aafUInt8Array8}}));
  // Refers to aafUInt8Array12 and to AUID; the nested AUID makes up the last 16 of its 32 bytes.
  types.push_back(record(type_id::MobIDType, u"MobIDType",
                         {{u"SMPTELabel", type_id::aafUInt8Array12},
                          {u"length", type_id::aafUInt8},
                          {u"instanceHigh", type_id::aafUInt8},
                          {u"instanceMid", type_id::aafUInt8},
                          {u"instanceLow", type_id::aafUInt8},
                          {u"material", type_id::AUID}}));
  // Refers to DateStruct and TimeStruct, which are pushed right after it.
  types.push_back(
      record(type_id::TimeStamp, u"TimeStamp", {{u"date", type_id::DateStruct}, {u"time", type_id::TimeStruct}}));
  types.push_back(record(type_id::DateStruct, u"DateStruct",
                         {{u"year", type_id::aafInt16}, {u"month", type_id::aafUInt8}, {u"day", type_id::aafUInt8}}));
  types.push_back(record(type_id::TimeStruct, u"TimeStruct",
                         {{u"hour", type_id::aafUInt8},
                          {u"minute", type_id::aafUInt8},
                          {u"second", type_id::aafUInt8},
                          {u"fraction", type_id::aafUInt8}}));
  types.push_back(
      record(type_id::Rational, u"Rational", {{u"Numerator", type_id::aafInt32}, {u"Denominator", type_id::aafInt32}}));
  // Two signed bytes, unlike ProductVersion's unsigned 16-bit fields.
  types.push_back(
      record(type_id::VersionType, u"VersionType", {{u"major", type_id::aafInt8}, {u"minor", type_id::aafInt8}}));
  // Its last member uses the ProductReleaseType enumeration defined above.
  types.push_back(record(type_id::ProductVersion, u"ProductVersion",
                         {{u"major", type_id::aafUInt16},
                          {u"minor", type_id::aafUInt16},
                          {u"tertiary", type_id::aafUInt16},
                          {u"patchLevel", type_id::aafUInt16},
                          {u"type", type_id::ProductReleaseType}}));
  types.push_back(
      record(type_id::RGBColor, u"RGBColor",
             {{u"red", type_id::aafUInt16}, {u"green", type_id::aafUInt16}, {u"blue", type_id::aafUInt16}}));

  // Fixed arrays carry their element count; the variable arrays after them do not.
  types.push_back(fixedArray(type_id::aafUInt8Array8, u"aafUInt8Array8", type_id::aafUInt8, 8));
  types.push_back(fixedArray(type_id::aafUInt8Array12, u"aafUInt8Array12", type_id::aafUInt8, 12));
  types.push_back(of(type_id::aafUInt32Array, u"aafUInt32Array", kAAFTypeCatVariableArray, type_id::aafUInt32));
  types.push_back(of(type_id::UInt8Array, u"UInt8Array", kAAFTypeCatVariableArray, type_id::aafUInt8));
  types.push_back(of(type_id::aafAUIDArray, u"aafAUIDArray", kAAFTypeCatVariableArray, type_id::AUID));
  types.push_back(of(type_id::aafInt64Array, u"aafInt64Array", kAAFTypeCatVariableArray, type_id::aafInt64));
  // Sets of values, as opposed to the strong-reference sets built in addReferenceTypes.
  types.push_back(of(type_id::UInt32Set, u"UInt32Set", kAAFTypeCatSet, type_id::aafUInt32));
  types.push_back(of(type_id::AUIDSet, u"AUIDSet", kAAFTypeCatSet, type_id::AUID));

  // These three have a category only; no element type or size.
  types.push_back(typeDef(type_id::aafIndirect, u"aafIndirect", kAAFTypeCatIndirect));
  types.push_back(typeDef(type_id::Stream, u"Stream", kAAFTypeCatStream));
  types.push_back(typeDef(type_id::aafOpaque, u"aafOpaque", kAAFTypeCatOpaque));
}

// Strong references come first, then the weak references, and then the vectors and sets built from
// them by AUID.
void addReferenceTypes(std::vector<TypeDefinition>& types) {
  // Wraps strongReference() and appends the result; each call pairs a type AUID with its
  // referenced class.
  auto strong = [&types](const aafUID_t& id, const char16_t* name, const aafUID_t& cls) {
    types.push_back(strongReference(id, name, cls));
  };
  // Reference type names carry a kAAFTypeID_ prefix, unlike the value types and the weak
  // references.
  strong(type_id::MetaDictionaryStrongReference, u"kAAFTypeID_MetaDictionaryStrongReference", class_id::MetaDictionary);
  strong(type_id::HeaderStrongReference, u"kAAFTypeID_HeaderStrongReference", class_id::Header);
  strong(type_id::ClassDefinitionStrongReference, u"kAAFTypeID_ClassDefinitionStrongReference",
         class_id::ClassDefinition);
  strong(type_id::PropertyDefinitionStrongReference, u"kAAFTypeID_PropertyDefinitionStrongReference",
         class_id::PropertyDefinition);
  strong(type_id::TypeDefinitionStrongReference, u"kAAFTypeID_TypeDefinitionStrongReference", class_id::TypeDefinition);
  strong(type_id::ContentStorageStrongReference, u"kAAFTypeID_ContentStorageStrongReference", class_id::ContentStorage);
  strong(type_id::DictionaryStrongReference, u"kAAFTypeID_DictionaryStrongReference", class_id::Dictionary);
  strong(type_id::EssenceDescriptorStrongReference, u"kAAFTypeID_EssenceDescriptorStrongReference",
         class_id::EssenceDescriptor);
  strong(type_id::SegmentStrongReference, u"kAAFTypeID_SegmentStrongReference", class_id::Segment);
  strong(type_id::SourceReferenceStrongReference, u"kAAFTypeID_SourceReferenceStrongReference",
         class_id::SourceReference);
  strong(type_id::ComponentStrongReference, u"kAAFTypeID_ComponentStrongReference", class_id::Component);
  strong(type_id::IdentificationStrongReference, u"kAAFTypeID_IdentificationStrongReference", class_id::Identification);
  strong(type_id::MobStrongReference, u"kAAFTypeID_MobStrongReference", class_id::Mob);
  strong(type_id::MobSlotStrongReference, u"kAAFTypeID_MobSlotStrongReference", class_id::MobSlot);
  strong(type_id::TaggedValueStrongReference, u"kAAFTypeID_TaggedValueStrongReference", class_id::TaggedValue);
  // Its referenced class has no built-in classDef; only a file's definitions supply it.
  strong(type_id::KLVDataStrongReference, u"kAAFTypeID_KLVDataStrongReference", class_id::KLVData);
  strong(type_id::DescriptiveFrameworkStrongReference, u"kAAFTypeID_DescriptiveFrameworkStrongReference",
         class_id::DescriptiveFramework);
  strong(type_id::EssenceDataStrongReference, u"kAAFTypeID_EssenceDataStrongReference", class_id::EssenceData);
  strong(type_id::DataDefinitionStrongReference, u"kAAFTypeID_DataDefinitionStrongReference", class_id::DataDefinition);
  strong(type_id::OperationDefinitionStrongReference, u"kAAFTypeID_OperationDefinitionStrongReference",
         class_id::OperationDefinition);
  strong(type_id::ParameterDefinitionStrongReference, u"kAAFTypeID_ParameterDefinitionStrongReference",
         class_id::ParameterDefinition);
  strong(type_id::PluginDefinitionStrongReference, u"kAAFTypeID_PluginDefinitionStrongReference",
         class_id::PluginDefinition);
  strong(type_id::CodecDefinitionStrongReference, u"kAAFTypeID_CodecDefinitionStrongReference",
         class_id::CodecDefinition);
  strong(type_id::ContainerDefinitionStrongReference, u"kAAFTypeID_ContainerDefinitionStrongReference",
         class_id::ContainerDefinition);
  strong(type_id::InterpolationDefinitionStrongReference, u"kAAFTypeID_InterpolationDefinitionStrongReference",
         class_id::InterpolationDefinition);
  strong(type_id::KLVDataDefinitionStrongReference, u"kAAFTypeID_KLVDataDefinitionStrongReference",
         class_id::KLVDataDefinition);
  strong(type_id::TaggedValueDefinitionStrongReference, u"kAAFTypeID_TaggedValueDefinitionStrongReference",
         class_id::TaggedValueDefinition);

  // The path is Root's MetaDictionary, then its ClassDefinitions, so class references resolve
  // within the meta-dictionary.
  types.push_back(weakReference(type_id::ClassDefinitionWeakReference, u"ClassDefinitionWeakReference",
                                class_id::ClassDefinition,
                                {property_id::RootMetaDictionary, property_id::MetaDictionaryClassDefinitions}));
  // Same path as class references but ending at TypeDefinitions.
  types.push_back(weakReference(type_id::TypeDefinitionWeakReference, u"TypeDefinitionWeakReference",
                                class_id::TypeDefinition,
                                {property_id::RootMetaDictionary, property_id::MetaDictionaryTypeDefinitions}));
  // A three-step path: Root's Header, the Header's Dictionary, then the Dictionary's
  // DataDefinitions.
  types.push_back(
      weakReference(type_id::DataDefinitionWeakReference, u"DataDefinitionWeakReference", class_id::DataDefinition,
                    {property_id::RootHeader, property_id::HeaderDictionary, property_id::DictionaryDataDefinitions}));
  // A three-step path ending at ContentStorage's Mobs.
  types.push_back(
      weakReference(type_id::MobWeakReference, u"MobWeakReference", class_id::Mob,
                    {property_id::RootHeader, property_id::HeaderContent, property_id::ContentStorageMobs}));

  // A vector is a variable array whose element is a reference type, so element order is kept.
  auto vector = [&types](const aafUID_t& id, const char16_t* name, const aafUID_t& element) {
    types.push_back(of(id, name, kAAFTypeCatVariableArray, element));
  };
  // The only vector of weak references here; it is a record definition's MemberTypes.
  vector(type_id::TypeDefinitionWeakReferenceVector, u"kAAFTypeID_TypeDefinitionWeakReferenceVector",
         type_id::TypeDefinitionWeakReference);
  vector(type_id::ComponentStrongReferenceVector, u"kAAFTypeID_ComponentStrongReferenceVector",
         type_id::ComponentStrongReference);
  vector(type_id::IdentificationStrongReferenceVector, u"kAAFTypeID_IdentificationStrongReferenceVector",
         type_id::IdentificationStrongReference);
  vector(type_id::MobSlotStrongReferenceVector, u"kAAFTypeID_MobSlotStrongReferenceVector",
         type_id::MobSlotStrongReference);
  vector(type_id::TaggedValueStrongReferenceVector, u"kAAFTypeID_TaggedValueStrongReferenceVector",
         type_id::TaggedValueStrongReference);
  vector(type_id::KLVDataStrongReferenceVector, u"kAAFTypeID_KLVDataStrongReferenceVector",
         type_id::KLVDataStrongReference);

  // A set has kAAFTypeCatSet with a strong-reference element type; every set built below holds
  // strong references.
  auto set = [&types](const aafUID_t& id, const char16_t* name, const aafUID_t& element) {
    types.push_back(of(id, name, kAAFTypeCatSet, element));
  };
  set(type_id::ClassDefinitionStrongReferenceSet, u"kAAFTypeID_ClassDefinitionStrongReferenceSet",
      type_id::ClassDefinitionStrongReference);
  set(type_id::PropertyDefinitionStrongReferenceSet, u"kAAFTypeID_PropertyDefinitionStrongReferenceSet",
      type_id::PropertyDefinitionStrongReference);
  set(type_id::TypeDefinitionStrongReferenceSet, u"kAAFTypeID_TypeDefinitionStrongReferenceSet",
      type_id::TypeDefinitionStrongReference);
  set(type_id::MobStrongReferenceSet, u"kAAFTypeID_MobStrongReferenceSet", type_id::MobStrongReference);
  set(type_id::EssenceDataStrongReferenceSet, u"kAAFTypeID_EssenceDataStrongReferenceSet",
      type_id::EssenceDataStrongReference);
  set(type_id::DataDefinitionStrongReferenceSet, u"kAAFTypeID_DataDefinitionStrongReferenceSet",
      type_id::DataDefinitionStrongReference);
  set(type_id::OperationDefinitionStrongReferenceSet, u"kAAFTypeID_OperationDefinitionStrongReferenceSet",
      type_id::OperationDefinitionStrongReference);
  set(type_id::ParameterDefinitionStrongReferenceSet, u"kAAFTypeID_ParameterDefinitionStrongReferenceSet",
      type_id::ParameterDefinitionStrongReference);
  set(type_id::PluginDefinitionStrongReferenceSet, u"kAAFTypeID_PluginDefinitionStrongReferenceSet",
      type_id::PluginDefinitionStrongReference);
  set(type_id::CodecDefinitionStrongReferenceSet, u"kAAFTypeID_CodecDefinitionStrongReferenceSet",
      type_id::CodecDefinitionStrongReference);
  set(type_id::ContainerDefinitionStrongReferenceSet, u"kAAFTypeID_ContainerDefinitionStrongReferenceSet",
      type_id::ContainerDefinitionStrongReference);
  set(type_id::InterpolationDefinitionStrongReferenceSet, u"kAAFTypeID_InterpolationDefinitionStrongReferenceSet",
      type_id::InterpolationDefinitionStrongReference);
  set(type_id::KLVDataDefinitionStrongReferenceSet, u"kAAFTypeID_KLVDataDefinitionStrongReferenceSet",
      type_id::KLVDataDefinitionStrongReference);
  set(type_id::TaggedValueDefinitionStrongReferenceSet, u"kAAFTypeID_TaggedValueDefinitionStrongReferenceSet",
      type_id::TaggedValueDefinitionStrongReference);
}

}  // namespace

// The meta-model classes come before the baseline ones, so the vector starts with Root and follows
// the add order.
std::vector<ClassDefinition> builtinClassDefinitions() {
  std::vector<ClassDefinition> classes;
  addMetaModelClasses(classes);
  addBaselineClasses(classes);
  return classes;
}

// Value types come before reference types; since types refer to one another by AUID, this order
// only decides the order of the vector.
std::vector<TypeDefinition> builtinTypeDefinitions() {
  std::vector<TypeDefinition> types;
  addValueTypes(types);
  addReferenceTypes(types);
  return types;
}

}  // namespace aafmodel
