/*
 * Members are built in declaration order: `streams_` uses `file_` and `layout_` after they are
 * moved in, then every storage is attached here.
 */
#include "OpenedFile.h"

namespace aafcfb {

OpenedFile::OpenedFile(std::unique_ptr<PositionedFile> file, SectorLayout layout, Directory directory,
                       const aafUID_t& headerClsid)
    : file_(std::move(file)),
      layout_(std::move(layout)),
      directory_(std::move(directory)),
      streams_(*file_, layout_),
      headerClsid_(headerClsid) {
  directory_.attach(*this);
}

}  // namespace aafcfb
