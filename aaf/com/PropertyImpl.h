// The properties of an object, presented in ascending local pid.
#pragma once

#include "ComBase.h"
#include "FileContext.h"

namespace aafcom {

HRESULT makePropertyEnumerator(FileContext& context, std::shared_ptr<const aafstored::StoredObject> object,
                               const aafmodel::ClassDefinition& cls, IEnumAAFProperties** out);

}  // namespace aafcom
