// The exported entry point of libaafcoapi.so, resolved by the loader.
#include "FileImpl.h"

extern "C" __attribute__((visibility("default"))) HRESULT AAFFileOpenExistingRead(aafCharacter_constptr pFileName,
                                                                                  aafUInt32 modeFlags,
                                                                                  IAAFFile** ppFile) {
  return aafcom::openExistingRead(pFileName, modeFlags, ppFile);
}
