// A storage of an opened compound file: its class id and the slots of its
// children in the directory. Streams are read from the file when asked
// for, never kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CompoundFile.h"

namespace aafcfb {

class OpenedFile;

class DirectoryStorage final : public Storage {
 public:
  const aafUID_t& clsid() const override { return clsid_; }
  const Storage* storage(const std::string& name) const override;
  bool hasStream(const std::string& name) const override;
  HRESULT readStream(const std::string& name, std::vector<aafUInt8>& out) const override;
  HRESULT streamSize(const std::string& name, aafUInt64& size) const override;
  HRESULT readStreamAt(const std::string& name, aafUInt64 offset, aafUInt32 count, aafUInt8* out,
                       aafUInt32& read) const override;

 private:
  friend class Directory;
  void setClsid(const aafUID_t& clsid) { clsid_ = clsid; }

  const OpenedFile* file_ = nullptr;
  std::uint32_t firstChild_ = 0;  // slot in the directory
  std::uint32_t childCount_ = 0;
  aafUID_t clsid_{};
};

}  // namespace aafcfb
