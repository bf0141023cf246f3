// The failure of a dump: the status an AAF call returned, what was being
// done, and where in the dump (a JSON Pointer, built up while the failure
// travels out of the walk).
#pragma once

#include <stdexcept>
#include <string>

#include "AAFResult.h"

class DumpError : public std::runtime_error {
 public:
  DumpError(HRESULT status, std::string action);

  HRESULT status() const { return status_; }
  const std::string& action() const { return action_; }
  const std::string& where() const { return where_; }

  // Adds the path of the enclosing node in front of where().
  void prependPath(const std::string& segment);

  // "<action> failed with status 0x........ (NAME)[ at <where>]".
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  void compose();

  HRESULT status_;
  std::string action_;
  std::string where_;
  std::string message_;
};

// "/" and the key as a JSON Pointer segment: '~' as "~0", '/' as "~1".
std::string jsonPointerSegment(const std::string& key);

// Throws DumpError(status, action) when status is a failure.
inline void checkStatus(HRESULT status, const char* action) {
  if (AAFRESULT_FAILED(status)) throw DumpError(status, action);
}

// The name of a status of AAFResult.h ("AAFRESULT_NOT_AAF_FILE",
// "system error" for the wrapped 0x8007xxxx codes), or null for a status
// the layer does not document.
const char* aafStatusName(HRESULT status);

// The status as eight upper-case hex digits after "0x".
std::string statusHex(HRESULT status);
