// Object references. A strong reference's object is walked one level deeper,
// or, inside an array of tagged values, handed to a tagged-value collector; a
// weak reference shows the name of the definition it refers to.
#include "AtOnceOutput.h"
#include "ExtractionState.h"
#include "ObjectWalk.h"
#include "PropertyAccess.h"
#include "RenderCategories.h"
#include "TaggedValues.h"
#include "ValuePrinters.h"

void renderStrongReference(const RenderCall& call) {
  auto reference = queryInterface<IAAFTypeDefObjectRef>(call.type, IID_IAAFTypeDefObjectRef);
  IAAFSmartPointer<IUnknown> referenced;
  throwIfFailed(reference->GetObject(call.value, IID_IAAFObject, &referenced));
  auto object = queryInterface<IAAFObject>(referenced, IID_IAAFObject);
  if (!InTaggedValueArray) {
    throwIfFailed(walkObject(object, call.dictionary, call.indent + 1, call.file));
  } else if (InNestedTaggedValues) {
    throwIfFailed(collectTaggedValue(object, call.dictionary, call.indent + 1, call.file));
  } else {
    throwIfFailed(collectNestedTaggedValues(object, call.dictionary, call.indent, call.file));
  }
}

void renderWeakReference(const RenderCall& call) {
  auto reference = queryInterface<IAAFTypeDefObjectRef>(call.type, IID_IAAFTypeDefObjectRef);
  IAAFSmartPointer<IUnknown> definition;
  if (reference->GetObject(call.value, IID_IAAFDefObject, &definition) >= 0 && definition) {
    auto defObject = queryInterface<IAAFDefObject>(definition, IID_IAAFDefObject);
    throwIfFailed(emitDefObjectName(defObject, call.file));
    return;
  }
  if (reference->GetObject(call.value, IID_IAAFMetaDefinition, &definition) >= 0 && definition) {
    auto metaDefinition = queryInterface<IAAFMetaDefinition>(definition, IID_IAAFMetaDefinition);
    throwIfFailed(emitMetaDefName(metaDefinition, call.file));
    return;
  }
  printAtOnce(call.file, "**need AUID here**\n");
}
