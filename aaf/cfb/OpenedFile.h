// The storages of an opened compound file, and the file they belong to: its
// descriptor, its layout and its directory, all read when it was opened.
// Streams are read from the file when asked for, never kept. Not
// thread-safe: the stream reader remembers where it read last.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CompoundFile.h"
#include "Directory.h"
#include "PositionedFile.h"
#include "SectorLayout.h"

namespace aafcfb {

class OpenedFile;

class DirectoryStorage final : public Storage {
 public:
  DirectoryStorage(const OpenedFile& file, std::uint32_t number) : file_(&file), number_(number) {}

  const aafUID_t& clsid() const override;
  const Storage* storage(const std::string& name) const override;
  bool hasStream(const std::string& name) const override;
  HRESULT readStream(const std::string& name, std::vector<aafUInt8>& out) const override;
  HRESULT streamSize(const std::string& name, aafUInt64& size) const override;
  HRESULT readStreamAt(const std::string& name, aafUInt64 offset, aafUInt32 count, aafUInt8* out,
                       aafUInt32& read) const override;

 private:
  // The child stream with that name, or null.
  const Directory::Entry* stream(const std::string& name) const;

  const OpenedFile* file_;
  std::uint32_t number_;  // in the directory
};

class OpenedFile final : public CompoundFile {
 public:
  // Takes the descriptor of a file whose structure readStructure proved
  // into the layout and directory given.
  OpenedFile(std::unique_ptr<PositionedFile> file, SectorLayout layout, Directory directory,
             const aafUID_t& headerClsid);
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  const Storage& root() const override { return storages_[Directory::kRoot]; }
  const aafUID_t& headerClsid() const override { return headerClsid_; }

  const Directory& directory() const { return directory_; }
  const DirectoryStorage& storage(std::uint32_t number) const { return storages_[number]; }
  const StreamReader& streams() const { return streams_; }

 private:
  std::unique_ptr<PositionedFile> file_;
  SectorLayout layout_;
  Directory directory_;
  StreamReader streams_;
  std::vector<DirectoryStorage> storages_;
  aafUID_t headerClsid_;
};

}  // namespace aafcfb
