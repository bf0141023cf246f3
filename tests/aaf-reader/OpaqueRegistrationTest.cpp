// An opaque value whose actual type the file does not define becomes
// readable once a rename of UInt8Array is registered under its key, in the
// in-memory dictionary only.
#include <gtest/gtest.h>

#include "AAFUIDs.h"
#include "DictionaryImpl.h"
#include "Auid.h"
#include "FileContext.h"
#include "ReaderFixture.h"
#include "ValueImpl.h"

using namespace readertest;

TEST(OpaqueRegistration, UnknownKeyIsReadableAfterRegistration) {
  // The file only supplies a context and model. The opaque value itself is built by hand.
  const std::string path = sharedFile("aaf-corpus/DR_Empty.aaf");
  if (path.empty()) GTEST_SKIP() << "shared AAF files not found";
  aafcom::FileContext* context = nullptr;
  ASSERT_EQ(aafcom::FileContext::open(path, &context), AAFRESULT_SUCCESS);
  {
    // A key the file does not define, so it names no type until registration.
    const aafUID_t key = aafmodel::auid("0a0b0c0d-1111-2222-3333-444455556666");
    // The stored form is the head byte, the 16 key bytes, then the three data bytes 7, 8, 9.
    std::vector<aafUInt8> stored = {0x4c};
    aafUInt8 keyBytes[16];
    aafmodel::auidToBytes(key, keyBytes);
    stored.insert(stored.end(), keyBytes, keyBytes + 16);
    stored.insert(stored.end(), {7, 8, 9});
    aafcom::ValueData data;
    // The length covers the whole stored form, head and key included, which is 20 bytes.
    data.length = stored.size();
    data.bytes = std::make_shared<const std::vector<aafUInt8>>(std::move(stored));
    const aafmodel::TypeDefinition* opaqueType = context->model().findType(aafmodel::auid("04100400-0000-0000-060e-2b3401040101"));
    ASSERT_TRUE(opaqueType);
    IAAFSmartPointer<IAAFPropertyValue> value;
    *&value = new aafcom::ValueImpl(*context, *opaqueType, std::move(data));

    IAAFSmartPointer<IAAFTypeDef> type;
    value->GetType(&type);
    auto opaque = query<IAAFTypeDefOpaque>(type, IID_IAAFTypeDefOpaque);
    auto indirect = query<IAAFTypeDefIndirect>(type, IID_IAAFTypeDefIndirect);
    // The opaque type answers to both the opaque and the indirect interface.
    ASSERT_TRUE(opaque && indirect);
    aafUID_t actualId{};
    ASSERT_EQ(opaque->GetActualTypeID(value, &actualId), AAFRESULT_SUCCESS);
    EXPECT_TRUE(actualId == key);
    IAAFSmartPointer<IAAFPropertyValue> actual;
    // The actual type ID is readable from the stored key, but no type has that key yet, so the
    // actual value cannot be built.
    EXPECT_EQ(indirect->GetActualValue(value, &actual), AAFRESULT_TYPE_NOT_FOUND);

    // Register a rename of UInt8Array under the key in the dictionary.
    IAAFSmartPointer<IAAFDictionary> dictionary;
    *&dictionary = new aafcom::DictionaryImpl(*context);
    IAAFSmartPointer<IAAFTypeDef> bytesType;
    ASSERT_EQ(dictionary->LookupTypeDef(kAAFTypeID_UInt8Array, &bytesType), AAFRESULT_SUCCESS);
    IAAFSmartPointer<IUnknown> created;
    // Creates a rename that is not yet initialised.
    ASSERT_EQ(dictionary->CreateMetaInstance(kAAFClassID_TypeDefRename, IID_IAAFTypeDefRename, &created),
              AAFRESULT_SUCCESS);
    auto rename = query<IAAFTypeDefRename>(created, IID_IAAFTypeDefRename);
    auto renameDef = query<IAAFTypeDef>(created, IID_IAAFTypeDef);
    ASSERT_TRUE(rename && renameDef);
    const std::vector<aafCharacter> name = utf16("Opaque Data");
    ASSERT_EQ(rename->Initialize(key, bytesType, name.data()), AAFRESULT_SUCCESS);
    ASSERT_EQ(dictionary->RegisterOpaqueTypeDef(renameDef), AAFRESULT_SUCCESS);
    IAAFSmartPointer<IAAFTypeDef> found;
    ASSERT_EQ(dictionary->LookupTypeDef(key, &found), AAFRESULT_SUCCESS);
    // Object identity is compared through IUnknown, since other interface pointers of one object
    // may differ.
    EXPECT_EQ(query<IUnknown>(found, IID_IUnknown).get(), query<IUnknown>(renameDef, IID_IUnknown).get());
    // Registering the same definition again fails, and so does initialising the rename a second
    // time.
    EXPECT_NE(dictionary->RegisterOpaqueTypeDef(renameDef), AAFRESULT_SUCCESS);
    EXPECT_NE(rename->Initialize(key, bytesType, name.data()), AAFRESULT_SUCCESS);

    // After registration the same value resolves through the dictionary's new entry.
    ASSERT_EQ(indirect->GetActualValue(value, &actual), AAFRESULT_SUCCESS);
    IAAFSmartPointer<IAAFTypeDef> actualType;
    actual->GetType(&actualType);
    // The registered type is the object the dictionary now finds.
    auto sameA = query<IUnknown>(actualType, IID_IUnknown);
    auto sameB = query<IUnknown>(renameDef, IID_IUnknown);
    EXPECT_EQ(sameA.get(), sameB.get());

    IAAFSmartPointer<IAAFPropertyValue> base;
    // The rename's base value is a variable array of the three bytes after the head and key.
    ASSERT_EQ(rename->GetBaseValue(actual, &base), AAFRESULT_SUCCESS);
    IAAFSmartPointer<IAAFTypeDef> baseType;
    base->GetType(&baseType);
    auto array = query<IAAFTypeDefVariableArray>(baseType, IID_IAAFTypeDefVariableArray);
    ASSERT_TRUE(array);
    aafUInt32 count = 0;
    EXPECT_EQ(array->GetCount(base, &count), AAFRESULT_SUCCESS);
    EXPECT_EQ(count, 3u);
  }
  // Called after the block closes, so every smart pointer made inside it is released before the
  // context.
  context->release();
}
