/*
 * Opens an AAF file read-only, then fetches its header and its dictionary, stopping at the first
 * step that fails. Failures are kept in error_ and reported to the running test. close releases
 * the dictionary and header before closing the file, and mobs lists the header's mobs as
 * IAAFObject pointers.
 */
#include "OpenedAaf.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TestFiles.h"

OpenedAaf::OpenedAaf(const std::string& path) { open(path); }

OpenedAaf::~OpenedAaf() { close(); }

void OpenedAaf::open(const std::string& path) {
  path_ = path;
  const WideText widePath = wide(path_);
  HRESULT status = AAFFileOpenExistingRead(widePath.c_str(), 0, &file_);
  // Each step runs only if the one before succeeded, so status ends up holding the first failure;
  // a failure part way can leave file_ set while the header or dictionary stays null.
  if (AAFRESULT_SUCCEEDED(status)) status = file_->GetHeader(&header_);
  if (AAFRESULT_SUCCEEDED(status)) status = header_->GetDictionary(&dictionary_);
  if (AAFRESULT_FAILED(status)) {
    std::ostringstream message;
    message << "cannot open " << path_ << ": status 0x" << std::hex << static_cast<aafUInt32>(status);
    fail(message.str());
  }
}

void OpenedAaf::fail(const std::string& message) {
  error_ = message;
  ADD_FAILURE() << message;
}

void OpenedAaf::close() {
  // The header and dictionary are released before Close, so no interface obtained from the file
  // outlives it. Calling close a second time does nothing, because every pointer is already null
  // by then.
  dictionary_.reset();
  header_.reset();
  if (file_) file_->Close();
  file_.reset();
}

std::vector<IAAFSmartPointer<IAAFObject>> OpenedAaf::mobs() const {
  std::vector<IAAFSmartPointer<IAAFObject>> found;
  IAAFSmartPointer<IEnumAAFMobs> mobs;
  // With no header, or when the enumeration cannot be created, the list is empty.
  if (!header_ || AAFRESULT_FAILED(header_->GetMobs(nullptr, &mobs))) return found;
  IAAFSmartPointer<IAAFMob> mob;
  // The loop ends at the first NextOne that fails, which marks the end of the enumeration.
  while (AAFRESULT_SUCCEEDED(mobs->NextOne(&mob))) {
    IAAFSmartPointer<IAAFObject> object;
    mob->QueryInterface(IID_IAAFObject, reinterpret_cast<void**>(&object));
    found.push_back(object);
  }
  return found;
}
