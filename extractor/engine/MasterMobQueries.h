// Queries on the master mobs of the extraction's open file. The mobs are
// enumerated once, by listMasterMobs; every later query acts on the master
// mob it names directly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "AAF.h"

// Enumerates every mob of the file: appends the text form of every master
// mob's MobID to MasterMobIdList and keeps in ListedMasterMobs what the
// queries read later. Runs once per extraction, after resetExtractionState.
// Returns 0, or the failure status of an AAF call or rendering (a mob
// enumeration that fails before its end included).
HRESULT listMasterMobs(IAAFHeader* header, IAAFDictionary* dictionary, int32_t indent, FILE* file);

// The 1-based positions in MasterMobIdList of the texts equal to idText,
// ascending; empty when there is none.
const std::vector<int32_t>& masterMobPositionsOf(const std::string& idText);

// keyword "DumpMasterMobAttributes": has the master mob number index (from
// 1, in enumeration order) render its "UserComments" and "MobAttributeList".
// "DumpUserComments": its "UserComments" only. Leaves WalkMode and
// CurrentMobClass as an enumeration of every mob acting on that one would.
// Returns 0, or the failure status of an AAF call or rendering.
HRESULT runMasterMobCommand(int32_t index, const char* keyword, int32_t indent, FILE* file);
