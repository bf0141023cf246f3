// One AAF file as stored: the compound file, its root and header objects,
// the referenced-properties table and the meta-model read from its
// meta-dictionary. It never changes once read, so every open of the same
// unchanged file shares it: re-opening a file (as a host does that checks a
// file with isAAFFile, then extracts it) costs a stat, not a parse.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CompoundFile.h"
#include "MetaModel.h"
#include "ReferencedProperties.h"
#include "StoredObject.h"

namespace aafstored {

class StoredFile;

// The stored objects of a collection's elements and their classes, each
// loaded and looked up when first asked, then kept side by side: an
// extraction enumerates the mobs more than once (to list the master mobs,
// then to walk them all).
class ElementObjects {
 public:
  ElementObjects(StoredFile& file, const StorageList& storages)
      : file_(file), storages_(storages), elements_(storages.size()) {}
  std::size_t size() const { return elements_.size(); }
  // The object of element index and the definition of its class in the
  // file's model (null when the model has none; opens register types in
  // their own models, never classes, so it is the class every open sees). The stored file keeps its
  // objects while it lives, and every open holds the stored file, so the
  // object handed out does not own it (copying it counts no reference).
  // AAFRESULT_BADINDEX past the end; else the status of loading the object.
  HRESULT at(std::size_t index, std::shared_ptr<const StoredObject>& object,
             const aafmodel::ClassDefinition*& classDefinition);

 private:
  struct Element {
    const StoredObject* object = nullptr;
    const aafmodel::ClassDefinition* classDefinition = nullptr;
  };
  StoredFile& file_;
  const StorageList& storages_;
  std::vector<Element> elements_;
};

class StoredFile {
 public:
  // Opens the file, or shares the one read last when the path names the
  // same, unchanged file (same device, inode, size, change and modification
  // times). Statuses as AAFFileOpenExistingRead documents them.
  static HRESULT open(const std::string& path, std::shared_ptr<StoredFile>& out);

  std::shared_ptr<const aafmodel::MetaModel> model() const { return model_; }
  const ReferencedProperties& referencedProperties() const { return referencedProperties_; }
  const std::shared_ptr<const StoredObject>& root() const { return root_; }
  const std::shared_ptr<const StoredObject>& header() const { return header_; }

  // The stored object of a storage, loaded once.
  HRESULT object(const aafcfb::Storage& storage, std::shared_ptr<const StoredObject>& out);
  // The stored objects of the elements of a collection (a list that
  // StoredObject::strongElements gave for an object of this file), kept with
  // the collection: every enumeration of the mobs after the first finds each
  // by its position instead of looking its storage up.
  ElementObjects& elementObjects(const StorageList& elements);
  // The element of the strong-reference set (property pid of owner) whose
  // key bytes equal key; AAFRESULT_OBJECT_NOT_FOUND when there is none.
  HRESULT setElement(const StoredObject& owner, aafUInt16 pid, const aafUInt8* key, aafUInt8 keySize,
                     const aafcfb::Storage*& element);

 private:
  HRESULT load(const std::string& path);

  std::unique_ptr<aafcfb::CompoundFile> file_;
  std::shared_ptr<const aafmodel::MetaModel> model_;
  ReferencedProperties referencedProperties_;
  std::shared_ptr<const StoredObject> root_;
  std::shared_ptr<const StoredObject> header_;
  std::unordered_map<const aafcfb::Storage*, std::shared_ptr<const StoredObject>> objects_;
  std::unordered_map<const StorageList*, std::unique_ptr<ElementObjects>> elementObjects_;
  // Key bytes -> element storage, per set (owner storage and pid).
  std::map<std::pair<const aafcfb::Storage*, aafUInt16>, std::map<std::string, const aafcfb::Storage*>> setKeys_;
};

}  // namespace aafstored
