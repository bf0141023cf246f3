#include "FileDump.h"

#include "AAFSmartPointer.h"
#include "AafCalls.h"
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

void dumpDocument(IAAFHeader* header, JsonWriter& out) {
  auto object = queryInterface<IAAFObject>(header, IID_IAAFObject, "QueryInterface(IAAFObject) of the Header");
  out.beginObject();
  out.key("format");
  out.signedInteger(1);
  out.key("header");
  try {
    dumpObject(object.get(), out);
  } catch (DumpError& error) {
    error.prependPath("/header");
    throw;
  }
  out.endObject();
}

void dumpAafFile(const std::string& path, TextSink& sink) {
  OpenFile file(path);
  JsonWriter out(sink);
  dumpDocument(file.header().get(), out);
  // The end of the document reaches the sink only once the file closed well.
  file.close();
  out.finish();
}

std::string dumpAafFile(const std::string& path) {
  StringSink text;
  dumpAafFile(path, text);
  return text.text();
}
