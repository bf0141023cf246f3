// The launcher's registry look-ups and its working texts.

#include <string>

#include <gtest/gtest.h>

#include "manager_launcher.h"
#include "test_support.h"

namespace {

using launcher_test::launcherRegistry;
using launcher_test::ScopedEnv;
using launcher_test::TempDir;
using lumaset_manager::lookUpInstallLocation;

// Members initialize in declaration order, and that order matters: file_ is built from dir_, and
// env_ points the registry variable at file_ for the life of each test.
class LookUp : public testing::Test {
 protected:
  // Rewrites the same file on each call; the second look-up in AVersionKeyOfUpTo255Characters
  // gives a different result, so the file is read again on every look-up.
  void useRegistry(const std::string& bytes) { launcher_test::writeFile(file_, bytes); }

  TempDir dir_;
  std::string file_ = (dir_.path() / "registry.reg").string();
  ScopedEnv env_{"LUMASET_REGISTRY", file_};
};

// These constants end lines with a lone line feed, not the carriage return and line feed that
// launcherRegistry writes, so both endings are exercised.
constexpr char kHeader[] = "Windows Registry Editor Version 5.00\n";
constexpr char kCurrentVersion[] = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane Technology\\Current Version]\n";
// Left open so a test appends the version and the closing bracket itself.
constexpr char kVersionKey[] = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane Technology\\Lumaset\\";

TEST_F(LookUp, FindsTheInstallLocationOfTheInstalledVersion) {
  useRegistry(launcherRegistry("5.0", "/opt/Corvane Technology/Lumaset"));
  EXPECT_EQ(lookUpInstallLocation(), "/opt/Corvane Technology/Lumaset");
}

// The look-up is a chain: open the Current Version key, read its value naming the version, open
// the key for that version, read its InstallLocation. Each registry below breaks exactly one link,
// and each break must give an empty location.
TEST_F(LookUp, EachFailedStepGivesNoLocation) {
  const std::string install = std::string(kVersionKey) + "5.0]\n\"InstallLocation\"=\"/opt/l\"\n";
  for (const std::string& registry : {
           // In the hex case, the text stops at the leading zero byte, so the version is empty
           // even though a byte follows it.
           std::string(kHeader),                                                        // no Current Version key
           std::string(kHeader) + kCurrentVersion + install,                            // no Lumaset value
           std::string(kHeader) + kCurrentVersion + "\"Lumaset\"=\"\"\n" + install,     // empty Lumaset value
           std::string(kHeader) + kCurrentVersion + "\"Lumaset\"=hex:00,35\n" + install,  // empty text
           std::string(kHeader) + kCurrentVersion + "\"Lumaset\"=\"4.0\"\n" + install,  // no version key
           std::string(kHeader) + kCurrentVersion + "\"Lumaset\"=\"5.0\"\n" + kVersionKey + "5.0]\n",  // no value
           std::string(kHeader) + kCurrentVersion + "\"Lumaset\"=\"5.0\"\n" + kVersionKey +
               "5.0]\n\"InstallLocation\"=\"\"\n",  // empty install location
       }) {
    useRegistry(registry);
    EXPECT_EQ(lookUpInstallLocation(), "") << registry;
  }
}

// The InstallLocation bytes carry no terminating zero, yet the text is the whole four bytes
// "/opt".
TEST_F(LookUp, TheValueTypeIsNotLookedAt) {
  // dword 0x35 is the bytes 35 00 00 00: the text "5".
  useRegistry(std::string(kHeader) + kCurrentVersion + "\"Lumaset\"=dword:00000035\n" + kVersionKey +
              "5]\n\"InstallLocation\"=hex:2f,6f,70,74\n");
  EXPECT_EQ(lookUpInstallLocation(), "/opt");
}

// The version reads as "5", so the key opened ends in "5", and the location is cut to "/o".
TEST_F(LookUp, TheTextEndsAtTheFirstZeroByte) {
  useRegistry(std::string(kHeader) + kCurrentVersion + "\"Lumaset\"=hex:35,00,36\n" + kVersionKey +
              "5]\n\"InstallLocation\"=hex:2f,6f,00,70\n");
  EXPECT_EQ(lookUpInstallLocation(), "/o");
}

// 36 + 219 gives a key path of 255 characters, which is found; 36 + 220 gives 256, which is
// refused.
TEST_F(LookUp, AVersionKeyOfUpTo255Characters) {
  // The prefix "Software\Corvane Technology\Lumaset\" has 36 characters.
  const std::string fits(219, 'v');
  useRegistry(launcherRegistry(fits, "/opt/l"));
  EXPECT_EQ(lookUpInstallLocation(), "/opt/l");
  const std::string tooLong(220, 'v');
  useRegistry(launcherRegistry(tooLong, "/opt/l"));
  EXPECT_EQ(lookUpInstallLocation(), "");
}

// Unlike tooLong above, this fails at reading the version value itself, before any key is opened.
TEST_F(LookUp, AVersionLargerThanItsRoom) {
  // 256 characters and the zero byte: 257 bytes for a room of 256.
  useRegistry(launcherRegistry(std::string(256, 'v'), "/opt/l"));
  EXPECT_EQ(lookUpInstallLocation(), "");
}

// 259 characters plus the zero fill the 260 bytes exactly; one more character needs 261 bytes, and
// the read fails.
TEST_F(LookUp, AnInstallLocationFillsItsRoomOfTwoHundredSixtyBytes) {
  const std::string fits = "/" + std::string(258, 'i');  // 259 characters and the zero byte
  useRegistry(launcherRegistry("5.0", fits));
  EXPECT_EQ(lookUpInstallLocation(), fits);
  useRegistry(launcherRegistry("5.0", fits + "i"));  // 261 bytes
  EXPECT_EQ(lookUpInstallLocation(), "");
  // 260 bytes without a zero byte: the text is all of them.
  std::string hex;
  // "2f" and then 259 times ",69": 260 bytes, a slash followed by 259 'i', with no zero byte.
  for (int i = 0; i < 260; ++i) hex += i ? ",69" : "2f";
  useRegistry(std::string(kHeader) + kCurrentVersion + "\"Lumaset\"=\"5.0\"\n" + kVersionKey +
              "5.0]\n\"InstallLocation\"=hex:" + hex + "\n");
  EXPECT_EQ(lookUpInstallLocation(), "/" + std::string(259, 'i'));
}

// The runtime's path is appended after a slash without checking for one already present, so
// "/opt/x/" yields a double slash.
TEST(JavaPath, TheInstallLocationFollowedByTheRuntimesPath) {
  char javaPath[lumaset_manager::kJavaPathRoom];
  ASSERT_TRUE(lumaset_manager::composeJavaPath("/opt/Corvane Install", javaPath));
  EXPECT_STREQ(javaPath, "/opt/Corvane Install/jre/bin/java");
  ASSERT_TRUE(lumaset_manager::composeJavaPath("/opt/x/", javaPath));
  EXPECT_STREQ(javaPath, "/opt/x//jre/bin/java");
}

// A sentinel byte placed past the room shows that nothing is written beyond it; on failure, the
// first byte shows that the buffer is left as it was.
TEST(JavaPath, FitsInTwoHundredSixtyBytesOrIsNotComposed) {
  // "/jre/bin/java" has 13 characters: an install location of 246 gives 259.
  char javaPath[lumaset_manager::kJavaPathRoom + 1];
  javaPath[lumaset_manager::kJavaPathRoom] = '#';
  ASSERT_TRUE(lumaset_manager::composeJavaPath(std::string(246, 'i'), javaPath));
  EXPECT_EQ(std::string(javaPath), std::string(246, 'i') + "/jre/bin/java");
  EXPECT_EQ(javaPath[lumaset_manager::kJavaPathRoom], '#');
  javaPath[0] = '@';
  EXPECT_FALSE(lumaset_manager::composeJavaPath(std::string(247, 'i'), javaPath));
  EXPECT_EQ(javaPath[0], '@');
  EXPECT_EQ(javaPath[lumaset_manager::kJavaPathRoom], '#');
}

// The folder keeps everything up to and including the last slash; a bare name with no slash has no
// folder and fails.
TEST(WorkingFolder, TheFolderOfTheProgramWithItsTrailingSlash) {
  char folder[lumaset_manager::kLauncherPathRoom];
  ASSERT_TRUE(lumaset_manager::folderOf("/opt/Corvane/bin/LumasetManager", folder));
  EXPECT_STREQ(folder, "/opt/Corvane/bin/");
  ASSERT_TRUE(lumaset_manager::folderOf("/LumasetManager", folder));
  EXPECT_STREQ(folder, "/");
  EXPECT_FALSE(lumaset_manager::folderOf("LumasetManager", folder));
}

}  // namespace
