// Everything one open of an AAF file shares: the stored file, the meta-model
// (the file's, with what this open registers), and the COM objects of the
// definitions. Reference counted; every COM object of the file holds a
// reference, so the context lives as long as anything of the file is used.
// An open file and its objects belong to one thread at a time: the counts
// are plain counters (a locked count on every AddRef and Release was the
// largest cost of enumerating the mobs of a large file again and again).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AAF.h"
#include "MetaModel.h"
#include "ReferencedProperties.h"
#include "StoredFile.h"
#include "StoredObject.h"

namespace aafcom {

class DefinitionObjects;

class FileContext {
 public:
  // Opens the file and reads its root, header and meta-dictionary.
  static HRESULT open(const std::string& path, FileContext** out);

  void addRef() { ++refs_; }
  void release();

  // The file's meta-model, with what this open has registered in it.
  aafmodel::MetaModel& model() { return *model_; }
  std::shared_ptr<const aafstored::StoredObject> headerObject() const { return file_->header(); }

  // The stored object of a storage, loaded once.
  HRESULT object(const aafcfb::Storage& storage, std::shared_ptr<const aafstored::StoredObject>& out) {
    return file_->object(storage, out);
  }
  // The stored objects of the elements of a collection, kept with it.
  aafstored::ElementObjects& elementObjects(const aafstored::StorageList& elements) {
    return file_->elementObjects(elements);
  }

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
  HRESULT findSetElement(const aafstored::WeakReference& ref, const std::vector<aafUInt16>& path,
                         const aafcfb::Storage*& element);

  ULONG refs_ = 1;
  std::shared_ptr<aafstored::StoredFile> file_;
  std::unique_ptr<aafmodel::MetaModel> model_;
  std::unique_ptr<DefinitionObjects> definitions_;
};

// Wraps a stored object in its COM object (IAAFObject and, by class,
// IAAFMob, IAAFDefObject or IAAFHeader).
HRESULT wrapObject(FileContext& context, std::shared_ptr<const aafstored::StoredObject> object, IAAFObject** out);

}  // namespace aafcom
