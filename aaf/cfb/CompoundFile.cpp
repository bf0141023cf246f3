#include "CompoundFile.h"

#include <fcntl.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "AAFResult.h"
#include "DiskLayout.h"
#include "GObjectPtr.h"
#include "GsfLogSilencer.h"
#include "GsfStorage.h"
#include "LargeStackCall.h"
#include "StructureCheck.h"

namespace aafcfb {

class CompoundFileImpl final : public CompoundFile {
 public:
  CompoundFileImpl(GObjectPtr<GsfInfile> root, const aafUID_t& headerClsid)
      : root_(std::move(root)), headerClsid_(headerClsid) {}
  const Storage& root() const override { return root_; }
  const aafUID_t& headerClsid() const override { return headerClsid_; }

 private:
  GsfStorage root_;
  aafUID_t headerClsid_;
};

namespace {

// The header CLSIDs of AAF files, as stored: one for 512-byte sectors, one
// for 4096-byte sectors.
constexpr std::uint8_t kAafSignature512[16] = {0x41, 0x41, 0x46, 0x42, 0x0d, 0x00, 0x4f, 0x4d,
                                               0x06, 0x0e, 0x2b, 0x34, 0x01, 0x01, 0x01, 0xff};
constexpr std::uint8_t kAafSignature4096[16] = {0x01, 0x02, 0x01, 0x0d, 0x00, 0x02, 0x00, 0x00,
                                                0x06, 0x0e, 0x2b, 0x34, 0x03, 0x02, 0x01, 0x01};

// The stack on which libgsf reads a directory: a base, and room for each
// link it follows (it takes about 240 bytes per link).
constexpr std::size_t kDirectoryReadStack = std::size_t(1) << 20;
constexpr std::size_t kStackPerDirectoryLink = 1024;

// Whether the path names a readable regular file, and its size. Opening it
// ourselves tells "missing" from "not permitted" by errno; O_NONBLOCK keeps
// a named pipe from blocking the open.
HRESULT checkRegularFile(const std::string& path, std::uint64_t& size) {
  if (path.empty()) return AAFRESULT_FILE_NOT_FOUND;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? AAFRESULT_FILE_NOT_FOUND : AAFRESULT_NOT_READABLE;
  struct stat info;
  const bool stated = ::fstat(fd, &info) == 0;
  ::close(fd);
  if (!stated) return AAFRESULT_NOT_READABLE;
  if (!S_ISREG(info.st_mode)) return AAFRESULT_NOT_AAF_FILE;
  size = static_cast<std::uint64_t>(info.st_size);
  return AAFRESULT_SUCCESS;
}

// The whole file memory-mapped, or read through stdio where mapping fails.
GObjectPtr<GsfInput> openInput(const std::string& path) {
  GError* error = nullptr;
  GsfInput* input = gsf_input_mmap_new(path.c_str(), &error);
  g_clear_error(&error);
  if (!input) input = gsf_input_stdio_new(path.c_str(), &error);
  g_clear_error(&error);
  return GObjectPtr<GsfInput>(input);
}

// NOT_AAF_FILE unless the file starts with the compound-file magic followed
// by an AAF header CLSID, which it returns.
HRESULT readAafSignature(GsfInput* input, aafUID_t& headerClsid) {
  if (gsf_input_seek(input, 0, G_SEEK_SET)) return AAFRESULT_NOT_READABLE;
  const std::uint8_t* head = gsf_input_read(input, disk::kHeaderClsidEnd, nullptr);
  if (!head) return AAFRESULT_NOT_AAF_FILE;
  if (std::memcmp(head, disk::kMagic, sizeof disk::kMagic) != 0) return AAFRESULT_NOT_AAF_FILE;
  const std::uint8_t* clsid = head + disk::kHeaderClsidOffset;
  if (std::memcmp(clsid, kAafSignature512, 16) != 0 && std::memcmp(clsid, kAafSignature4096, 16) != 0) {
    return AAFRESULT_NOT_AAF_FILE;
  }
  headerClsid = disk::auidFromDisk(clsid);
  return AAFRESULT_SUCCESS;
}

HRESULT open(const std::string& path, std::unique_ptr<CompoundFile>& out) {
  std::uint64_t size = 0;
  HRESULT status = checkRegularFile(path, size);
  if (AAFRESULT_FAILED(status)) return status;
  if (size < disk::kHeaderClsidEnd) return AAFRESULT_NOT_AAF_FILE;
  GObjectPtr<GsfInput> input = openInput(path);
  if (!input) return AAFRESULT_NOT_READABLE;
  aafUID_t headerClsid{};
  status = readAafSignature(input.get(), headerClsid);
  if (AAFRESULT_FAILED(status)) return status;
  std::uint32_t directoryDepth = 0;
  if (!compoundFileIsSound(input.get(), directoryDepth) || gsf_input_seek(input.get(), 0, G_SEEK_SET)) {
    return AAFRESULT_OPEN_FAILURE;
  }
  // libgsf reads the directory recursively, one call per link followed: a
  // storage whose children are one long sibling chain (a legal, unbalanced
  // tree) nests tens of thousands of calls. It reads it on a stack sized
  // for the depth the check measured.
  GObjectPtr<GsfInfile> root;
  const bool called = callOnLargeStack(kDirectoryReadStack + std::size_t(directoryDepth) * kStackPerDirectoryLink, [&] {
    GError* error = nullptr;
    root.reset(gsf_infile_msole_new(input.get(), &error));
    g_clear_error(&error);
  });
  if (!called) return AAFRESULT_NOMEMORY;
  if (!root) return AAFRESULT_OPEN_FAILURE;
  out = std::make_unique<CompoundFileImpl>(std::move(root), headerClsid);
  return AAFRESULT_SUCCESS;
}

}  // namespace

HRESULT openCompoundFile(const std::string& path, std::unique_ptr<CompoundFile>& out) {
  silenceGsfLog();
  out.reset();
  try {
    return open(path, out);
  } catch (const std::bad_alloc&) {
    return AAFRESULT_NOMEMORY;
  }
}

}  // namespace aafcfb
