#include "AAFMetaXMLExtractor.h"

#include "TextUtils.h"

namespace {

// A UTF-16 copy of a UTF-8 path, or null for null.
class WidePath {
 public:
  explicit WidePath(const char* path) : present_(path != nullptr), text_(wideFromAnsi(path)) {}
  unsigned short* get() { return present_ ? &text_[0] : nullptr; }

 private:
  bool present_;
  WideText text_;
};

}  // namespace

bool AAFMetaXMLExtractor::extractToXML(char* xmlOutPath, char* aafInPath, AAFExtractorContext context) {
  WidePath xmlPath(xmlOutPath);
  WidePath aafPath(aafInPath);
  return extractToXML(xmlPath.get(), aafPath.get(), context);
}
