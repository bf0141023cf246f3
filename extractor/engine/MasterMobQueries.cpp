#include "MasterMobQueries.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "AAF.h"
#include "AAFSmartPointer.h"
#include "DocumentOutput.h"
#include "ExtractionState.h"
#include "PropertyAccess.h"
#include "PropertyRenderer.h"
#include "Status.h"
#include "TavroAppLog.h"
#include "TextUtils.h"
#include "WideLiteral.h"

namespace {

constexpr char kMakeMobIdList[] = "MakeMobIDList";
constexpr char kDumpMasterMobAttributes[] = "DumpMasterMobAttributes";
constexpr char kDumpUserComments[] = "DumpUserComments";
constexpr char kMasterMobClass[] = "MasterMob";

constexpr WideLiteral kOpenErrorFormat(u"An Error Occured while opening the AAF file %s for read...");
constexpr WideLiteral kNotAafFileFormat(u"File %s is not an AAF file");
constexpr WideLiteral kNotFoundFormat(u"File %s not found");
constexpr WideLiteral kOtherErrorFormat(u"Other error opening file %s");
constexpr WideLiteral kReturningStatusFormat(u"Returning status 0x%lx ");

void logReopenFailure(const unsigned short* path, HRESULT status) {
  // The status as its 32 bits, as the log has always shown it.
  const unsigned long statusBits = static_cast<aafUInt32>(status);
  gAppLog.logMessageW("log", kOpenErrorFormat.units, path);
  if (status == AAFRESULT_NOT_AAF_FILE) {
    gAppLog.logMessageW("verbose", kNotAafFileFormat.units, path);
    gAppLog.logMessageW("log", kReturningStatusFormat.units, statusBits);
  } else if (status == AAFRESULT_FILE_NOT_FOUND) {
    gAppLog.logMessageW("verbose", kNotFoundFormat.units, path);
  } else {
    gAppLog.logMessageW("verbose", kOtherErrorFormat.units, path);
    gAppLog.logMessageW("log", kReturningStatusFormat.units, statusBits);
  }
}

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
enum class Command { MakeMobIdList, DumpMasterMobAttributes, DumpUserComments, None };

Command commandOf(const char* keyword) {
  if (std::strcmp(keyword, kMakeMobIdList) == 0) return Command::MakeMobIdList;
  if (std::strcmp(keyword, kDumpMasterMobAttributes) == 0) return Command::DumpMasterMobAttributes;
  if (std::strcmp(keyword, kDumpUserComments) == 0) return Command::DumpUserComments;
  return Command::None;
}

// What one command does with one property of the master mob that is
// number masterMobNumber in the enumeration.
void actOnMasterMobProperty(IAAFProperty* property, const std::string& name, IAAFDictionary* dictionary, int32_t index,
                            int32_t masterMobNumber, Command command, int32_t indent, FILE* file) {
  const bool chosen = masterMobNumber == index;
  if (command == Command::MakeMobIdList) {
    if (name != "MobID") return;
    // A master mob's MobID in mob mode leaves its text form in ValueBuffer.
    renderProperty(property, dictionary, indent + 1, file);
    MasterMobIdList.push_back(ansiFromWide(ValueBuffer.text()));
  } else if (command == Command::DumpMasterMobAttributes && chosen) {
    if (name == "UserComments") renderUserComments(property, dictionary, indent, file);
    if (name == "MobAttributeList") renderMobAttributeList(property, dictionary, indent, file);
  } else if (command == Command::DumpUserComments && chosen) {
    if (name == "UserComments") renderUserComments(property, dictionary, indent, file);
  }
}

// Tells master mobs by the name of their class. An open gives one class
// definition object for each class, so each name is read once a query,
// not once for every mob.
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

void runOverMobs(IAAFFile* aafFile, int32_t index, const char* keyword, int32_t indent, FILE* file) {
  IAAFSmartPointer<IAAFHeader> header;
  throwIfFailed(aafFile->GetHeader(&header));
  IAAFSmartPointer<IAAFDictionary> dictionary;
  throwIfFailed(header->GetDictionary(&dictionary));
  aafSearchCrit_t everyMob{};
  everyMob.searchTag = kAAFNoSearch;
  IAAFSmartPointer<IEnumAAFMobs> mobs;
  throwIfFailed(header->GetMobs(&everyMob, &mobs));

  // The MobID list, which every walk makes before any other command, reads
  // the properties of every master mob; the other commands act on the chosen
  // master mob only and read no other's. (GetProperties fails only where
  // the class test has failed already.)
  const Command command = commandOf(keyword);
  const bool readsEveryMasterMob = command == Command::MakeMobIdList;
  MasterMobTest masterMobTest;
  int32_t masterMobNumber = 0;
  IAAFSmartPointer<IAAFMob> mob;
  while (AAFRESULT_SUCCEEDED(mobs->NextOne(&mob))) {
    WalkMode = kWalkMob;
    auto object = queryInterface<IAAFObject>(mob, IID_IAAFObject);
    if (!masterMobTest.isMasterMob(object)) continue;
    ++masterMobNumber;
    CurrentMobClass = kMasterMobClass;
    if (!readsEveryMasterMob && masterMobNumber != index) continue;
    forEachPropertyOf(object.get(), [&](IAAFProperty* property, const std::string& name) {
      actOnMasterMobProperty(property, name, dictionary, index, masterMobNumber, command, indent, file);
      return true;
    });
  }
}

}  // namespace

HRESULT runMasterMobCommand(int32_t index, const char* keyword, int32_t indent, FILE* file) {
  const unsigned short noPath[] = {0};
  const unsigned short* path = SavedAafPath ? SavedAafPath->c_str() : noPath;
  IAAFSmartPointer<IAAFFile> aafFile;
  HRESULT status = AAFFileOpenExistingRead(path, 0, &aafFile);
  if (AAFRESULT_FAILED(status)) {
    logReopenFailure(path, status);
    return 0;
  }
  try {
    runOverMobs(aafFile, index, keyword, indent, file);
    aafFile->Close();
    return 0;
  } catch (HRESULT failure) {
    aafFile->Close();
    return failure;
  }
}
