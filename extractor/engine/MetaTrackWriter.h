// The META_Track elements of one composition.
#pragma once

#include <cstdio>

#include "AAF.h"
#include "AAFSmartPointer.h"

// Picks the metadata slots of a composition's "Slots" array, sorts the
// timeline slots by track number, applies the track-name filter, logs the
// type-filter report and writes one META_Track per remaining timeline slot,
// with at most one event slot. Returns 0 or the failure status caught inside.
HRESULT writeMetaTracks(IAAFSmartPointer<IAAFPropertyValue> slots, IAAFDictionary* dictionary, aafUInt32 count,
                        int indent, FILE* file);
