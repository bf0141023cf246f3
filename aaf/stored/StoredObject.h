// One stored object: an object storage with its parsed properties stream,
// and navigation to the storages its strong references name. Not
// thread-safe: the owners of child storages are noted in const methods.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CompoundFile.h"
#include "IndexStreams.h"
#include "PropertiesStream.h"

namespace aafstored {

using StorageList = std::vector<const aafcfb::Storage*>;

class StoredObject {
 public:
  // AAFRESULT_BAD_PROP (or the properties stream's own status) when the
  // storage has no readable, well-formed properties stream.
  static HRESULT load(const aafcfb::Storage& storage, std::shared_ptr<const StoredObject>& out);

  const aafcfb::Storage& storage() const { return *storage_; }
  const aafUID_t& classId() const { return storage_->clsid(); }
  const PropertiesStream& properties() const { return properties_; }
  const StoredProperty* find(aafUInt16 pid) const { return properties_.find(pid); }

  // The stored name held by a reference, collection or stream property.
  HRESULT storedName(const StoredProperty& prop, std::string& name) const;
  // The child storage of a strong reference; AAFRESULT_NULLOBJECT when the
  // storage it names does not exist, AAFRESULT_BAD_PROP when another
  // property of this object names it too.
  HRESULT strongChild(const StoredProperty& prop, const aafcfb::Storage*& child) const;
  // The parsed index of a strong-reference vector or set.
  HRESULT strongIndex(const StoredProperty& prop, StrongCollectionIndex& index) const;
  // The element storages of a strong-reference vector or set. keyOrder:
  // sets are given in ascending order of their keys' bytes, else in index
  // order. AAFRESULT_NULLOBJECT when an element's storage does not exist,
  // AAFRESULT_BAD_PROP when another property of this object names it too.
  // Found once for each property and order, then shared: a collection is
  // read again for each element asked by index and, through the shared
  // stored file, by every open.
  HRESULT strongElements(const StoredProperty& prop, bool keyOrder, std::shared_ptr<const StorageList>& out) const;
  // The parsed index of a weak-reference vector or set.
  HRESULT weakIndex(const StoredProperty& prop, WeakCollectionIndex& index) const;

 private:
  // Notes that the child storage belongs to the strong-reference property
  // pid; AAFRESULT_BAD_PROP when another property of this object has it.
  HRESULT claim(const aafcfb::Storage& child, aafUInt16 pid) const;
  HRESULT findStrongElements(const StoredProperty& prop, bool keyOrder, StorageList& out) const;

  const aafcfb::Storage* storage_ = nullptr;
  PropertiesStream properties_;
  // The property each child storage reached so far belongs to. A storage
  // that two properties name would be reached twice by a walk, and a chain
  // of such objects would make the walk's time grow exponentially with its
  // length.
  mutable std::unordered_map<const aafcfb::Storage*, aafUInt16> owners_;
  struct FoundElements {
    aafUInt16 pid;
    bool keyOrder;
    std::shared_ptr<const StorageList> storages;
  };
  mutable std::vector<FoundElements> foundElements_;
};

}  // namespace aafstored
