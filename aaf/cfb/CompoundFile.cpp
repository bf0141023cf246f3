#include "CompoundFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "AAFResult.h"
#include "DiskLayout.h"
#include "OpenedFile.h"
#include "StructureReader.h"

namespace aafcfb {

namespace {

// The header CLSIDs of AAF files, as stored: one for 512-byte sectors, one
// for 4096-byte sectors.
constexpr std::uint8_t kAafSignature512[16] = {0x41, 0x41, 0x46, 0x42, 0x0d, 0x00, 0x4f, 0x4d,
                                               0x06, 0x0e, 0x2b, 0x34, 0x01, 0x01, 0x01, 0xff};
constexpr std::uint8_t kAafSignature4096[16] = {0x01, 0x02, 0x01, 0x0d, 0x00, 0x02, 0x00, 0x00,
                                                0x06, 0x0e, 0x2b, 0x34, 0x03, 0x02, 0x01, 0x01};

// Opens the path read-only when it names a readable regular file, with its
// size. Opening it tells "missing" from "not permitted" by errno; O_NONBLOCK
// keeps a named pipe from blocking the open.
HRESULT openRegularFile(const std::string& path, std::unique_ptr<PositionedFile>& file, std::uint64_t& size) {
  if (path.empty()) return AAFRESULT_FILE_NOT_FOUND;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? AAFRESULT_FILE_NOT_FOUND : AAFRESULT_NOT_READABLE;
  file = std::make_unique<PositionedFile>(fd);
  struct stat info;
  if (::fstat(fd, &info) != 0) return AAFRESULT_NOT_READABLE;
  if (!S_ISREG(info.st_mode)) return AAFRESULT_NOT_AAF_FILE;
  size = static_cast<std::uint64_t>(info.st_size);
  return AAFRESULT_SUCCESS;
}

// NOT_AAF_FILE unless the file starts with the compound-file magic followed
// by an AAF header CLSID, which it returns.
HRESULT readAafSignature(const PositionedFile& file, aafUID_t& headerClsid) {
  std::uint8_t head[disk::kHeaderClsidEnd];
  if (!file.read(0, sizeof head, head)) return AAFRESULT_NOT_AAF_FILE;
  if (std::memcmp(head, disk::kMagic, sizeof disk::kMagic) != 0) return AAFRESULT_NOT_AAF_FILE;
  const std::uint8_t* clsid = head + disk::kHeaderClsidOffset;
  if (std::memcmp(clsid, kAafSignature512, 16) != 0 && std::memcmp(clsid, kAafSignature4096, 16) != 0) {
    return AAFRESULT_NOT_AAF_FILE;
  }
  headerClsid = disk::auidFromDisk(clsid);
  return AAFRESULT_SUCCESS;
}

HRESULT open(const std::string& path, std::unique_ptr<CompoundFile>& out) {
  std::unique_ptr<PositionedFile> file;
  std::uint64_t size = 0;
  HRESULT status = openRegularFile(path, file, size);
  if (AAFRESULT_FAILED(status)) return status;
  if (size < disk::kHeaderClsidEnd) return AAFRESULT_NOT_AAF_FILE;
  aafUID_t headerClsid{};
  status = readAafSignature(*file, headerClsid);
  if (AAFRESULT_FAILED(status)) return status;
  SectorLayout layout;
  Directory directory;
  if (!readStructure(*file, size, layout, directory)) return AAFRESULT_OPEN_FAILURE;
  out = std::make_unique<OpenedFile>(std::move(file), std::move(layout), std::move(directory), headerClsid);
  return AAFRESULT_SUCCESS;
}

}  // namespace

HRESULT openCompoundFile(const std::string& path, std::unique_ptr<CompoundFile>& out) {
  out.reset();
  try {
    return open(path, out);
  } catch (const std::bad_alloc&) {
    return AAFRESULT_NOMEMORY;
  }
}

}  // namespace aafcfb
