/*
 * Wraps one storage and its parsed properties stream, resolving reference properties to child
 * storages and index streams by the names stored in their values. Every child reached through
 * strongChild or strongElements is claimed for one pid in owners_, so a storage named by two
 * properties is refused. Element lists are cached per pid and order, and handed out as shared
 * lists.
 */
#include "StoredObject.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "AAFResult.h"
#include "StoredForm.h"

namespace aafstored {

HRESULT StoredObject::load(const aafcfb::Storage& storage, std::shared_ptr<const StoredObject>& out) {
  auto object = std::make_shared<StoredObject>();
  object->storage_ = &storage;
  HRESULT hr = readPropertiesStream(storage, object->properties_);
  if (AAFRESULT_FAILED(hr)) return hr;
  out = std::move(object);
  return AAFRESULT_SUCCESS;
}

HRESULT StoredObject::storedName(const StoredProperty& prop, std::string& name) const {
  const aafUInt8* bytes = properties_.valueBytes(prop);
  std::size_t size = prop.length;
  // A data stream's name follows one byte-order byte.
  if (prop.form == kFormDataStream) {
    // A data-stream value of 9 bytes leaves 8 for the name: three UTF-16 units and the zero
    // terminator.
    if (size < 1) return AAFRESULT_BAD_PROP;
    ++bytes;
    --size;
  }
  return decodeStoredName(bytes, size, name) ? AAFRESULT_SUCCESS : AAFRESULT_BAD_PROP;
}

HRESULT StoredObject::claim(const aafcfb::Storage& child, aafUInt16 pid) const {
  const auto [owner, added] = owners_.emplace(&child, pid);
  // Claiming again with the same pid succeeds, as when a collection is walked in both orders; a
  // storage claimed for pid 3 and then pid 5 is refused.
  return added || owner->second == pid ? AAFRESULT_SUCCESS : AAFRESULT_BAD_PROP;
}

HRESULT StoredObject::strongChild(const StoredProperty& prop, const aafcfb::Storage*& child) const {
  if (prop.form != kFormStrongRef) return AAFRESULT_BAD_PROP;
  std::string name;
  HRESULT hr = storedName(prop, name);
  if (AAFRESULT_FAILED(hr)) return hr;
  const aafcfb::Storage* found = storage_->storage(name);
  if (!found) return AAFRESULT_NULLOBJECT;
  hr = claim(*found, prop.pid);
  // child is written only on success, so a refused claim leaves the caller's pointer unchanged.
  if (AAFRESULT_SUCCEEDED(hr)) child = found;
  return hr;
}

HRESULT StoredObject::strongIndex(const StoredProperty& prop, StrongCollectionIndex& index) const {
  if (prop.form != kFormStrongRefVector && prop.form != kFormStrongRefSet) return AAFRESULT_BAD_PROP;
  std::string name;
  HRESULT hr = storedName(prop, name);
  if (AAFRESULT_FAILED(hr)) return hr;
  std::vector<aafUInt8> bytes;
  // An unreadable index stream is reported as AAFRESULT_NULLOBJECT, not AAFRESULT_BAD_PROP.
  if (AAFRESULT_FAILED(storage_->readStream(indexStreamName(name), bytes))) return AAFRESULT_NULLOBJECT;
  return prop.form == kFormStrongRefSet ? parseStrongSetIndex(bytes, index) : parseStrongVectorIndex(bytes, index);
}

HRESULT StoredObject::strongElements(const StoredProperty& prop, bool keyOrder,
                                     std::shared_ptr<const StorageList>& out) const {
  // Linear scan: each pid has at most two entries, one per keyOrder value.
  for (const FoundElements& found : foundElements_) {
    if (found.pid == prop.pid && found.keyOrder == keyOrder) {
      out = found.storages;
      return AAFRESULT_SUCCESS;
    }
  }
  auto storages = std::make_shared<StorageList>();
  HRESULT hr = findStrongElements(prop, keyOrder, *storages);
  // Failures are not cached, so the next call searches again.
  if (AAFRESULT_FAILED(hr)) return hr;
  foundElements_.push_back({prop.pid, keyOrder, storages});
  out = std::move(storages);
  return AAFRESULT_SUCCESS;
}

HRESULT StoredObject::findStrongElements(const StoredProperty& prop, bool keyOrder, StorageList& out) const {
  StrongCollectionIndex index;
  HRESULT hr = strongIndex(prop, index);
  if (AAFRESULT_FAILED(hr)) return hr;
  std::string name;
  // strongIndex has already decoded this name from the same property, so its status is not checked
  // again.
  storedName(prop, name);
  std::vector<std::size_t> order(index.localKeys.size());
  std::iota(order.begin(), order.end(), 0);
  // Only sets are reordered; a vector keeps index order whatever keyOrder says. stable_sort keeps
  // equal keys in index order; keys 03.. and 01.. at positions 0 and 1 give order 1, 0.
  if (keyOrder && prop.form == kFormStrongRefSet) {
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return std::memcmp(index.key(a), index.key(b), index.keySize) < 0;
    });
  }
  out.reserve(order.size());
  for (std::size_t i : order) {
    const aafcfb::Storage* element = storage_->storage(elementStorageName(name, index.localKeys[i]));
    // One missing element fails the whole list; strongElements then discards the partial result.
    if (!element) return AAFRESULT_NULLOBJECT;
    hr = claim(*element, prop.pid);
    if (AAFRESULT_FAILED(hr)) return hr;
    out.push_back(element);
  }
  return AAFRESULT_SUCCESS;
}

HRESULT StoredObject::weakIndex(const StoredProperty& prop, WeakCollectionIndex& index) const {
  if (prop.form != kFormWeakRefVector && prop.form != kFormWeakRefSet) return AAFRESULT_BAD_PROP;
  std::string name;
  HRESULT hr = storedName(prop, name);
  if (AAFRESULT_FAILED(hr)) return hr;
  std::vector<aafUInt8> bytes;
  if (AAFRESULT_FAILED(storage_->readStream(indexStreamName(name), bytes))) return AAFRESULT_NULLOBJECT;
  return parseWeakCollectionIndex(bytes, index);
}

}  // namespace aafstored
