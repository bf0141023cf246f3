// The run-time loader: a failed load reports "module not found" and the
// next call tries again; the library is found beside the program.
#include <gtest/gtest.h>

#include "AAFLoader.h"

TEST(Loader, FailedLoadIsRetriedByTheNextCall) {
  AAFUnload();
  EXPECT_EQ(AAFLoad("libaafcoapi-missing.so"), AAFRESULT_DLL_LOAD_FAILED);
  const aafCharacter missing[] = {'/', 'n', 'o', 'p', 'e', 0};
  IAAFFile* file = nullptr;
  // The default library is found beside this program and answers for the path.
  EXPECT_EQ(AAFFileOpenExistingRead(missing, 0, &file), AAFRESULT_FILE_NOT_FOUND);
  EXPECT_EQ(file, nullptr);
  // Loaded once, a request for another name is answered by the loaded library.
  EXPECT_EQ(AAFLoad("libaafcoapi-missing.so"), AAFRESULT_SUCCESS);
  EXPECT_EQ(AAFUnload(), AAFRESULT_SUCCESS);
  EXPECT_EQ(AAFLoad("libaafcoapi-missing.so"), AAFRESULT_DLL_LOAD_FAILED);
}

TEST(Loader, UnloaderUnloadsTheLibrary) {
  ASSERT_EQ(AAFLoad(nullptr), AAFRESULT_SUCCESS);
  { AAFLoaderUnloader unloader; }
  // Unloaded: a named load of a missing library fails again.
  EXPECT_EQ(AAFLoad("libaafcoapi-missing.so"), AAFRESULT_DLL_LOAD_FAILED);
}
