// Everything one open AAF file shares: the compound file, the meta-model,
// the referenced-properties table, loaded objects, and the COM objects of
// the definitions. Reference counted; every COM object of the file holds a
// reference, so the context lives as long as anything of the file is used.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AAF.h"
#include "CompoundFile.h"
#include "MetaModel.h"
#include "ReferencedProperties.h"
#include "StoredObject.h"

namespace aafcom {

class DefinitionObjects;

class FileContext {
 public:
  // Opens the file and reads its root, header and meta-dictionary.
  static HRESULT open(const std::string& path, FileContext** out);

  void addRef() { ++refs_; }
  void release();

  aafmodel::MetaModel& model() { return *model_; }
  const aafstored::StoredObject& rootObject() const { return *root_; }
  std::shared_ptr<const aafstored::StoredObject> headerObject() const { return header_; }

  // The stored object of a storage, loaded once.
  HRESULT object(const aafcfb::Storage& storage, std::shared_ptr<const aafstored::StoredObject>& out);

  // The COM objects of definitions (owned by the context; their reference
  // counts are the context's). The pointer returned carries a reference.
  IAAFTypeDef* typeDef(const aafmodel::TypeDefinition& type);
  IAAFClassDef* classDef(const aafmodel::ClassDefinition& cls);
  IAAFPropertyDef* propertyDef(const aafmodel::PropertyDefinition& prop);
  // A type definition made by the caller (IAAFDictionary::CreateMetaInstance).
  IAAFTypeDef* newTypeDef(eAAFTypeCategory_t category);
  // Adds a type made by newTypeDef to the model, so lookups find it.
  HRESULT registerTypeDef(IAAFTypeDef* typeDef);

  // The object a weak reference names, as IUnknown: definition objects of
  // the meta-dictionary are the definitions of the model (resolved by AUID,
  // also against the built-in ones); any other target is the element of the
  // set the reference's path leads to whose key matches.
  HRESULT resolveWeakReference(const aafstored::WeakReference& ref, IUnknown** out);

 private:
  FileContext();
  ~FileContext();
  HRESULT load(const std::string& path);
  HRESULT findSetElement(const aafstored::WeakReference& ref, const std::vector<aafUInt16>& path,
                         const aafcfb::Storage*& element);

  std::atomic<ULONG> refs_{1};
  std::unique_ptr<aafcfb::CompoundFile> file_;
  std::unique_ptr<aafmodel::MetaModel> model_;
  aafstored::ReferencedProperties referencedProperties_;
  std::shared_ptr<const aafstored::StoredObject> root_;
  std::shared_ptr<const aafstored::StoredObject> header_;
  std::unordered_map<const aafcfb::Storage*, std::shared_ptr<const aafstored::StoredObject>> objects_;
  // Key bytes -> element storage, per set (owner storage and pid).
  std::map<std::pair<const aafcfb::Storage*, aafUInt16>, std::map<std::string, const aafcfb::Storage*>> setKeys_;
  std::unique_ptr<DefinitionObjects> definitions_;
};

// Wraps a stored object in its COM object (IAAFObject and, by class,
// IAAFMob, IAAFDefObject or IAAFHeader).
HRESULT wrapObject(FileContext& context, std::shared_ptr<const aafstored::StoredObject> object, IAAFObject** out);

}  // namespace aafcom
