// Reads a file's meta-dictionary (its class and type definitions) into the
// meta-model, on top of the built-in definitions.
#pragma once

#include "MetaModel.h"
#include "StoredObject.h"

namespace aafstored {

// metaDictionary: the stored MetaDictionary object. Fails with the status of
// the first definition that cannot be read.
HRESULT readMetaDictionary(const StoredObject& metaDictionary, aafmodel::MetaModel& model);

}  // namespace aafstored
