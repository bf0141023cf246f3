// Values that wrap another (renames, indirect and opaque values), and the
// categories the renderer does not know.
#include "AAFUIDs.h"
#include "FakeTypes.h"
#include "PropertyAccess.h"
#include "RenderFixture.h"

namespace {

// A position is a rename of an integer, so it renders as 0x5 and sets LastInteger just as the
// integer would.
TEST_F(RenderTest, RenameAndIndirectRenderWhatTheyWrap) {
  EXPECT_EQ(renderFresh(kPositionOf5, kWalkHeader), "0x5");
  EXPECT_EQ(LastInteger, 5);
  // The tagged value's "Value" itself is the indirect value.
  const IAAFSmartPointer<IAAFObject> taggedValue =
      referencedObject(arrayElements(propertyValue(composition(), "MobAttributeList")).at(kInt32Of255));
  EXPECT_EQ(render(propertyValue(taggedValue, "Value"), kWalkHeader), "0xff");
  ValueBuffer.assignAnsi("before");
  // With the print flag clear, the indirect value writes nothing and leaves ValueBuffer alone.
  EXPECT_EQ(render(propertyValue(taggedValue, "Value"), kWalkSlot, false), "");
  EXPECT_EQ(valueBufferText(), "before");
}

// The assertion at the start of the first opaque test checks that this key is not in the
// dictionary.
const aafUID_t kUnknownKey = {0x0a0b0c0d, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
const char kUnknownKeyText[] = "{ 0x0a0b0c0d, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66 } }";

// Reads the definition's name through its IAAFMetaDefinition interface and returns it as narrow
// text.
std::string typeNameOf(IAAFTypeDef* type) {
  auto definition = queryInterface<IAAFMetaDefinition>(type, IID_IAAFMetaDefinition);
  return ansiFromWide(readDefinitionName(definition.get()).c_str());
}

// An unknown key is written, then the wrapped data on the next line at indent 1 (two blanks);
// afterwards the dictionary holds a type named "Opaque Data" under that key.
TEST_F(RenderTest, OpaqueValueWithUnknownKeyRegistersATypeForIt) {
  IAAFSmartPointer<IAAFTypeDef> lookedUp;
  ASSERT_LT(dictionary()->LookupTypeDef(kUnknownKey, &lookedUp), 0);
  auto opaque = fakeOpaqueType(kUnknownKey, value(kInt32Of7));
  EXPECT_EQ(render(fakeValueOf(opaque), kWalkHeader, true, 1),
            std::string("Opaque Key = ") + kUnknownKeyText + "\n  Opaque data: 0x7");
  EXPECT_EQ(status_, 0);
  ASSERT_EQ(dictionary()->LookupTypeDef(kUnknownKey, &lookedUp), 0);
  EXPECT_EQ(typeNameOf(lookedUp), "Opaque Data");
}

TEST_F(RenderTest, OpaqueValueWithKnownKeyRegistersNothing) {
  // The dictionary refuses a second type under a key it knows, so a
  // registration would fail the rendering.
  auto opaque = fakeOpaqueType(kAAFTypeID_Rational, value(kInt32Of7));
  EXPECT_EQ(render(fakeValueOf(opaque), kWalkHeader, true, 0),
            "Opaque Key = { 0x03010100, 0x0000, 0x0000, {0x6, 0xe, 0x2b, 0x34, 0x1, 0x4, 0x1, 0x1 } }\n"
            "Opaque data: 0x7");
  EXPECT_EQ(status_, 0);
  IAAFSmartPointer<IAAFTypeDef> rational;
  ASSERT_EQ(dictionary()->LookupTypeDef(kAAFTypeID_Rational, &rational), 0);
  // Rational keeps its own name, which shows that no "Opaque Data" type replaced it.
  EXPECT_EQ(typeNameOf(rational), "Rational");
}

// An encrypted category is reported as category 16 even with the print flag clear, and both
// renderings return E_FAIL.
TEST_F(RenderTest, UnknownCategoryIsReportedAndFails) {
  auto encrypted = fakeTypeOfCategory(kAAFTypeCatEncrypted);
  EXPECT_EQ(render(fakeValueOf(encrypted), kWalkSlot), "***Unknown type category 16.***\n");
  EXPECT_EQ(status_, E_FAIL);
  EXPECT_EQ(render(fakeValueOf(encrypted), kWalkSlot, false), "***Unknown type category 16.***\n");
  EXPECT_EQ(status_, E_FAIL);
}

TEST_F(RenderTest, ValueWithoutTypeFailsSilently) {
  // An empty value has no type: the rendering writes nothing and returns E_FAIL.
  EXPECT_EQ(render(IAAFSmartPointer<IAAFPropertyValue>(), kWalkMob), "");
  EXPECT_EQ(status_, E_FAIL);
}

}  // namespace
