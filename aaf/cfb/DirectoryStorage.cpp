/*
 * Answers a storage's questions from the opened file's directory, where each storage's children
 * are sorted by name, and reads stream bytes through the file's stream reader only when asked. A
 * name whose entry is of the other kind (a storage asked for as a stream, or the reverse) counts
 * as missing. `file_` is set only by `Directory::attach`, which `OpenedFile`'s constructor calls,
 * so these methods rely on that having run.
 */
#include "DirectoryStorage.h"

#include <algorithm>
#include <new>

#include "AAFResult.h"
#include "OpenedFile.h"

namespace aafcfb {

namespace {

// The child stream of the storage with that name, or null.
const Directory::Entry* stream(const OpenedFile& file, const DirectoryStorage& storage, const std::string& name) {
  const Directory::Entry* entry = file.directory().child(storage, name);
  return entry && !entry->isStorage ? entry : nullptr;
}

}  // namespace

const Storage* DirectoryStorage::storage(const std::string& name) const {
  const Directory::Entry* entry = file_->directory().child(*this, name);
  // For a storage entry `startOrStorage` is the storage's number in the directory, so the child is
  // returned from the directory's own list and stays owned by the opened file.
  return entry && entry->isStorage ? &file_->directory().storage(entry->startOrStorage) : nullptr;
}

bool DirectoryStorage::hasStream(const std::string& name) const { return stream(*file_, *this, name) != nullptr; }

HRESULT DirectoryStorage::readStream(const std::string& name, std::vector<aafUInt8>& out) const {
  const Directory::Entry* entry = stream(*file_, *this, name);
  if (!entry) return AAFRESULT_READ_FAILURE;
  try {
    // The size comes from the directory entry read when the file was opened; a size too large to
    // allocate gives NOMEMORY rather than an exception.
    out.resize(static_cast<std::size_t>(entry->size()));
  } catch (const std::bad_alloc&) {
    return AAFRESULT_NOMEMORY;
  }
  // The reader is given the stream's first sector and recorded size, and fails when the file no
  // longer holds all the bytes asked for.
  return file_->streams().read(entry->startOrStorage, entry->size(), 0, out.size(), out.data())
             ? AAFRESULT_SUCCESS
             : AAFRESULT_READ_FAILURE;
}

HRESULT DirectoryStorage::streamSize(const std::string& name, aafUInt64& size) const {
  const Directory::Entry* entry = stream(*file_, *this, name);
  if (!entry) return AAFRESULT_READ_FAILURE;
  size = entry->size();
  return AAFRESULT_SUCCESS;
}

HRESULT DirectoryStorage::readStreamAt(const std::string& name, aafUInt64 offset, aafUInt32 count, aafUInt8* out,
                                       aafUInt32& read) const {
  read = 0;
  // A null buffer is only accepted when nothing is to be read.
  if (!out && count > 0) return AAFRESULT_NULL_PARAM;
  const Directory::Entry* entry = stream(*file_, *this, name);
  if (!entry) return AAFRESULT_READ_FAILURE;
  // Reading at or past the end reads nothing and succeeds with read left at 0.
  if (offset >= entry->size()) return AAFRESULT_SUCCESS;
  // Clamps to what is left: size 100, offset 90, count 20 gives 10; the result never exceeds
  // count, so it fits in 32 bits.
  const auto available = static_cast<aafUInt32>(std::min<aafUInt64>(count, entry->size() - offset));
  if (!file_->streams().read(entry->startOrStorage, entry->size(), offset, available, out)) {
    return AAFRESULT_READ_FAILURE;
  }
  read = available;
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcfb
