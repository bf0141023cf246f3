// A Storage over one libgsf storage (GsfInfileMSOle). Child storages and
// streams are looked up by name once and kept, so repeated access costs a
// map lookup; only streams read whole are opened for each read. Not
// thread-safe: the caches change in const methods.
#pragma once

#include <gsf/gsf-infile.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CompoundFile.h"
#include "GObjectPtr.h"

namespace aafcfb {

class GsfStorage final : public Storage {
 public:
  explicit GsfStorage(GObjectPtr<GsfInfile> infile);
  GsfStorage(const GsfStorage&) = delete;
  GsfStorage& operator=(const GsfStorage&) = delete;

  const aafUID_t& clsid() const override { return clsid_; }
  const Storage* storage(const std::string& name) const override;
  bool hasStream(const std::string& name) const override;
  HRESULT readStream(const std::string& name, std::vector<aafUInt8>& out) const override;
  HRESULT streamSize(const std::string& name, aafUInt64& size) const override;
  HRESULT readStreamAt(const std::string& name, aafUInt64 offset, aafUInt32 count, aafUInt8* out,
                       aafUInt32& read) const override;

 private:
  // What a name leads to: a storage, a stream, or nothing (both null).
  struct Child {
    std::unique_ptr<GsfStorage> storage;
    GObjectPtr<GsfInput> stream;
  };

  Child openChild(const std::string& name) const;
  // The child, opened once and kept.
  const Child& child(const std::string& name) const;
  // Reads count bytes at offset of a stream; fails when they are not all there.
  static bool readAt(GsfInput* stream, aafUInt64 offset, aafUInt64 count, aafUInt8* out);

  GObjectPtr<GsfInfile> infile_;
  aafUID_t clsid_{};
  // Declared after infile_, so the children, opened from it, go first.
  mutable std::map<std::string, Child> children_;
};

}  // namespace aafcfb
