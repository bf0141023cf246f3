// Values that wrap another value: renames (their base value), indirect values
// (their actual value) and opaque values (their actual value, once a type is
// registered for a key the dictionary does not know); and streams, listed by
// the stream printer.
#include "AAFUIDs.h"
#include "AtOnceOutput.h"
#include "ExtractionState.h"
#include "PropertyAccess.h"
#include "RenderCategories.h"
#include "ValuePrinters.h"
#include "WideLiteral.h"

namespace {

constexpr WideLiteral kOpaqueDataName(u"Opaque Data");

// Makes an opaque key readable: a rename of UInt8Array named "Opaque Data",
// registered under the key in the in-memory dictionary of the open file.
void registerOpaqueKey(IAAFDictionary* dictionary, const aafUID_t& key) {
  IAAFSmartPointer<IAAFTypeDef> bytesType;
  throwIfFailed(dictionary->LookupTypeDef(kAAFTypeID_UInt8Array, &bytesType));
  IAAFSmartPointer<IUnknown> created;
  throwIfFailed(dictionary->CreateMetaInstance(kAAFClassID_TypeDefRename, IID_IAAFTypeDefRename, &created));
  auto rename = queryInterface<IAAFTypeDefRename>(created, IID_IAAFTypeDefRename);
  throwIfFailed(rename->Initialize(key, bytesType, kOpaqueDataName.units));
  auto renameType = queryInterface<IAAFTypeDef>(rename, IID_IAAFTypeDef);
  throwIfFailed(dictionary->RegisterOpaqueTypeDef(renameType));
}

bool dictionaryKnows(IAAFDictionary* dictionary, const aafUID_t& typeId) {
  IAAFSmartPointer<IAAFTypeDef> type;
  return dictionary->LookupTypeDef(typeId, &type) >= 0;
}

}  // namespace

void renderRename(const RenderCall& call) {
  auto rename = queryInterface<IAAFTypeDefRename>(call.type, IID_IAAFTypeDefRename);
  IAAFSmartPointer<IAAFPropertyValue> base;
  throwIfFailed(rename->GetBaseValue(call.value, &base));
  renderInnerValue(call, base, call.indent + 1);
}

void renderIndirect(const RenderCall& call) {
  auto indirect = queryInterface<IAAFTypeDefIndirect>(call.type, IID_IAAFTypeDefIndirect);
  IAAFSmartPointer<IAAFPropertyValue> actual;
  throwIfFailed(indirect->GetActualValue(call.value, &actual));
  renderInnerValue(call, actual, call.indent + 1);
}

void renderOpaque(const RenderCall& call) {
  auto opaque = queryInterface<IAAFTypeDefOpaque>(call.type, IID_IAAFTypeDefOpaque);
  aafUID_t key = {};
  throwIfFailed(opaque->GetActualTypeID(call.value, &key));
  printAtOnce(call.file, "Opaque Key = ");
  if (!InCollectingPass) emitAuid(key, call.file);
  if (!dictionaryKnows(call.dictionary, key)) registerOpaqueKey(call.dictionary, key);

  auto indirect = queryInterface<IAAFTypeDefIndirect>(call.type, IID_IAAFTypeDefIndirect);
  IAAFSmartPointer<IAAFPropertyValue> actual;
  throwIfFailed(indirect->GetActualValue(call.value, &actual));
  printAtOnce(call.file, "\n");
  indentAtOnce(call.indent, call.file);
  printAtOnce(call.file, "Opaque data: ");
  renderInnerValue(call, actual, call.indent + 1);
}

void renderStream(const RenderCall& call) {
  if (InCollectingPass) return;
  throwIfFailed(emitStreamBytes(call.type, call.value, call.file));
}
