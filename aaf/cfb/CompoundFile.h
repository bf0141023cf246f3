// The compound-file level of an AAF file: storages with their CLSIDs, and
// streams. Opening reads the file's structure (header, sector tables,
// directory) and proves it sound, so that a damaged file is refused with a
// status instead of being half read; a stream's bytes are read from the file
// when the stream is read, so a file that changes afterwards gives a read
// failure, never a crash.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AAFTypes.h"

namespace aafcfb {

// A storage (directory) of the compound file. Owned by its CompoundFile.
// Children are named in UTF-8, an unpaired surrogate of a stored name read as
// U+FFFD; of siblings whose names read the same, a name finds the one truly
// holding U+FFFD when there is one.
class Storage {
 public:
  virtual ~Storage() = default;
  // The storage's 16-byte class id, decoded as an AUID.
  virtual const aafUID_t& clsid() const = 0;
  // The child storage with that name, or null.
  virtual const Storage* storage(const std::string& name) const = 0;
  // Whether a child stream with that name exists.
  virtual bool hasStream(const std::string& name) const = 0;
  // Reads the whole child stream. AAFRESULT_READ_FAILURE when it is missing
  // or cannot be read completely.
  virtual HRESULT readStream(const std::string& name, std::vector<aafUInt8>& out) const = 0;
  // Size of a child stream in bytes; AAFRESULT_READ_FAILURE when missing.
  virtual HRESULT streamSize(const std::string& name, aafUInt64& size) const = 0;
  // Reads count bytes at offset of a child stream; fewer at its end.
  // AAFRESULT_READ_FAILURE when it is missing or the file no longer holds
  // the bytes.
  virtual HRESULT readStreamAt(const std::string& name, aafUInt64 offset, aafUInt32 count, aafUInt8* out,
                               aafUInt32& read) const = 0;
};

class CompoundFile {
 public:
  virtual ~CompoundFile() = default;
  // The root storage ("Root Entry").
  virtual const Storage& root() const = 0;
  // The CLSID stored in the file header (bytes 8..23).
  virtual const aafUID_t& headerClsid() const = 0;
};

// Opens a file read-only. Statuses, in this order of decision:
//   AAFRESULT_FILE_NOT_FOUND  the path names no existing file (also "");
//   AAFRESULT_NOT_READABLE    it exists but cannot be read (permissions);
//   AAFRESULT_NOT_AAF_FILE    not a compound file (no signature, a directory,
//                             an empty or too short file), or its header
//                             CLSID is neither AAF signature;
//   AAFRESULT_OPEN_FAILURE    a compound file with AAF signature whose
//                             structure is damaged (truncated, sector out of
//                             the file, a chain that loops, a directory tree
//                             with a cycle or nested too deep, two children
//                             of one storage with the same stored name,
//                             ...).
HRESULT openCompoundFile(const std::string& path, std::unique_ptr<CompoundFile>& out);

}  // namespace aafcfb
