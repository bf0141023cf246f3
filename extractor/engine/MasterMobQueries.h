// Queries on the master mobs of the file, each through a second read-only
// open of SavedAafPath.
#pragma once

#include <cstdint>
#include <cstdio>

#include "AAFResult.h"

// keyword "MakeMobIDList": appends the text form of every master mob's MobID
// to MasterMobIdList. "DumpMasterMobAttributes": has the master mob number
// index (from 1, in enumeration order) render its "UserComments" and
// "MobAttributeList". "DumpUserComments": its "UserComments" only.
// Returns 0 when the query ran to its end or the re-open failed (logged);
// the failure status of an AAF call or rendering after the re-open.
HRESULT runMasterMobCommand(int32_t index, const char* keyword, int32_t indent, FILE* file);
