// ExtractAAFtoXML and isAAFFile, the entry points of the library.
#include <cstring>
#include <vector>

#include "AAF.h"
#include "AAFMetaXMLExtractor.h"
#include "AAFSmartPointer.h"
#include "LumasetPublisher.h"
#include "TextUtils.h"

// A new extractor is built for each call and gets the context passed in; nothing of the extraction
// is kept once the call returns.
bool AAFExtractorContext::ExtractAAFtoXML(unsigned short* xmlOutPath, unsigned short* aafInPath,
                                          AAFExtractorContext context) {
  AAFMetaXMLExtractor extractor;
  return extractor.extractToXML(xmlOutPath, aafInPath, context);
}

bool AAFExtractorContext::ExtractAAFtoXML(char* xmlOutPath, char* aafInPath, AAFExtractorContext context) {
  AAFMetaXMLExtractor extractor;
  return extractor.extractToXML(xmlOutPath, aafInPath, context);
}

long isAAFFile(unsigned short* path) {
  IAAFSmartPointer<IAAFFile> file;
  HRESULT status = AAFFileOpenExistingRead(path, 0, &file);
  // The file is closed again at once whenever the open produced one; only the status of the open
  // is reported.
  if (file) file->Close();
  return status;
}

long isAAFFile(char* path) {
  // A null narrow path is passed on as a null wide path, so both forms give the same status for
  // it.
  if (!path) return isAAFFile(static_cast<unsigned short*>(nullptr));
  // strlen + 1 units are enough for valid UTF-8, which never decodes to more UTF-16 units than it
  // has bytes; were it not to fit, the zero-filled vector stays an empty path.
  std::vector<unsigned short> widePath(std::strlen(path) + 1, 0);
  ansiToWideN(widePath.data(), static_cast<int>(widePath.size()), path);
  return isAAFFile(widePath.data());
}
