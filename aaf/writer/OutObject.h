// The objects of a file being written, held in memory until the compound
// file is written: each object with its class and its properties in the
// order they are stored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Bytes.h"

namespace aafwriter {

// How a property value is stored (the code in the properties stream).
enum class StoredForm : aafUInt16 {
  Data = 0x82,
  StrongReference = 0x22,
  StrongReferenceVector = 0x32,
  StrongReferenceSet = 0x3a,
  WeakReference = 0x02,
  WeakReferenceVector = 0x12,
  WeakReferenceSet = 0x1a,
};

struct OutObject;

struct OutProperty {
  aafUInt16 pid = 0;
  std::u16string name;  // the property's name; child storages and index streams are named after it
  StoredForm form = StoredForm::Data;

  // Data: the encoded value. Weak reference: the key of the object it names.
  Bytes value;

  // Strong reference: one object; vector or set: the elements in order.
  std::vector<std::unique_ptr<OutObject>> objects;

  // Sets and weak references: the pid and size of the keys.
  aafUInt16 keyPid = 0;
  aafUInt8 keySize = 0;
  // Weak references: the referenced-properties tag; weak collections: the keys in order.
  aafUInt16 tag = 0;
  Bytes keys;
};

struct OutObject {
  aafUID_t classId{};
  std::vector<OutProperty> properties;

  // The data bytes of the property with this pid, or null.
  const Bytes* dataOf(aafUInt16 pid) const {
    for (const OutProperty& p : properties)
      if (p.pid == pid && p.form == StoredForm::Data) return &p.value;
    return nullptr;
  }
};

}  // namespace aafwriter
