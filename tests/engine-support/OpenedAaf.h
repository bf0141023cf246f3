// An AAF file opened read-only through the loader, with its header,
// dictionary and mobs; closed when destroyed.
#pragma once

#include <string>
#include <vector>

#include "AAF.h"
#include "AAFSmartPointer.h"

class OpenedAaf {
 public:
  // Opens the file at path; a failure is reported to the running test, kept
  // in error() and leaves the header and dictionary null.
  explicit OpenedAaf(const std::string& path);
  OpenedAaf(const OpenedAaf&) = delete;
  OpenedAaf& operator=(const OpenedAaf&) = delete;
  virtual ~OpenedAaf();

  bool opened() const { return static_cast<bool>(dictionary_); }
  // What failed, or empty.
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  IAAFHeader* header() const { return header_.get(); }
  IAAFSmartPointer<IAAFHeader> headerPointer() const { return header_; }
  IAAFDictionary* dictionary() const { return dictionary_.get(); }

  // The mobs in the order the header enumerates them.
  std::vector<IAAFSmartPointer<IAAFObject>> mobs() const;

 protected:
  // Nothing open yet: a subclass writes the file first.
  OpenedAaf() = default;
  void open(const std::string& path);
  void fail(const std::string& message);
  void close();

 private:
  std::string path_;
  std::string error_;
  IAAFSmartPointer<IAAFFile> file_;
  IAAFSmartPointer<IAAFHeader> header_;
  IAAFSmartPointer<IAAFDictionary> dictionary_;
};

// Fails the test (and returns from it) when the file could not be written or
// opened.
#define ASSERT_OPENED(aaf) ASSERT_EQ((aaf).error(), "")
