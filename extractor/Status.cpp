/*
 * Failed statuses become thrown HRESULT values; any other status passes through.
 */
#include "Status.h"

HRESULT throwIfFailed(HRESULT status) {
  if (status < 0) throw status;
  return status;
}

void throwUnless(bool condition, HRESULT status) {
  if (!condition) throw status;
}
