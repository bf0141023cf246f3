// The status convention of the extraction: a failed status (negative) is
// thrown as the 32-bit status value itself and caught at the top of a walk
// step or of the extraction.
#pragma once

#include "AAFResult.h"

// Throws status when it is negative; returns it otherwise.
HRESULT throwIfFailed(HRESULT status);

// Throws status when condition is false. Allocation checks pass
// AAFRESULT_NOMEMORY (0x8012015E).
void throwUnless(bool condition, HRESULT status);
