// A stand-in for an AAF object, or for a file's header, that presents only
// the chosen properties of a real one, in the order chosen. The reader
// presents every object's properties in ascending property id; these orders
// and omissions are what no file read through it can show.
#pragma once

#include <string>
#include <vector>

#include "AAF.h"
#include "AAFSmartPointer.h"

// The properties of real named by names, in that order; a name the object
// lacks is left out. The class definition is the real object's.
IAAFSmartPointer<IAAFObject> withChosenProperties(IAAFObject* real, const std::vector<std::string>& names);

// The same for a header; its dictionary and mobs are the real header's.
IAAFSmartPointer<IAAFHeader> headerWithChosenProperties(IAAFHeader* real, const std::vector<std::string>& names);
