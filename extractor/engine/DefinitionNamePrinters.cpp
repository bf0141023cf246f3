// The names of definitions, handed to the mode rule of emitText: they always
// reach ValueBuffer and, in the modes that write, the document.
#include "PropertyAccess.h"
#include "PropertyRenderer.h"
#include "ValuePrinters.h"

HRESULT emitMetaDefName(IAAFMetaDefinition* metaDefinition, FILE* file) {
  WideText name = readDefinitionName(metaDefinition);
  return emitText(name.c_str(), file);
}

HRESULT emitDefObjectName(IAAFDefObject* defObject, FILE* file) {
  WideText name = readDefinitionName(defObject);
  return emitText(name.c_str(), file);
}

HRESULT emitReferencedDefName(IUnknown* object, FILE* file) {
  auto metaDefinition = queryInterface<IAAFMetaDefinition>(object, IID_IAAFMetaDefinition);
  return emitMetaDefName(metaDefinition.get(), file);
}
