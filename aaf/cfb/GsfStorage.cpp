/*
 * Wraps one libgsf compound-file storage. Each child name is opened through libgsf once, and the
 * outcome (a storage, a stream or nothing) is kept in `children_`, so later lookups are a map
 * search. Child storages become `GsfStorage` objects owned by that cache, building a tree that
 * mirrors the file as it is walked. `readStream` caches only the storages it meets, not the
 * streams it opens. Every read goes through `readAt`, which seeks and then reads.
 */
#include "GsfStorage.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-input.h>

#include <algorithm>
#include <new>

#include "AAFResult.h"
#include "DiskLayout.h"

namespace aafcfb {

GsfStorage::GsfStorage(GObjectPtr<GsfInfile> infile) : infile_(std::move(infile)) {
  std::uint8_t bytes[16];
  // When libgsf gives no class id, `clsid_` stays value-initialized.
  if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(infile_.get()), bytes)) clsid_ = disk::auidFromDisk(bytes);
}

GsfStorage::Child GsfStorage::openChild(const std::string& name) const {
  Child child;
  GObjectPtr<GsfInput> input(gsf_infile_child_by_name(infile_.get(), name.c_str()));
  // A stream is a GsfInfile too, but one that has no child list.
  if (input && GSF_IS_INFILE(input.get()) && gsf_infile_num_children(GSF_INFILE(input.get())) >= 0) {
    // Ownership of the input passes to the new child storage.
    child.storage = std::make_unique<GsfStorage>(GObjectPtr<GsfInfile>(GSF_INFILE(input.release())));
  } else {
    // A null input also lands here, leaving both members null: the name leads to nothing.
    child.stream = std::move(input);
  }
  return child;
}

const GsfStorage::Child& GsfStorage::child(const std::string& name) const {
  auto found = children_.find(name);
  if (found != children_.end()) return found->second;
  // Misses are cached too, so asking again for an absent name does not call libgsf again.
  return children_.emplace(name, openChild(name)).first->second;
}

const Storage* GsfStorage::storage(const std::string& name) const { return child(name).storage.get(); }

bool GsfStorage::hasStream(const std::string& name) const { return child(name).stream != nullptr; }

bool GsfStorage::readAt(GsfInput* stream, aafUInt64 offset, aafUInt64 count, aafUInt8* out) {
  if (count == 0) return true;
  // `gsf_input_seek` returns false on success, hence the negation; `gsf_input_read` returns null
  // when fewer than count bytes are there.
  return !gsf_input_seek(stream, static_cast<gsf_off_t>(offset), G_SEEK_SET) &&
         gsf_input_read(stream, static_cast<size_t>(count), out) != nullptr;
}

HRESULT GsfStorage::readStream(const std::string& name, std::vector<aafUInt8>& out) const {
  // A stream read whole is read once by the layer above, which keeps what
  // it read; libgsf keeps a copy of a small stream for as long as it is
  // open, so it is not kept open here.
  GObjectPtr<GsfInput> opened;
  GsfInput* stream = nullptr;
  auto found = children_.find(name);
  if (found != children_.end()) {
    stream = found->second.stream.get();
  } else {
    // The stream is held only in `opened`, so it is closed when this call returns.
    Child child = openChild(name);
    opened = std::move(child.stream);
    stream = opened.get();
    // A storage found under this name is kept, so a later `storage()` lookup reuses it.
    if (child.storage) children_.emplace(name, std::move(child));
  }
  // Null when the name is missing or names a storage.
  if (!stream) return AAFRESULT_READ_FAILURE;
  try {
    out.resize(static_cast<std::size_t>(gsf_input_size(stream)));
  } catch (const std::bad_alloc&) {
    return AAFRESULT_NOMEMORY;
  }
  return readAt(stream, 0, out.size(), out.data()) ? AAFRESULT_SUCCESS : AAFRESULT_READ_FAILURE;
}

HRESULT GsfStorage::streamSize(const std::string& name, aafUInt64& size) const {
  GsfInput* stream = child(name).stream.get();
  if (!stream) return AAFRESULT_READ_FAILURE;
  size = static_cast<aafUInt64>(gsf_input_size(stream));
  return AAFRESULT_SUCCESS;
}

HRESULT GsfStorage::readStreamAt(const std::string& name, aafUInt64 offset, aafUInt32 count, aafUInt8* out,
                                 aafUInt32& read) const {
  read = 0;
  if (!out && count > 0) return AAFRESULT_NULL_PARAM;
  GsfInput* stream = child(name).stream.get();
  if (!stream) return AAFRESULT_READ_FAILURE;
  // The size is asked of libgsf on each call.
  const aafUInt64 size = static_cast<aafUInt64>(gsf_input_size(stream));
  if (offset >= size) return AAFRESULT_SUCCESS;
  // Clamps to what is left, as in the directory-backed storage: size 100, offset 90, count 20
  // reads 10.
  const aafUInt32 available = static_cast<aafUInt32>(std::min<aafUInt64>(count, size - offset));
  if (!readAt(stream, offset, available, out)) return AAFRESULT_READ_FAILURE;
  read = available;
  return AAFRESULT_SUCCESS;
}

}  // namespace aafcfb
