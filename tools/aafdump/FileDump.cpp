#include "FileDump.h"

#include "AAFSmartPointer.h"
#include "AafCalls.h"
#include "CanonicalJson.h"
#include "ObjectDump.h"

namespace {

// Closes the file when the dump leaves early; close() closes it on the
// way out of a successful dump and reports a failure.
class OpenFile {
 public:
  explicit OpenFile(const std::string& path) {
    const Utf16String widePath = utf8ToUtf16(path);
    checkStatus(AAFFileOpenExistingRead(widePath.c_str(), 0, &file_), "opening the file (AAFFileOpenExistingRead)");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (file_) file_->Close();
  }

  IAAFSmartPointer<IAAFHeader> header() const {
    IAAFSmartPointer<IAAFHeader> header;
    checkStatus(file_->GetHeader(&header), "IAAFFile::GetHeader");
    return header;
  }

  void close() {
    const HRESULT status = file_->Close();
    file_.reset();
    checkStatus(status, "IAAFFile::Close");
  }

 private:
  IAAFSmartPointer<IAAFFile> file_;
};

}  // namespace

JsonNode dumpDocument(IAAFHeader* header) {
  auto object = queryInterface<IAAFObject>(header, IID_IAAFObject, "QueryInterface(IAAFObject) of the Header");
  JsonNode document = JsonNode::object();
  document.add("format", JsonNode::signedInteger(1));
  try {
    document.add("header", dumpObject(object.get()));
  } catch (DumpError& error) {
    error.prependPath("/header");
    throw;
  }
  return document;
}

std::string dumpAafFile(const std::string& path) {
  OpenFile file(path);
  const JsonNode document = dumpDocument(file.header().get());
  file.close();
  return writeCanonicalJson(document);
}
