// The first two passes of an extraction: the AAFHeader element, and the
// collecting pass followed by the editrate and starttime elements.
#pragma once

#include <cstdio>

#include "AAF.h"
#include "AAFSmartPointer.h"

// Writes the AAFHeader element at level. Returns 0 or the failure status
// caught inside.
HRESULT writeHeaderSummary(IAAFSmartPointer<IAAFHeader> header, IAAFDictionary* dictionary, int level, FILE* file);

// Runs the collecting pass over every mob, then writes editrate and
// starttime at level. Returns 0 or the failure status caught inside.
HRESULT writeEditRateAndStartTime(IAAFSmartPointer<IAAFHeader> header, IAAFDictionary* dictionary, int level,
                                  FILE* file);
