// The master mobs of the extraction's open file, listed once with the MobID
// list: what a master-mob query needs to act on one of them, and to leave
// the state the enumeration of every mob leaves, without enumerating the
// mobs again.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "AAF.h"
#include "AAFSmartPointer.h"

struct MasterMobCatalog {
  // The dictionary of the open file the mobs belong to.
  IAAFSmartPointer<IAAFDictionary> dictionary;
  // Every master mob in enumeration order: master mob number n is mobs[n - 1].
  std::vector<IAAFSmartPointer<IAAFObject>> mobs;
  // The 1-based positions of each text of MasterMobIdList, ascending.
  std::unordered_map<std::string, std::vector<int32_t>> positionsByIdText;
  // The file has a mob; its last mob is its last master mob.
  bool hasMobs = false;
  bool endsWithMasterMob = false;
};
