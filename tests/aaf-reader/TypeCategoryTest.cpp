// Each type category answers its own interface only, and reads its values.
// Character values occur in no real file, so they are read from a value
// built over bytes with the file's character type.
#include <gtest/gtest.h>

#include "Auid.h"
#include "FileContext.h"
#include "ReaderFixture.h"
#include "ValueImpl.h"

using namespace readertest;

namespace {

// Releases the context from FileContext::open at scope exit, including when an ASSERT leaves the
// test early.
struct ContextHolder {
  aafcom::FileContext* context = nullptr;
  ~ContextHolder() {
    if (context) context->release();
  }
};

// A value of the type with that AUID over the given stored bytes.
IAAFSmartPointer<IAAFPropertyValue> valueOver(aafcom::FileContext& context, const char* typeId,
                                              std::vector<aafUInt8> bytes) {
  aafcom::ValueData data;
  // The length is taken before the bytes are moved into shared storage.
  data.length = bytes.size();
  data.bytes = std::make_shared<const std::vector<aafUInt8>>(std::move(bytes));
  // An AUID the model does not know leaves the returned value null.
  const aafmodel::TypeDefinition* type = context.model().findType(aafmodel::auid(typeId));
  IAAFSmartPointer<IAAFPropertyValue> value;
  if (type) *&value = new aafcom::ValueImpl(context, *type, std::move(data));
  return value;
}

// The position of each interface here is the index the test cases list, so reordering it changes
// every expected vector.
const IID* const kCategoryInterfaces[] = {
    &IID_IAAFTypeDefInt,   &IID_IAAFTypeDefCharacter,     &IID_IAAFTypeDefObjectRef, &IID_IAAFTypeDefRename,
    &IID_IAAFTypeDefEnum,  &IID_IAAFTypeDefExtEnum,       &IID_IAAFTypeDefFixedArray, &IID_IAAFTypeDefVariableArray,
    &IID_IAAFTypeDefSet,   &IID_IAAFTypeDefRecord,        &IID_IAAFTypeDefStream,    &IID_IAAFTypeDefString,
    &IID_IAAFTypeDefIndirect, &IID_IAAFTypeDefOpaque};

// The category interfaces a type answers, by their index in the list above.
std::vector<int> answeredInterfaces(IAAFTypeDef* type) {
  std::vector<int> answered;
  // The bound 14 is the number of entries in kCategoryInterfaces; the two must change together.
  for (int i = 0; i < 14; ++i) {
    IAAFSmartPointer<IUnknown> iface;
    // The answered interface is held in a smart pointer scoped to one iteration, so each
    // successful query is released before the next.
    if (AAFRESULT_SUCCEEDED(type->QueryInterface(*kCategoryInterfaces[i], reinterpret_cast<void**>(&iface))))
      answered.push_back(i);
  }
  return answered;
}

}  // namespace

// Uses a corpus file from the shared folder and is skipped when that folder is absent.
TEST(TypeCategory, EachTypeAnswersItsCategoryInterfaceOnly) {
  const std::string path = sharedFile("aaf-corpus/MC_Markers.aaf");
  if (path.empty()) GTEST_SKIP() << "shared AAF files not found";
  auto file = openFile(path);
  ASSERT_TRUE(file);
  IAAFSmartPointer<IAAFDictionary> dictionary;
  ASSERT_EQ(headerOf(file)->GetDictionary(&dictionary), AAFRESULT_SUCCESS);

  struct Case {
    const char* type;
    eAAFTypeCategory_t category;
    std::vector<int> interfaces;
  };
  // Strong and weak references both expect index 2, the single object-reference interface; opaque
  // expects 12 as well as 13 because, as its row notes, it is stored as indirect.
  const Case cases[] = {
      {"01010700-0000-0000-060e-2b3401040101", kAAFTypeCatInt, {0}},            // aafInt32
      {"01100100-0000-0000-060e-2b3401040101", kAAFTypeCatCharacter, {1}},      // aafCharacter
      {"05020600-0000-0000-060e-2b3401040101", kAAFTypeCatStrongObjRef, {2}},   // segment reference
      {"05010300-0000-0000-060e-2b3401040101", kAAFTypeCatWeakObjRef, {2}},     // data definition reference
      {"01012001-0000-0000-060e-2b3401040101", kAAFTypeCatRename, {3}},         // aafPositionType
      {"01040100-0000-0000-060e-2b3401040101", kAAFTypeCatEnum, {4}},           // Boolean
      {"02020104-0000-0000-060e-2b3401040101", kAAFTypeCatExtEnum, {5}},        // UsageType
      {"04010800-0000-0000-060e-2b3401040101", kAAFTypeCatFixedArray, {6}},     // aafUInt8Array8
      {"05060500-0000-0000-060e-2b3401040101", kAAFTypeCatVariableArray, {7}},  // mob slot vector
      {"04030200-0000-0000-060e-2b3401040101", kAAFTypeCatSet, {8}},            // UInt32Set
      {"03010100-0000-0000-060e-2b3401040101", kAAFTypeCatRecord, {9}},         // Rational
      {"04100200-0000-0000-060e-2b3401040101", kAAFTypeCatStream, {10}},        // Stream
      {"01100200-0000-0000-060e-2b3401040101", kAAFTypeCatString, {11}},        // aafString
      {"04100300-0000-0000-060e-2b3401040101", kAAFTypeCatIndirect, {12}},      // aafIndirect
      {"04100400-0000-0000-060e-2b3401040101", kAAFTypeCatOpaque, {12, 13}},    // aafOpaque, stored as indirect
  };
  for (const Case& c : cases) {
    IAAFSmartPointer<IAAFTypeDef> type;
    // The AUID is streamed into each failure message so a failing row can be identified.
    ASSERT_EQ(dictionary->LookupTypeDef(aafmodel::auid(c.type), &type), AAFRESULT_SUCCESS) << c.type;
    eAAFTypeCategory_t category = kAAFTypeCatUnknown;
    ASSERT_EQ(type->GetTypeCategory(&category), AAFRESULT_SUCCESS);
    EXPECT_EQ(category, c.category) << c.type;
    EXPECT_EQ(answeredInterfaces(type), c.interfaces) << c.type;
  }
  // An AUID absent from the dictionary must yield TYPE_NOT_FOUND rather than success.
  IAAFSmartPointer<IAAFTypeDef> missing;
  EXPECT_EQ(dictionary->LookupTypeDef(aafmodel::auid("01020304-0506-0708-090a-0b0c0d0e0f10"), &missing),
            AAFRESULT_TYPE_NOT_FOUND);
}

// Needs no corpus content beyond an open context, since the values are built in memory by
// valueOver.
TEST(TypeCategory, CharacterValuesAndStringsOfThem) {
  const std::string path = sharedFile("aaf-corpus/DR_Empty.aaf");
  if (path.empty()) GTEST_SKIP() << "shared AAF files not found";
  ContextHolder holder;
  ASSERT_EQ(aafcom::FileContext::open(path, &holder.context), AAFRESULT_SUCCESS);
  aafcom::FileContext& context = *holder.context;

  // The two stored bytes are read low byte first: 0xE9 + (0x00 << 8) = 0x00E9, which the check
  // below expects.
  auto character = valueOver(context, "01100100-0000-0000-060e-2b3401040101", {0xe9, 0x00});
  ASSERT_TRUE(character);
  IAAFSmartPointer<IAAFTypeDef> type;
  character->GetType(&type);
  auto characterType = query<IAAFTypeDefCharacter>(type, IID_IAAFTypeDefCharacter);
  ASSERT_TRUE(characterType);
  aafCharacter unit = 0;
  EXPECT_EQ(characterType->GetCharacter(character, &unit), AAFRESULT_SUCCESS);
  EXPECT_EQ(unit, 0x00e9);

  // A string of two characters and its terminator: three stored elements.
  auto text = valueOver(context, "01100200-0000-0000-060e-2b3401040101", {'h', 0, 'i', 0, 0, 0});
  IAAFSmartPointer<IAAFTypeDef> stringType;
  text->GetType(&stringType);
  auto string = query<IAAFTypeDefString>(stringType, IID_IAAFTypeDefString);
  ASSERT_TRUE(string);
  aafUInt32 count = 0;
  EXPECT_EQ(string->GetCount(text, &count), AAFRESULT_SUCCESS);
  // Six stored bytes at two per character give 3, so the count includes the terminator.
  EXPECT_EQ(count, 3u);
  aafCharacter buffer[3] = {};
  // A 4-byte buffer holds only two of the three elements, so the call must fail with SMALLBUF
  // instead of truncating.
  EXPECT_EQ(string->GetElements(text, reinterpret_cast<aafMemPtr_t>(buffer), 4), AAFRESULT_SMALLBUF);
  // sizeof buffer is exactly three elements, the smallest size that succeeds.
  EXPECT_EQ(string->GetElements(text, reinterpret_cast<aafMemPtr_t>(buffer), sizeof buffer), AAFRESULT_SUCCESS);
  EXPECT_EQ(buffer[1], 'i');
  IAAFSmartPointer<IAAFTypeDef> elementType;
  // The string's element type must itself report the character category.
  ASSERT_EQ(string->GetType(&elementType), AAFRESULT_SUCCESS);
  eAAFTypeCategory_t category = kAAFTypeCatUnknown;
  elementType->GetTypeCategory(&category);
  EXPECT_EQ(category, kAAFTypeCatCharacter);
}

// Widening must follow the type's signedness, not its bytes: 0xFF gives -1 as aafInt8 and 255 as
// aafUInt8, and FE FF FF FF read low byte first is 0xFFFFFFFE, which is -2 as aafInt32.
TEST(TypeCategory, IntegersWidenBySignedness) {
  const std::string path = sharedFile("aaf-corpus/DR_Empty.aaf");
  if (path.empty()) GTEST_SKIP() << "shared AAF files not found";
  ContextHolder holder;
  ASSERT_EQ(aafcom::FileContext::open(path, &holder.context), AAFRESULT_SUCCESS);
  struct Case {
    const char* type;
    std::vector<aafUInt8> bytes;
    aafInt64 widened;
  };
  const Case cases[] = {
      {"01010500-0000-0000-060e-2b3401040101", {0xff}, -1},                    // aafInt8
      {"01010100-0000-0000-060e-2b3401040101", {0xff}, 255},                   // aafUInt8
      {"01010300-0000-0000-060e-2b3401040101", {0xff, 0xff, 0xff, 0xff}, 0xffffffffLL},  // aafUInt32
      {"01010700-0000-0000-060e-2b3401040101", {0xfe, 0xff, 0xff, 0xff}, -2},  // aafInt32
  };
  for (const Case& c : cases) {
    auto value = valueOver(*holder.context, c.type, c.bytes);
    IAAFSmartPointer<IAAFTypeDef> type;
    value->GetType(&type);
    auto integer = query<IAAFTypeDefInt>(type, IID_IAAFTypeDefInt);
    ASSERT_TRUE(integer) << c.type;
    aafInt64 widened = 0;
    // The 8-byte buffer receives the value widened to 64 bits.
    EXPECT_EQ(integer->GetInteger(value, reinterpret_cast<aafMemPtr_t>(&widened), 8), AAFRESULT_SUCCESS);
    EXPECT_EQ(widened, c.widened) << c.type;
    aafUInt8 tooSmall = 0;
    // Only multi-byte types are checked, because a one-byte type fits the one-byte buffer; larger
    // ones must report failure rather than truncate.
    if (c.bytes.size() > 1) {
      EXPECT_NE(integer->GetInteger(value, &tooSmall, 1), AAFRESULT_SUCCESS);
    }
  }
}
