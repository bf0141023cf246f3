#include "FileContext.h"

#include <cstring>

#include "AAFResult.h"
#include "DefinitionObjects.h"
#include "MetaDictionaryReader.h"
#include "StoredForm.h"

namespace aafcom {

using aafstored::StoredObject;

namespace {

// Weak references into the meta-dictionary name class and type definitions.
constexpr aafUInt16 kPidClassDefinitions = 0x0003;
constexpr aafUInt16 kPidTypeDefinitions = 0x0004;

HRESULT loadChild(FileContext& context, const StoredObject& parent, aafUInt16 pid,
                  std::shared_ptr<const StoredObject>& child) {
  const aafstored::StoredProperty* prop = parent.find(pid);
  if (!prop) return AAFRESULT_BADHEAD;
  const aafcfb::Storage* storage = nullptr;
  if (AAFRESULT_FAILED(parent.strongChild(*prop, storage))) return AAFRESULT_BADHEAD;
  return AAFRESULT_FAILED(context.object(*storage, child)) ? AAFRESULT_BADHEAD : AAFRESULT_SUCCESS;
}

}  // namespace

FileContext::FileContext() : definitions_(std::make_unique<DefinitionObjects>(*this)) {}

FileContext::~FileContext() = default;

void FileContext::release() {
  if (--refs_ == 0) delete this;
}

HRESULT FileContext::open(const std::string& path, FileContext** out) {
  if (!out) return AAFRESULT_NULL_PARAM;
  auto* context = new FileContext();
  HRESULT hr = context->load(path);
  if (AAFRESULT_FAILED(hr)) {
    context->release();
    return hr;
  }
  *out = context;
  return AAFRESULT_SUCCESS;
}

HRESULT FileContext::load(const std::string& path) {
  HRESULT hr = aafcfb::openCompoundFile(path, file_);
  if (AAFRESULT_FAILED(hr)) return hr;
  const aafcfb::Storage& rootStorage = file_->root();
  if (AAFRESULT_FAILED(object(rootStorage, root_))) return AAFRESULT_BADHEAD;

  std::vector<aafUInt8> table;
  if (AAFRESULT_FAILED(rootStorage.readStream("referenced properties", table))) return AAFRESULT_BADHEAD;
  hr = referencedProperties_.parse(table);
  if (AAFRESULT_FAILED(hr)) return hr;

  std::shared_ptr<const StoredObject> metaDictionary;
  hr = loadChild(*this, *root_, aafstored::kPidRootMetaDictionary, metaDictionary);
  if (AAFRESULT_SUCCEEDED(hr)) hr = loadChild(*this, *root_, aafstored::kPidRootHeader, header_);
  if (AAFRESULT_FAILED(hr)) return hr;

  model_ = aafmodel::MetaModel::withBuiltins();
  return aafstored::readMetaDictionary(*metaDictionary, *model_);
}

HRESULT FileContext::object(const aafcfb::Storage& storage, std::shared_ptr<const StoredObject>& out) {
  auto it = objects_.find(&storage);
  if (it != objects_.end()) {
    out = it->second;
    return AAFRESULT_SUCCESS;
  }
  HRESULT hr = StoredObject::load(storage, out);
  if (AAFRESULT_SUCCEEDED(hr)) objects_.emplace(&storage, out);
  return hr;
}

IAAFTypeDef* FileContext::typeDef(const aafmodel::TypeDefinition& type) {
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
  std::shared_ptr<const StoredObject> current = root_;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const aafstored::StoredProperty* prop = current->find(path[i]);
    const aafcfb::Storage* child = nullptr;
    if (!prop || AAFRESULT_FAILED(current->strongChild(*prop, child))) return AAFRESULT_OBJECT_NOT_FOUND;
    HRESULT hr = object(*child, current);
    if (AAFRESULT_FAILED(hr)) return hr;
  }
  const aafstored::StoredProperty* set = current->find(path.back());
  if (!set || set->form != aafstored::kFormStrongRefSet) return AAFRESULT_OBJECT_NOT_FOUND;

  auto& keys = setKeys_[{&current->storage(), path.back()}];
  if (keys.empty()) {
    aafstored::StrongCollectionIndex index;
    HRESULT hr = current->strongIndex(*set, index);
    if (AAFRESULT_FAILED(hr)) return hr;
    std::string name;
    current->storedName(*set, name);
    for (std::size_t i = 0; i < index.localKeys.size(); ++i) {
      const aafcfb::Storage* storage = current->storage().storage(aafstored::elementStorageName(name, index.localKeys[i]));
      if (storage) keys.emplace(std::string(reinterpret_cast<const char*>(index.key(i)), index.keySize), storage);
    }
  }
  auto it = keys.find(std::string(reinterpret_cast<const char*>(ref.key), ref.keySize));
  if (it == keys.end()) return AAFRESULT_OBJECT_NOT_FOUND;
  element = it->second;
  return AAFRESULT_SUCCESS;
}

HRESULT FileContext::resolveWeakReference(const aafstored::WeakReference& ref, IUnknown** out) {
  if (!out) return AAFRESULT_NULL_PARAM;
  const std::vector<aafUInt16>* path = referencedProperties_.path(ref.tag);
  if (!path || path->empty()) return AAFRESULT_OBJECT_NOT_FOUND;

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
  if (AAFRESULT_FAILED(hr)) return hr;
  IAAFObject* wrapped = nullptr;
  hr = wrapObject(*this, std::move(target), &wrapped);
  if (AAFRESULT_SUCCEEDED(hr)) *out = wrapped;
  return hr;
}

}  // namespace aafcom
