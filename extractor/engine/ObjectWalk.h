// The walk of the AAF object graph.
#pragma once

#include <cstdio>

#include "AAF.h"
#include "AAFSmartPointer.h"

// Visits every mob of the file and walks the selected composition mobs.
// Returns 0 or the failure status caught inside.
HRESULT walkMobs(IAAFSmartPointer<IAAFHeader> header, IAAFDictionary* dictionary, FILE* file);

// Visits one object: sets WalkMode from its class and acts on the properties
// that matter in that mode, rendering them (and so walking the objects they
// refer to one level deeper). indent is the level of the object's own
// elements. Returns 0 or the failure status caught inside (WalkMode is then
// idle).
HRESULT walkObject(IAAFSmartPointer<IAAFObject> object, IAAFDictionary* dictionary, int indent, FILE* file);
