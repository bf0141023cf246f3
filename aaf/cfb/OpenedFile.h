// An opened compound file: its descriptor, its layout and its directory,
// all read when it was opened. Not thread-safe: the stream reader
// remembers where it read last.
#pragma once

#include <memory>

#include "CompoundFile.h"
#include "Directory.h"
#include "PositionedFile.h"
#include "SectorLayout.h"

namespace aafcfb {

class OpenedFile final : public CompoundFile {
 public:
  // Takes the descriptor of a file whose structure readStructure proved
  // into the layout and directory given.
  OpenedFile(std::unique_ptr<PositionedFile> file, SectorLayout layout, Directory directory,
             const aafUID_t& headerClsid);
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  const Storage& root() const override { return directory_.storage(Directory::kRoot); }
  const aafUID_t& headerClsid() const override { return headerClsid_; }

  const Directory& directory() const { return directory_; }
  const StreamReader& streams() const { return streams_; }

 private:
  std::unique_ptr<PositionedFile> file_;
  SectorLayout layout_;
  Directory directory_;
  StreamReader streams_;
  aafUID_t headerClsid_;
};

}  // namespace aafcfb
