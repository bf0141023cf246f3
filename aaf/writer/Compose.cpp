/*
 * Turns a JSON description into the tree of objects an AAF file stores, then hands that tree and
 * the referenced properties stream to the compound-file writer. FileComposer shares one
 * WriterModel, ReferencedPaths, DataDefinitions and ObjectComposer across its steps. The content
 * storage is composed from Mobs first, then the Dictionary from every data definition declared or
 * resolved so far, then the Header that owns both. The meta-dictionary comes last, built from the
 * classes and types the composer used. composeFile runs checkTopLevel before any composing and
 * removes the output file when writing it fails with a ComposeError.
 */
#include "Compose.h"

#include <cstdio>
#include <memory>
#include <set>

#include "ComposeError.h"
#include "CompoundFileWriter.h"
#include "DataDefinitions.h"
#include "MetaDictionaryBuilder.h"
#include "ObjectComposer.h"
#include "ReferencedPaths.h"
#include "Utf.h"
#include "WriterModel.h"

namespace aafwriter {

namespace {

// The default LastModified, which also becomes the Identification's Date unless
// Header.LastModified or Identification.Date is given.
constexpr char16_t kDefaultTime[] = u"2024-01-01T00:00:00.00";
constexpr std::int64_t kLittleEndianByteOrder = 0x4949;
// MobID's property id, used to read each composed mob's MobID bytes for the check on mob weak
// references.
constexpr aafUInt16 kMobIdPid = 0x4401;
// Property ids under which root() stores the meta-dictionary and the Header as strong references.
constexpr aafUInt16 kRootMetaDictionaryPid = 0x0001;
constexpr aafUInt16 kRootHeaderPid = 0x0002;
// Property ids of the Header's Content and Dictionary, which header() inserts itself instead of
// taking them from the description.
constexpr aafUInt16 kHeaderContentPid = 0x3b03;
constexpr aafUInt16 kHeaderDictionaryPid = 0x3b04;

JsonValue str(const char16_t* text) { return JsonValue(std::u16string(text)); }

// Defaults first, each replaced by the given member of the same name;
// given members without a default follow in their order.
JsonValue merged(JsonValue defaults, const JsonValue* given) {
  if (!given) return defaults;
  JsonValue out = JsonValue::object();
  // Example: defaults {A:1,B:2} with given {B:5,C:3} yield {A:1,B:5,C:3}, so the defaults' order
  // fixes where their properties land.
  for (const JsonMember& member : defaults.members()) {
    const JsonValue* override = given->find(member.key);
    out.set(member.key, override ? *override : member.value);
  }
  for (const JsonMember& member : given->members())
    if (!defaults.find(member.key)) out.set(member.key, member.value);
  return out;
}

// Returns null for an absent key and the member when it is an object; any other JSON kind throws.
const JsonValue* optionalObject(const JsonValue& description, const char16_t* key) {
  const JsonValue* value = description.find(key);
  if (value && !value->isObject()) throw ComposeError(utf8FromUtf16(key) + " must be an object");
  return value;
}

// Rejects a bad description before anything is composed: only the four known top-level members are
// allowed, Mobs must be an array, and Header and Identification must be objects. Header may not
// set Content, Dictionary or IdentificationList because header() writes each of these exactly once
// from other members.
void checkTopLevel(const JsonValue& description) {
  if (!description.isObject()) throw ComposeError("the description must be a JSON object");
  static const std::set<std::u16string> kKeys = {u"Mobs", u"DataDefinitions", u"Header", u"Identification"};
  for (const JsonMember& member : description.members())
    if (!kKeys.count(member.key))
      throw ComposeError("unknown member " + utf8FromUtf16(member.key) +
                         " (expected Mobs, DataDefinitions, Header, Identification)");
  const JsonValue* mobs = description.find(u"Mobs");
  if (!mobs || !mobs->isArray()) throw ComposeError("Mobs must be a list of mobs");
  const JsonValue* header = optionalObject(description, u"Header");
  if (header)
    for (const char16_t* owned : {u"Content", u"Dictionary", u"IdentificationList"})
      if (header->find(owned))
        throw ComposeError("Header." + utf8FromUtf16(owned) +
                           " is written from Mobs, DataDefinitions and Identification");
  optionalObject(description, u"Identification");
}

class FileComposer {
 public:
  // The description is held by reference, so it must outlive the composer. The three
  // weak-reference target paths are registered with paths_ before any composing takes place.
  explicit FileComposer(const JsonValue& description) : description_(description) {
    // The three paths every file lists, in the order editors list them.
    for (const char16_t* type :
         {u"ClassDefinitionWeakReference", u"TypeDefinitionWeakReference", u"DataDefinitionWeakReference"})
      paths_.tagOf(model_.targetPath(*model_.findTypeNamed(type)));
    // Declared entries are registered before any component resolves a data definition, so they
    // lead entries() and a component naming one gets its declared AUID.
    if (const JsonValue* list = description.find(u"DataDefinitions")) {
      if (!list->isArray()) throw ComposeError("DataDefinitions must be a list");
      for (const JsonValue& entry : list->items()) dataDefinitions_.declare(entry);
    }
  }

  // The order of these steps matters. Mobs are composed first so every data definition they
  // resolve reaches the Dictionary, and the Header follows both because it owns them. Mob
  // references are checked only once all objects are composed, and the meta-dictionary is built
  // last from the classes and types every step used.
  std::unique_ptr<OutObject> root() {
    const ClassDefinition& rootClass = model_.rootClass();
    auto content = contentStorage();
    auto dictionary = this->dictionary();
    auto header = this->header(std::move(content), std::move(dictionary));
    for (const Bytes& referenced : composer_.referencedMobs())
      if (!mobIds_.count(referenced)) throw ComposeError("a mob weak reference names a mob that is not in Mobs");
    auto metaDictionary = buildMetaDictionary(model_, paths_, composer_.usedClasses(), composer_.usedTypes());
    auto root = std::make_unique<OutObject>();
    root->classId = rootClass.id;
    // The Root object holds two properties: the meta-dictionary and the Header.
    root->properties.push_back(composer_.strongReference(rootClass, kRootMetaDictionaryPid, std::move(metaDictionary)));
    root->properties.push_back(composer_.strongReference(rootClass, kRootHeaderPid, std::move(header)));
    return root;
  }

  Bytes referencedProperties() const { return paths_.streamBytes(); }

 private:
  const ClassDefinition& cls(const char16_t* name) const { return *model_.findClassNamed(name); }

  // Composes the Mobs list into a ContentStorage and records each mob's MobID bytes, taking the
  // mobs from the new object's first property.
  std::unique_ptr<OutObject> contentStorage() {
    const ClassDefinition& storage = cls(u"ContentStorage");
    auto content = composer_.start(storage);
    composer_.add(*content, storage, u"Mobs", *description_.find(u"Mobs"), "");
    for (const auto& mob : content->properties.front().objects) mobIds_.insert(*mob->dataOf(kMobIdPid));
    return content;
  }

  std::unique_ptr<OutObject> dictionary() {
    const ClassDefinition& dictionaryClass = cls(u"Dictionary");
    JsonValue list = JsonValue::array();
    // An entry without its own Identification gets one from its AUID. A described entry's members
    // are then copied over, so a given Identification or Name is written as given. An added entry
    // gets only Identification and Name.
    for (const DataDefinitionEntry& entry : dataDefinitions_.entries()) {
      JsonValue definition = JsonValue::object();
      if (!entry.described || !entry.described->find(u"Identification"))
        definition.set(u"Identification", JsonValue(utf16FromUtf8(aafmodel::auidText(entry.id))));
      if (entry.described) {
        for (const JsonMember& member : entry.described->members()) definition.set(member.key, member.value);
      } else {
        definition.set(u"Name", JsonValue(entry.name));
      }
      list.push(std::move(definition));
    }
    auto dictionary = composer_.start(dictionaryClass);
    composer_.add(*dictionary, dictionaryClass, u"DataDefinitions", list, "");
    return dictionary;
  }

  std::unique_ptr<OutObject> header(std::unique_ptr<OutObject> content, std::unique_ptr<OutObject> dictionary) {
    const ClassDefinition& headerClass = cls(u"Header");
    JsonValue defaults = JsonValue::object();
    defaults.set(u"ByteOrder", JsonValue(kLittleEndianByteOrder));
    defaults.set(u"LastModified", str(kDefaultTime));
    JsonValue version = JsonValue::object();
    version.set(u"major", JsonValue(std::int64_t{1}));
    version.set(u"minor", JsonValue(std::int64_t{1}));
    defaults.set(u"Version", std::move(version));
    defaults.set(u"ObjectModelVersion", JsonValue(std::int64_t{1}));
    // Header members from the description override the defaults and follow them in their given
    // order.
    const JsonValue given = merged(std::move(defaults), description_.find(u"Header"));

    JsonValue identification = JsonValue::object();
    identification.set(u"CompanyName", str(u"Lumaset"));
    identification.set(u"ProductName", str(u"aafcompose"));
    identification.set(u"ProductVersionString", str(u"1.0"));
    identification.set(u"ProductID", str(u"3d1e0a4c-7b2f-4e0d-9c55-61a8e2f40b17"));
    // Date follows the merged LastModified, so a Header.LastModified also dates the Identification
    // unless Identification.Date overrides it.
    identification.set(u"Date", *given.find(u"LastModified"));
    identification.set(u"GenerationAUID", str(u"b6a1f7d2-0c3e-4a59-8f21-9d4e7c3b2a10"));
    JsonValue identificationList = JsonValue::array();
    // One Identification, whose given members override these defaults.
    identificationList.push(merged(std::move(identification), description_.find(u"Identification")));

    auto header = composer_.start(headerClass);
    const std::string where = "Header";
    // With no Header given, the property order is ByteOrder, LastModified, Content, Dictionary,
    // Version, IdentificationList, ObjectModelVersion, with extra Header members following.
    // LastModified and Version are always in the merged result, so each inserted property is added
    // exactly once.
    for (const JsonMember& member : given.members()) {
      composer_.add(*header, headerClass, member.key, member.value, where);
      if (member.key == u"LastModified") {
        header->properties.push_back(composer_.strongReference(headerClass, kHeaderContentPid, std::move(content)));
        header->properties.push_back(
            composer_.strongReference(headerClass, kHeaderDictionaryPid, std::move(dictionary)));
      }
      if (member.key == u"Version") {
        composer_.add(*header, headerClass, u"IdentificationList", identificationList, "Identification");
      }
    }
    composer_.finish(*header, headerClass, where);
    return header;
  }

  const JsonValue& description_;
  WriterModel model_;
  ReferencedPaths paths_;
  DataDefinitions dataDefinitions_;
  ObjectComposer composer_{model_, paths_, dataDefinitions_};
  std::set<Bytes> mobIds_;
};

}  // namespace

// All composing happens before the file is opened. Only a ComposeError from writing removes the
// partly written file before being rethrown; other exception types pass through.
void composeFile(const JsonValue& description, const std::string& path, const ComposeOptions& options) {
  checkTopLevel(description);
  FileComposer composer(description);
  const auto root = composer.root();
  try {
    writeCompoundFile(*root, composer.referencedProperties(), path, options.sectorSize);
  } catch (const ComposeError&) {
    std::remove(path.c_str());
    throw;
  }
}

}  // namespace aafwriter
