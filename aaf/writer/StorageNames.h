// Names of the child storages and streams that hold a property's objects,
// the way AAF writers name them: "<property>-<hex pid>", shortened in the
// middle when too long, "{<hex local key>}" for collection elements and
// " index" for index streams.
#pragma once

#include <string>

#include "AAFTypes.h"

namespace aafwriter {

// The longest base names: a strong reference or data stream names a storage
// directly; a vector or set leaves room for its element and index suffixes.
constexpr std::size_t kSingleNameLimit = 31;
constexpr std::size_t kCollectionNameLimit = 21;

std::u16string baseName(const std::u16string& propertyName, aafUInt16 pid, std::size_t limit);
std::u16string elementName(const std::u16string& base, aafUInt32 localKey);
std::u16string indexName(const std::u16string& base);

}  // namespace aafwriter
