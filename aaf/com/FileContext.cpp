/*
 * Implements one open of a file. open builds the stored file and a meta-model over it. The
 * definition accessors hand out the shared definition objects with a reference added. Weak
 * references to class or type definitions of the meta-dictionary are resolved in the model by
 * AUID; any other is resolved by following strong references from the root to a set and matching
 * the key. The context deletes itself when its count, which starts at 1 for the opener, falls to
 * zero.
 */
#include "FileContext.h"

#include "AAFResult.h"
#include "DefinitionObjects.h"
#include "StoredForm.h"

namespace aafcom {

using aafstored::StoredObject;

namespace {

// Weak references into the meta-dictionary name class and type definitions.
constexpr aafUInt16 kPidClassDefinitions = 0x0003;
constexpr aafUInt16 kPidTypeDefinitions = 0x0004;

}  // namespace

// Each definition object is given this context, so its reference counting lands here.
FileContext::FileContext() : definitions_(std::make_unique<DefinitionObjects>(*this)) {}

FileContext::~FileContext() = default;

// Every holder releases exactly once; the last release destroys the stored file, the model and all
// definition objects together.
void FileContext::release() {
  if (--refs_ == 0) delete this;
}

HRESULT FileContext::open(const std::string& path, FileContext** out) {
  if (!out) return AAFRESULT_NULL_PARAM;
  std::shared_ptr<aafstored::StoredFile> file;
  HRESULT hr = aafstored::StoredFile::open(path, file);
  if (AAFRESULT_FAILED(hr)) return hr;
  // The context is created only after the stored file has opened, so a failed open leaves nothing
  // to release.
  auto* context = new FileContext();
  // The model must be built before the next line moves file out of the local pointer.
  context->model_ = aafmodel::MetaModel::over(file->model());
  context->file_ = std::move(file);
  *out = context;
  return AAFRESULT_SUCCESS;
}

IAAFTypeDef* FileContext::typeDef(const aafmodel::TypeDefinition& type) {
  // Adding a reference to a definition object raises the context's count, not a count of the
  // object's own.
  auto* def = dynamic_cast<IAAFTypeDef*>(&definitions_->type(type));
  def->AddRef();
  return def;
}

IAAFClassDef* FileContext::classDef(const aafmodel::ClassDefinition& cls) {
  IAAFClassDef* def = &definitions_->cls(cls);
  def->AddRef();
  return def;
}

IAAFPropertyDef* FileContext::propertyDef(const aafmodel::PropertyDefinition& prop) {
  IAAFPropertyDef* def = &definitions_->property(prop);
  def->AddRef();
  return def;
}

IAAFTypeDef* FileContext::newTypeDef(eAAFTypeCategory_t category) {
  auto* def = dynamic_cast<IAAFTypeDef*>(&definitions_->created(category));
  def->AddRef();
  return def;
}

HRESULT FileContext::registerTypeDef(IAAFTypeDef* typeDef) { return definitions_->registerCreated(typeDef); }

HRESULT FileContext::findSetElement(const aafstored::WeakReference& ref, const std::vector<aafUInt16>& path,
                                    const aafcfb::Storage*& element) {
  std::shared_ptr<const StoredObject> current = file_->root();
  // Follows every tag but the last as a strong reference, loading each child in turn. For a path
  // {a, b, c}, it follows a, then b, and then searches set c of the object reached for the key.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const aafstored::StoredProperty* prop = current->find(path[i]);
    const aafcfb::Storage* child = nullptr;
    if (!prop || AAFRESULT_FAILED(current->strongChild(*prop, child))) return AAFRESULT_OBJECT_NOT_FOUND;
    HRESULT hr = object(*child, current);
    if (AAFRESULT_FAILED(hr)) return hr;
  }
  // The path is not empty here, because resolveWeakReference refuses an empty one first.
  return file_->setElement(*current, path.back(), ref.key, ref.keySize, element);
}

HRESULT FileContext::resolveWeakReference(const aafstored::WeakReference& ref, IUnknown** out) {
  if (!out) return AAFRESULT_NULL_PARAM;
  const std::vector<aafUInt16>* path = file_->referencedProperties().path(ref.tag);
  if (!path || path->empty()) return AAFRESULT_OBJECT_NOT_FOUND;

  // A two-tag path into the meta-dictionary with a 16-byte key names a class or type by AUID. The
  // model answers it, so registered and built-in definitions are found as well. Other properties
  // under that path fall through to the set search.
  if (path->size() == 2 && (*path)[0] == aafstored::kPidRootMetaDictionary && ref.keySize == 16) {
    const aafUID_t id = aafmodel::auidFromBytes(ref.key);
    if ((*path)[1] == kPidClassDefinitions) {
      const aafmodel::ClassDefinition* cls = model_->findClass(id);
      if (!cls) return AAFRESULT_OBJECT_NOT_FOUND;
      *out = classDef(*cls);
      return AAFRESULT_SUCCESS;
    }
    if ((*path)[1] == kPidTypeDefinitions) {
      const aafmodel::TypeDefinition* type = model_->findType(id);
      if (!type) return AAFRESULT_OBJECT_NOT_FOUND;
      *out = typeDef(*type);
      return AAFRESULT_SUCCESS;
    }
  }

  const aafcfb::Storage* element = nullptr;
  HRESULT hr = findSetElement(ref, *path, element);
  std::shared_ptr<const StoredObject> target;
  if (AAFRESULT_SUCCEEDED(hr)) hr = object(*element, target);
  // The first failing step's HRESULT is returned as it is, and *out is left unwritten.
  if (AAFRESULT_FAILED(hr)) return hr;
  IAAFObject* wrapped = nullptr;
  hr = wrapObject(*this, std::move(target), &wrapped);
  if (AAFRESULT_SUCCEEDED(hr)) *out = wrapped;
  return hr;
}

}  // namespace aafcom
