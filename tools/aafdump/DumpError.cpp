/*
 * Builds the text of DumpError and the helpers it uses. compose() rebuilds the message from the
 * action, the hex status, its known name and the JSON Pointer path. It runs again each time
 * prependPath adds an outer segment, so what() always reflects the path gathered so far. Status
 * names come from a fixed table, with a fallback for the 0x8007 family.
 */
#include "DumpError.h"

#include <cstdio>
#include <utility>

namespace {

struct NamedStatus {
  HRESULT status;
  const char* name;
};

// Pairs each status with its own spelling, so the table cannot list a name under the wrong code.
#define NAMED(code) {code, #code}
constexpr NamedStatus kDocumentedStatuses[] = {
    NAMED(AAFRESULT_SUCCESS),
    NAMED(E_FAIL),
    NAMED(E_NOINTERFACE),
    NAMED(AAFRESULT_OPEN_FAILURE),
    NAMED(AAFRESULT_BADHEAD),
    NAMED(AAFRESULT_INVALID_BYTEORDER),
    NAMED(AAFRESULT_NOT_AAF_FILE),
    NAMED(AAFRESULT_FILE_NOT_FOUND),
    NAMED(AAFRESULT_NOT_READABLE),
    NAMED(AAFRESULT_READ_FAILURE),
    NAMED(AAFRESULT_SMALLBUF),
    NAMED(AAFRESULT_NULLOBJECT),
    NAMED(AAFRESULT_BADINDEX),
    NAMED(AAFRESULT_BAD_PROP),
    NAMED(AAFRESULT_BAD_TYPE),
    NAMED(AAFRESULT_PROP_NOT_PRESENT),
    NAMED(AAFRESULT_BAD_TYPE_CATEGORY),
    NAMED(AAFRESULT_OBJECT_NOT_FOUND),
    NAMED(AAFRESULT_TYPE_NOT_FOUND),
    NAMED(AAFRESULT_CLASS_NOT_FOUND),
    NAMED(AAFRESULT_NO_MORE_MOBS),
    NAMED(AAFRESULT_NO_MORE_OBJECTS),
    NAMED(AAFRESULT_NOMEMORY),
    NAMED(AAFRESULT_NULL_PARAM),
    NAMED(AAFRESULT_INTERNAL_ERROR),
    NAMED(AAFRESULT_ILLEGAL_VALUE),
    NAMED(AAFRESULT_INVALID_PARAM),
    NAMED(AAFRESULT_INCONSISTENCY),
    NAMED(AAFRESULT_DLL_LOAD_FAILED),
};
#undef NAMED

}  // namespace

// The base class gets empty text because what() is overridden to return message_.
DumpError::DumpError(HRESULT status, std::string action)
    : std::runtime_error(""), status_(status), action_(std::move(action)) {
  compose();
}

// Segments arrive innermost first as the error unwinds. Inserting at the front turns "/name"
// followed by "/header" into "/header/name".
void DumpError::prependPath(const std::string& segment) {
  where_.insert(0, segment);
  compose();
}

void DumpError::compose() {
  const char* name = aafStatusName(status_);
  message_ = action_ + " failed with status " + statusHex(status_) + " (" + (name ? name : "undocumented") + ")";
  if (!where_.empty()) message_ += " at " + where_;
}

// Escapes per JSON Pointer: the key "a/b~c" becomes "/a~1b~0c". An empty key gives just "/".
std::string jsonPointerSegment(const std::string& key) {
  std::string segment = "/";
  for (char c : key) {
    if (c == '~') {
      segment += "~0";
    } else if (c == '/') {
      segment += "~1";
    } else {
      segment += c;
    }
  }
  return segment;
}

// The table is searched first, so a listed code keeps its own name even when it falls in the
// 0x8007 range.
const char* aafStatusName(HRESULT status) {
  for (const NamedStatus& known : kDocumentedStatuses) {
    if (known.status == status) return known.name;
  }
  if ((static_cast<aafUInt32>(status) & 0xFFFF0000u) == 0x80070000u) return "system error";
  return nullptr;
}

// Prints the 32-bit pattern, so -1 shows as 0xFFFFFFFF.
std::string statusHex(HRESULT status) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<aafUInt32>(status));
  return text;
}
