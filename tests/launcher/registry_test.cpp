// The registry stand-in over a registry file in the export format.

#include "platform/registry.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using namespace platform;
using launcher_test::ScopedEnv;
using launcher_test::TempDir;

// Each test writes its own registry file in a fresh folder, and the registry variable points at it
// until the fixture is destroyed.
class Registry : public testing::Test {
 protected:
  void useRegistry(const std::string& bytes) { launcher_test::writeFile(file_, bytes); }

  // The value's data, read with ample room; empty with the failure in result.
  std::vector<BYTE> read(const char* key, const char* value, LONG* result = nullptr, DWORD* type = nullptr) {
    HKEY opened = nullptr;
    LONG rc = RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened);
    // 1024 bytes is more than any value here needs; size goes in as the room and comes back as the
    // bytes written.
    std::vector<BYTE> data(1024);
    DWORD size = static_cast<DWORD>(data.size());
    if (rc == ERROR_SUCCESS) {
      rc = RegQueryValueExA(opened, value, nullptr, type, data.data(), &size);
      // Checked inside the helper, so every read also tests that closing succeeds.
      EXPECT_EQ(RegCloseKey(opened), ERROR_SUCCESS);
    }
    if (result) *result = rc;
    // On failure the result is empty, so an empty value and a failed read differ only in result.
    data.resize(rc == ERROR_SUCCESS ? size : 0);
    return data;
  }

  // REG_SZ data includes its terminating zero; pass terminated = false for binary data, which has
  // none.
  static std::vector<BYTE> bytes(const std::string& text, bool terminated = true) {
    std::vector<BYTE> out(text.begin(), text.end());
    if (terminated) out.push_back(0);
    return out;
  }

  TempDir dir_;
  std::string file_ = (dir_.path() / "registry.reg").string();
  ScopedEnv env_{"LUMASET_REGISTRY", file_};
};

constexpr char kHeader[] = "Windows Registry Editor Version 5.00\r\n\r\n";

// A nonempty variable names the file; an empty or unset one falls back to the default path.
TEST(RegistryFile, NamedByTheEnvironmentElseTheDefault) {
  {
    ScopedEnv env("LUMASET_REGISTRY", "/some/where.reg");
    EXPECT_STREQ(registryFilePath(), "/some/where.reg");
  }
  {
    ScopedEnv env("LUMASET_REGISTRY", "");
    EXPECT_STREQ(registryFilePath(), "/etc/lumaset/registry.reg");
  }
  ScopedEnv env("LUMASET_REGISTRY", "x");
  // Unsetting after the ScopedEnv is safe: its destructor still restores whatever value was there
  // before the test.
  unsetenv("LUMASET_REGISTRY");
  EXPECT_STREQ(registryFilePath(), "/etc/lumaset/registry.reg");
}

// In the file, a doubled backslash stands for one backslash and a backslash-quote for a quote; the
// data carries a terminating zero and has type REG_SZ.
TEST_F(Registry, StringValueWithEscapes) {
  useRegistry(std::string(kHeader) +
              "[HKEY_LOCAL_MACHINE\\Software\\Test]\r\n"
              "\"Path\"=\"C:\\\\Program Files\\\\\\\"quoted\\\" end\"\r\n");
  DWORD type = 0;
  LONG rc;
  EXPECT_EQ(read("Software\\Test", "Path", &rc, &type), bytes("C:\\Program Files\\\"quoted\" end"));
  EXPECT_EQ(rc, ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
}

TEST_F(Registry, KeyAndValueNamesIgnoreCase) {
  useRegistry(std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane Technology\\Current Version]\n"
                                     "\"LUMASET\"=\"5.0\"\n");
  EXPECT_EQ(read("software\\corvane technology\\current version", "Lumaset"), bytes("5.0"));
}

// A key under a different root is not visible under HKEY_LOCAL_MACHINE; a missing value in a key
// that exists fails at the query, not at the open.
TEST_F(Registry, MissingKeyOrValue) {
  useRegistry(std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\Software\\Test]\n\"a\"=\"1\"\n"
                                     "[HKEY_CURRENT_USER\\Software\\Other]\n\"a\"=\"1\"\n");
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Missing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Other", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  LONG rc;
  read("Software\\Test", "b", &rc);
  EXPECT_EQ(rc, ERROR_FILE_NOT_FOUND);
}

// Keys above a section exist only as parents and hold no values. Opening a path relative to an
// open key also ignores case, and "deep" plus its zero gives 5.
TEST_F(Registry, ParentKeysExistWithTheirChildrenAndOpenRelative) {
  useRegistry(std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\Software\\A\\B\\C]\n\"v\"=\"deep\"\n");
  HKEY a = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\A", 0, KEY_READ, &a), ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(a, "v", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  HKEY c = nullptr;
  ASSERT_EQ(RegOpenKeyExA(a, "b\\c", 0, KEY_READ, &c), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExA(c, "v", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(RegCloseKey(c), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(a), ERROR_SUCCESS);
}

// A leading backslash gives a bad-path error rather than not-found.
TEST_F(Registry, SubKeyStartingWithBackslashIsABadPath) {
  useRegistry(std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\Software]\n");
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "\\Software", 0, KEY_READ, &key), ERROR_BAD_PATHNAME);
}

// With a room of 4 the query reports ERROR_MORE_DATA, sets size to the 5 needed and leaves data
// untouched. Null data with a size just reports the size and succeeds. Data with a null size is
// refused.
TEST_F(Registry, RoomRules) {
  useRegistry(std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\Software\\Test]\n\"v\"=\"abcd\"\n");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Test", 0, KEY_READ, &key), ERROR_SUCCESS);
  BYTE data[8];
  std::memset(data, 'x', sizeof data);
  DWORD size = 4;  // the text fits, its terminating zero does not
  EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, data, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(data[0], 'x');
  size = 5;
  EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, data, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 5u);
  EXPECT_STREQ(reinterpret_cast<char*>(data), "abcd");
  size = 0;
  DWORD type = 0;
  EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, data, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

// A null or empty value name reads the default "@" value. A dword comes out as four little-endian
// bytes. A trailing backslash joins a hex list onto the next line. An empty hex list is a value
// with zero bytes.
TEST_F(Registry, DwordHexAndDefaultValues) {
  useRegistry(std::string(kHeader) +
              "[HKEY_LOCAL_MACHINE\\Software\\Test]\n"
              "@=\"default\"\n"
              "\"number\"=dword:00000035\n"
              "\"binary\"=hex:41,42,\\\n"
              "  43\n"
              "\"none\"=hex:\n"
              "\"expand\"=hex(2):25,00,41,00,fc,00,3d,d8,00,de,00,00\n");
  DWORD type = 0;
  EXPECT_EQ(read("Software\\Test", nullptr), bytes("default"));
  EXPECT_EQ(read("Software\\Test", ""), bytes("default"));
  EXPECT_EQ(read("Software\\Test", "number", nullptr, &type), (std::vector<BYTE>{0x35, 0, 0, 0}));
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(read("Software\\Test", "binary", nullptr, &type), bytes("ABC", false));
  EXPECT_EQ(type, REG_BINARY);
  LONG rc;
  EXPECT_TRUE(read("Software\\Test", "none", &rc).empty());
  EXPECT_EQ(rc, ERROR_SUCCESS);
  // UTF-16LE text of a version 5.00 file is handed out as 8-bit (UTF-8) text.
  EXPECT_EQ(read("Software\\Test", "expand", nullptr, &type), bytes("%A\xC3\xBC\xF0\x9F\x98\x80"));
  EXPECT_EQ(type, REG_EXPAND_SZ);
}

// A REGEDIT4 file's hex(2) bytes are kept as they are, "AB" followed by its zero.
TEST_F(Registry, HexTextOfARegedit4FileIsTakenAsItStands) {
  useRegistry("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Test]\n\"v\"=hex(2):41,42,00\n");
  EXPECT_EQ(read("Software\\Test", "v"), bytes("AB"));
}

// A later section for the same key, in any case, adds to it: "A" replaces "a", and "b"=- removes
// b. [-key] removes the key with its children, and the value lines after it belong to no key.
TEST_F(Registry, LaterLinesChangeAndRemoveEarlierOnes) {
  useRegistry(std::string(kHeader) +
              "[HKEY_LOCAL_MACHINE\\Software\\Test]\n\"a\"=\"1\"\n\"b\"=\"2\"\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Gone\\Child]\n\"c\"=\"3\"\n"
              "[HKEY_LOCAL_MACHINE\\software\\test]\n\"A\"=\"one\"\n\"b\"=-\n"
              "[-HKEY_LOCAL_MACHINE\\Software\\Gone]\n"
              "\"ignored\"=\"after a removed key\"\n");
  LONG rc;
  EXPECT_EQ(read("Software\\Test", "a"), bytes("one"));
  read("Software\\Test", "b", &rc);
  EXPECT_EQ(rc, ERROR_FILE_NOT_FOUND);
  read("Software\\Gone\\Child", "c", &rc);
  EXPECT_EQ(rc, ERROR_FILE_NOT_FOUND);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Gone", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

// Each bad line is skipped on its own: an unclosed quote, a dword of nine digits, a bad hex digit,
// a line without '='. The comment's trailing backslash does not join the next line, since the key
// header after it is still read. Values under an unknown root do not reach HKEY_LOCAL_MACHINE.
TEST_F(Registry, CommentsAndMalformedLinesAreSkipped) {
  useRegistry(std::string(kHeader) +
              "; a comment \\\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Test]\n"
              "\"open\"=\"no closing quote\n"
              "\"number\"=dword:123456789\n"
              "\"bad\"=hex:4g\n"
              "garbage\n"
              "\"good\"=\"yes\"\n"
              "[HKEY_NOWHERE\\Software\\Test]\n"
              "\"good\"=\"no\"\n");
  LONG rc;
  for (const char* name : {"open", "number", "bad"}) {
    read("Software\\Test", name, &rc);
    EXPECT_EQ(rc, ERROR_FILE_NOT_FOUND) << name;
  }
  EXPECT_EQ(read("Software\\Test", "good"), bytes("yes"));
}

TEST_F(Registry, Utf16FileWithByteOrderMark) {
  const std::string text = std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\Software\\Test]\r\n\"v\"=\"Gr\xC3\xBC\xC3\x9F" "e\"\r\n";
  std::string utf16 = "\xFF\xFE";
  // The text is ASCII but for U+00FC and U+00DF.
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    unsigned unit = c;
    // A two-byte sequence led by 0xC3 becomes unit 0xC0 plus the low six bits of its second byte.
    // This holds only for characters from U+00C0 to U+00FF, which covers both here.
    if (c == 0xC3) unit = 0xC0 | (static_cast<unsigned char>(text[++i]) & 0x3F);
    utf16 += static_cast<char>(unit & 0xFF);
    utf16 += static_cast<char>(unit >> 8);
  }
  useRegistry(utf16);
  EXPECT_EQ(read("Software\\Test", "v"), bytes("Gr\xC3\xBC\xC3\x9F" "e"));
}

// The UTF-8 byte-order mark is skipped before the REGEDIT4 header is read.
TEST_F(Registry, Utf8FileWithByteOrderMark) {
  useRegistry("\xEF\xBB\xBFREGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Test]\n\"v\"=\"x\"\n");
  EXPECT_EQ(read("Software\\Test", "v"), bytes("x"));
}

// Without a header line the whole file is ignored. The inner ScopedEnv then points at a file that
// does not exist, with the same result.
TEST_F(Registry, AFileWithoutTheHeaderOrNoFileHoldsNoKeys) {
  useRegistry("[HKEY_LOCAL_MACHINE\\Software\\Test]\n\"v\"=\"x\"\n");
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Test", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  ScopedEnv missing("LUMASET_REGISTRY", (dir_.path() / "missing.reg").string());
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Test", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

// An open key keeps the values it had when opened, even after the file is rewritten; a fresh open
// after closing sees the new values.
TEST_F(Registry, AnOpenKeyKeepsItsValuesUntilClosed) {
  useRegistry(std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\Software\\Test]\n\"v\"=\"before\"\n");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Test", 0, KEY_READ, &key), ERROR_SUCCESS);
  useRegistry(std::string(kHeader) + "[HKEY_LOCAL_MACHINE\\Software\\Test]\n\"v\"=\"after\"\n");
  char data[16];
  DWORD size = sizeof data;
  EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size), ERROR_SUCCESS);
  EXPECT_STREQ(data, "before");
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(read("Software\\Test", "v"), bytes("after"));
}

// Closing a root key succeeds, while a null handle is refused by close, query and open alike.
TEST(RegistryHandles, ClosingRootAndNullKeys) {
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(nullptr, "v", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(nullptr, "Software", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
}

}  // namespace
