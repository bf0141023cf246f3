#include "OpenedFile.h"

#include <algorithm>
#include <new>

#include "AAFResult.h"

namespace aafcfb {

OpenedFile::OpenedFile(std::unique_ptr<PositionedFile> file, SectorLayout layout, Directory directory,
                       const aafUID_t& headerClsid)
    : file_(std::move(file)),
      layout_(std::move(layout)),
      directory_(std::move(directory)),
      streams_(*file_, layout_),
      headerClsid_(headerClsid) {
  storages_.reserve(directory_.storageCount());
  for (std::uint32_t i = 0; i < directory_.storageCount(); ++i) storages_.emplace_back(*this, i);
}

const aafUID_t& DirectoryStorage::clsid() const { return file_->directory().clsid(number_); }

const Storage* DirectoryStorage::storage(const std::string& name) const {
  const Directory::Entry* entry = file_->directory().child(number_, name);
  return entry && entry->isStorage ? &file_->storage(entry->storage) : nullptr;
}

const Directory::Entry* DirectoryStorage::stream(const std::string& name) const {
  const Directory::Entry* entry = file_->directory().child(number_, name);
  return entry && !entry->isStorage ? entry : nullptr;
}

bool DirectoryStorage::hasStream(const std::string& name) const { return stream(name) != nullptr; }

HRESULT DirectoryStorage::readStream(const std::string& name, std::vector<aafUInt8>& out) const {
  const Directory::Entry* entry = stream(name);
  if (!entry) return AAFRESULT_READ_FAILURE;
  try {
    out.resize(static_cast<std::size_t>(entry->size));
  } catch (const std::bad_alloc&) {
    return AAFRESULT_NOMEMORY;
  }
  return file_->streams().read(entry->start, entry->size, 0, out.size(), out.data()) ? AAFRESULT_SUCCESS
                                                                                      : AAFRESULT_READ_FAILURE;
}

HRESULT DirectoryStorage::streamSize(const std::string& name, aafUInt64& size) const {
  const Directory::Entry* entry = stream(name);
  if (!entry) return AAFRESULT_READ_FAILURE;
  size = entry->size;
  return AAFRESULT_SUCCESS;
}

HRESULT DirectoryStorage::readStreamAt(const std::string& name, aafUInt64 offset, aafUInt32 count, aafUInt8* out,
                                       aafUInt32& read) const {
  read = 0;
  if (!out && count > 0) return AAFRESULT_NULL_PARAM;
  const Directory::Entry* entry = stream(name);
  if (!entry) return AAFRESULT_READ_FAILURE;
  if (offset >= entry->size) return AAFRESULT_SUCCESS;
  const auto available = static_cast<aafUInt32>(std::min<aafUInt64>(count, entry->size - offset));
  if (!file_->streams().read(entry->start, entry->size, offset, available, out)) return AAFRESULT_READ_FAILURE;
  read = available;
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcfb
