// The enhancement filter: whether a source clip, comment marker or
// descriptive marker is selected by the extraction's settings (extract all,
// enhancement type and sub-type). It collects the object's attributes
// silently, consulting the clip's master mob when the clip has no core
// attribute of its own, and writes nothing. Failures are thrown.
#pragma once

#include <cstdio>

#include "AAF.h"
#include "AAFSmartPointer.h"

bool enhancementMatchesFilter(IAAFSmartPointer<IAAFObject> object, IAAFDictionary* dictionary, int indent, FILE* file,
                              bool ignoreCase);

// Whether a component of the sequence of the slot that slotValue refers to
// passes the filter; stops at the first that does.
bool trackHasMatchingClips(IAAFSmartPointer<IAAFPropertyValue> slotValue, IAAFDictionary* dictionary, int indent,
                           FILE* file);
