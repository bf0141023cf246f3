/*
 * Runs two reads of one file in turn: the full dump, then a plain open that walks the Header's
 * mobs and fetches each MobID. readWholeFile catches a DumpError or std::bad_alloc from either
 * read and returns it as a ReadOutcome; success gives the default outcome.
 */
#include "WholeRead.h"

#include <new>

#include "AAFSmartPointer.h"
#include "DumpError.h"
#include "FileDump.h"
#include "Utf16Text.h"

namespace robustness {

namespace {

void listMobs(const std::string& path) {
  IAAFSmartPointer<IAAFFile> file;
  checkStatus(AAFFileOpenExistingRead(utf8ToUtf16(path).c_str(), 0, &file), "AAFFileOpenExistingRead");
  IAAFSmartPointer<IAAFHeader> header;
  checkStatus(file->GetHeader(&header), "IAAFFile::GetHeader");
  IAAFSmartPointer<IEnumAAFMobs> mobs;
  checkStatus(header->GetMobs(nullptr, &mobs), "IAAFHeader::GetMobs");
  for (;;) {
    IAAFSmartPointer<IAAFMob> mob;
    const HRESULT status = mobs->NextOne(&mob);
    // Running out of mobs ends the walk normally; any other status goes to checkStatus.
    if (status == AAFRESULT_NO_MORE_MOBS) break;
    checkStatus(status, "IEnumAAFMobs::NextOne");
    aafMobID_t id;
    checkStatus(mob->GetMobID(&id), "IAAFMob::GetMobID");
  }
  checkStatus(file->Close(), "IAAFFile::Close");
}

}  // namespace

ReadOutcome readWholeFile(const std::string& path) {
  try {
    dumpAafFile(path);
    listMobs(path);
    return ReadOutcome{};
  } catch (const DumpError& error) {
    return ReadOutcome{error.status(), error.what()};
  } catch (const std::bad_alloc&) {
    return ReadOutcome{AAFRESULT_NOMEMORY, "out of memory"};
  }
}

}  // namespace robustness
