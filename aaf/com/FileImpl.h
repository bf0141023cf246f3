// Opening a file read-only: the entry point of the AAF COM API library.
#pragma once

#include "AAF.h"

namespace aafcom {

HRESULT openExistingRead(aafCharacter_constptr pFileName, aafUInt32 modeFlags, IAAFFile** ppFile);

}  // namespace aafcom
