#include "MasterMobQueries.h"

#include <cstring>
#include <utility>

#include "AAFSmartPointer.h"
#include "DocumentOutput.h"
#include "ExtractionState.h"
#include "PropertyAccess.h"
#include "PropertyRenderer.h"
#include "Status.h"
#include "TextUtils.h"

namespace {

constexpr char kDumpMasterMobAttributes[] = "DumpMasterMobAttributes";
constexpr char kDumpUserComments[] = "DumpUserComments";
constexpr char kMasterMobClass[] = "MasterMob";

// Renders a master mob's "UserComments": every tagged value of it is kept
// as a custom attribute.
void renderUserComments(IAAFProperty* property, IAAFDictionary* dictionary, int indent, FILE* file) {
  IAAFSmartPointer<IAAFPropertyValue> value = propertyValueOf(property);
  UserCommentsSeen = true;
  HRESULT status = emitPropertyValue(value, dictionary, true, indent, file);
  UserCommentsSeen = false;
  throwIfFailed(status);
}

void renderMobAttributeList(IAAFProperty* property, IAAFDictionary* dictionary, int indent, FILE* file) {
  AttributeListSeen = true;
  if (!FilterCollecting) {
    writeIndent(indent, file);
    printWide(file, "%s",
              "<!-- This Enhancement clip does not have any attributes. Extracting the Attributes of the MasterMob "
              "that references this Enhancement clip-->\n");
  }
  renderProperty(property, dictionary, indent, file);
}

// The commands a keyword names; any other keyword acts on no property.
enum class Command { DumpMasterMobAttributes, DumpUserComments, None };

Command commandOf(const char* keyword) {
  if (std::strcmp(keyword, kDumpMasterMobAttributes) == 0) return Command::DumpMasterMobAttributes;
  if (std::strcmp(keyword, kDumpUserComments) == 0) return Command::DumpUserComments;
  return Command::None;
}

// What one command does with one property of the chosen master mob.
void actOnMasterMobProperty(IAAFProperty* property, const std::string& name, IAAFDictionary* dictionary,
                            Command command, int32_t indent, FILE* file) {
  if (command == Command::None) return;
  if (name == "UserComments") renderUserComments(property, dictionary, indent, file);
  if (name == "MobAttributeList" && command == Command::DumpMasterMobAttributes) {
    renderMobAttributeList(property, dictionary, indent, file);
  }
}

// Tells master mobs by the name of their class. An open gives one class
// definition object for each class, so each name is read once, not once
// for every mob.
class MasterMobTest {
 public:
  bool isMasterMob(IAAFObject* object) {
    IAAFSmartPointer<IAAFClassDef> definition;
    throwIfFailed(object->GetDefinition(&definition));
    for (const auto& [known, isMaster] : classes_) {
      if (known.get() == definition.get()) return isMaster;
    }
    const bool isMaster = ansiFromWide(readDefinitionName(definition.get()).c_str()) == kMasterMobClass;
    classes_.emplace_back(definition, isMaster);
    return isMaster;
  }

 private:
  std::vector<std::pair<IAAFSmartPointer<IAAFClassDef>, bool>> classes_;
};

// A master mob's MobID in mob mode leaves its text form in ValueBuffer; the
// text joins MasterMobIdList and the index of its positions.
void listMobId(IAAFProperty* property, IAAFDictionary* dictionary, int32_t indent, FILE* file) {
  renderProperty(property, dictionary, indent + 1, file);
  MasterMobIdList.push_back(ansiFromWide(ValueBuffer.text()));
  ListedMasterMobs.positionsByIdText[MasterMobIdList.back()].push_back(static_cast<int32_t>(MasterMobIdList.size()));
}

void listMobs(IAAFHeader* header, IAAFDictionary* dictionary, int32_t indent, FILE* file) {
  MasterMobCatalog& catalog = ListedMasterMobs;
  catalog = MasterMobCatalog();
  catalog.dictionary = queryInterface<IAAFDictionary>(dictionary, IID_IAAFDictionary);
  MasterMobTest masterMobTest;
  forEachMob(header, [&](IAAFMob* mob) {
    WalkMode = kWalkMob;
    auto object = queryInterface<IAAFObject>(mob, IID_IAAFObject);
    catalog.hasMobs = true;
    catalog.endsWithMasterMob = masterMobTest.isMasterMob(object);
    if (!catalog.endsWithMasterMob) return;
    CurrentMobClass = kMasterMobClass;
    catalog.mobs.push_back(object);
    forEachPropertyOf(object.get(), [&](IAAFProperty* property, const std::string& name) {
      if (name == "MobID") listMobId(property, dictionary, indent, file);
      return true;
    });
  });
}

// Acts on the chosen master mob's properties in their order. Every mob
// after it in the enumeration would set the mob mode again; so would any
// mob when none is chosen.
void runOnListedMasterMob(int32_t index, Command command, int32_t indent, FILE* file) {
  const MasterMobCatalog& catalog = ListedMasterMobs;
  const auto count = static_cast<int32_t>(catalog.mobs.size());
  if (count > 0) CurrentMobClass = kMasterMobClass;
  const bool chosen = index >= 1 && index <= count;
  if (chosen) {
    WalkMode = kWalkMob;
    forEachPropertyOf(catalog.mobs[index - 1].get(), [&](IAAFProperty* property, const std::string& name) {
      actOnMasterMobProperty(property, name, catalog.dictionary, command, indent, file);
      return true;
    });
  }
  const bool mobFollows = chosen ? index < count || !catalog.endsWithMasterMob : catalog.hasMobs;
  if (mobFollows) WalkMode = kWalkMob;
}

}  // namespace

HRESULT listMasterMobs(IAAFHeader* header, IAAFDictionary* dictionary, int32_t indent, FILE* file) {
  try {
    listMobs(header, dictionary, indent, file);
    return 0;
  } catch (HRESULT failure) {
    return failure;
  }
}

const std::vector<int32_t>& masterMobPositionsOf(const std::string& idText) {
  static const std::vector<int32_t> none;
  const auto found = ListedMasterMobs.positionsByIdText.find(idText);
  return found == ListedMasterMobs.positionsByIdText.end() ? none : found->second;
}

HRESULT runMasterMobCommand(int32_t index, const char* keyword, int32_t indent, FILE* file) {
  try {
    runOnListedMasterMob(index, commandOf(keyword), indent, file);
    return 0;
  } catch (HRESULT failure) {
    return failure;
  }
}
