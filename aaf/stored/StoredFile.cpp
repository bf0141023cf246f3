/*
 * Opens an AAF file into a shared StoredFile, reusing the one read last when stat shows the same
 * unchanged regular file. Loading reads the root object, the referenced-properties table, then the
 * meta-dictionary and header children, and builds the meta-model from the built-ins plus the
 * meta-dictionary. After that, objects are loaded lazily and cached per storage, element lists per
 * StorageList address, and set keys per owner storage and pid, all in maps that live as long as
 * the StoredFile.
 */
#include "StoredFile.h"

#include <sys/stat.h>

#include "AAFResult.h"
#include "MetaDictionaryReader.h"
#include "StoredForm.h"

namespace aafstored {

namespace {

// What tells one state of a file from another.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileIdentity& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

bool identify(const std::string& path, FileIdentity& out) {
  struct stat info {};
  // An empty path, a failed stat or anything other than a regular file leaves the file
  // unidentified, so open loads it without caching it.
  if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  out.device = info.st_dev;
  out.inode = info.st_ino;
  out.size = info.st_size;
  out.modified = info.st_mtim;
  out.changed = info.st_ctim;
  return true;
}

// The file read last. The extraction runs in one thread, like the rest of
// the library.
struct LastFile {
  FileIdentity identity;
  std::shared_ptr<StoredFile> file;
};

LastFile& lastFile() {
  static LastFile last;
  return last;
}

HRESULT loadChild(StoredFile& file, const StoredObject& parent, aafUInt16 pid,
                  std::shared_ptr<const StoredObject>& child) {
  const StoredProperty* prop = parent.find(pid);
  // A missing property, a bad strong reference and an unreadable child object are all reported as
  // AAFRESULT_BADHEAD.
  if (!prop) return AAFRESULT_BADHEAD;
  const aafcfb::Storage* storage = nullptr;
  if (AAFRESULT_FAILED(parent.strongChild(*prop, storage))) return AAFRESULT_BADHEAD;
  return AAFRESULT_FAILED(file.object(*storage, child)) ? AAFRESULT_BADHEAD : AAFRESULT_SUCCESS;
}

}  // namespace

HRESULT StoredFile::open(const std::string& path, std::shared_ptr<StoredFile>& out) {
  FileIdentity identity;
  const bool identified = identify(path, identity);
  LastFile& last = lastFile();
  // Only an identified file can hit the cache, and all five stat fields must match.
  if (identified && last.file && last.identity == identity) {
    out = last.file;
    return AAFRESULT_SUCCESS;
  }
  auto file = std::make_shared<StoredFile>();
  HRESULT hr = file->load(path);
  if (AAFRESULT_FAILED(hr)) return hr;
  // Only a successful load replaces the cache, so a failing open leaves the file read before still
  // shared.
  if (identified) {
    last.identity = identity;
    last.file = file;
  }
  out = std::move(file);
  return AAFRESULT_SUCCESS;
}

HRESULT StoredFile::load(const std::string& path) {
  HRESULT hr = aafcfb::openCompoundFile(path, file_);
  if (AAFRESULT_FAILED(hr)) return hr;
  const aafcfb::Storage& rootStorage = file_->root();
  // The root object is needed before its meta-dictionary and header children can be located.
  if (AAFRESULT_FAILED(object(rootStorage, root_))) return AAFRESULT_BADHEAD;

  std::vector<aafUInt8> table;
  if (AAFRESULT_FAILED(rootStorage.readStream("referenced properties", table))) return AAFRESULT_BADHEAD;
  hr = referencedProperties_.parse(table);
  if (AAFRESULT_FAILED(hr)) return hr;

  std::shared_ptr<const StoredObject> metaDictionary;
  hr = loadChild(*this, *root_, kPidRootMetaDictionary, metaDictionary);
  if (AAFRESULT_SUCCEEDED(hr)) hr = loadChild(*this, *root_, kPidRootHeader, header_);
  if (AAFRESULT_FAILED(hr)) return hr;

  std::shared_ptr<aafmodel::MetaModel> model = aafmodel::MetaModel::withBuiltins();
  hr = readMetaDictionary(*metaDictionary, *model);
  // The model is linked and kept even when readMetaDictionary fails; open then returns that status
  // and drops the file.
  model->linkParents();
  model_ = std::move(model);
  return hr;
}

HRESULT StoredFile::object(const aafcfb::Storage& storage, std::shared_ptr<const StoredObject>& out) {
  auto it = objects_.find(&storage);
  if (it != objects_.end()) {
    out = it->second;
    return AAFRESULT_SUCCESS;
  }
  HRESULT hr = StoredObject::load(storage, out);
  // Only successes are cached, so a storage that failed to load is tried again on the next call.
  if (AAFRESULT_SUCCEEDED(hr)) objects_.emplace(&storage, out);
  return hr;
}

ElementObjects& StoredFile::elementObjects(const StorageList& elements) {
  // Keyed by the list's address: strongElements hands out the same shared list each time, so
  // repeated enumerations reach the same ElementObjects.
  std::unique_ptr<ElementObjects>& objects = elementObjects_[&elements];
  if (!objects) objects = std::make_unique<ElementObjects>(*this, elements);
  return *objects;
}

HRESULT ElementObjects::at(std::size_t index, std::shared_ptr<const StoredObject>& object,
                           const aafmodel::ClassDefinition*& classDefinition) {
  if (index >= elements_.size()) return AAFRESULT_BADINDEX;
  Element& element = elements_[index];
  if (!element.object) {
    std::shared_ptr<const StoredObject> loaded;
    HRESULT hr = file_.object(*storages_[index], loaded);
    if (AAFRESULT_FAILED(hr)) return hr;
    // findClass may yield null; the element still counts as loaded through its object pointer, so
    // the lookup is not repeated.
    element = Element{loaded.get(), file_.model()->findClass(loaded->classId())};
  }
  // Aliasing constructor with an empty owner: the pointer is non-null while use_count stays zero.
  object = std::shared_ptr<const StoredObject>(std::shared_ptr<const StoredObject>(), element.object);
  classDefinition = element.classDefinition;
  return AAFRESULT_SUCCESS;
}

HRESULT StoredFile::setElement(const StoredObject& owner, aafUInt16 pid, const aafUInt8* key, aafUInt8 keySize,
                               const aafcfb::Storage*& element) {
  const StoredProperty* set = owner.find(pid);
  if (!set || set->form != kFormStrongRefSet) return AAFRESULT_OBJECT_NOT_FOUND;
  auto& keys = setKeys_[{&owner.storage(), pid}];
  // A set's keys are built from its index on first lookup; elements whose storage is absent are
  // left out, and emplace keeps the first of duplicate keys.
  if (keys.empty()) {
    StrongCollectionIndex index;
    HRESULT hr = owner.strongIndex(*set, index);
    if (AAFRESULT_FAILED(hr)) return hr;
    std::string name;
    owner.storedName(*set, name);
    for (std::size_t i = 0; i < index.localKeys.size(); ++i) {
      const aafcfb::Storage* storage = owner.storage().storage(elementStorageName(name, index.localKeys[i]));
      if (storage) keys.emplace(std::string(reinterpret_cast<const char*>(index.key(i)), index.keySize), storage);
    }
  }
  // Keys compare as byte strings of their own length, so a 16-byte key never matches an entry of
  // another size.
  auto it = keys.find(std::string(reinterpret_cast<const char*>(key), keySize));
  if (it == keys.end()) return AAFRESULT_OBJECT_NOT_FOUND;
  element = it->second;
  return AAFRESULT_SUCCESS;
}

}  // namespace aafstored
