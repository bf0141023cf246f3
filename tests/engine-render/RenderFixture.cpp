/*
 * Builds one composed AAF file per suite and lets each test render one of its values. The file's
 * composition mob holds one timeline slot and a MobAttributeList of tagged values, one for each
 * TypedValue, in the enum's order. value() picks a tagged value by its index and unwraps it
 * through attributeValue. render() sets WalkMode, captures what emitPropertyValue writes and keeps
 * the status. renderFresh() first presets ValueBuffer and LastInteger, so a test can see whether
 * the rendering changed them.
 */
#include "RenderFixture.h"

#include "TextUtils.h"

// Built once in SetUpTestSuite, shared by every test of the suite, and released in
// TearDownTestSuite.
std::unique_ptr<ComposedAaf> RenderTest::file_;

namespace {

// The value text is inserted into the JSON unquoted, so a string must bring its own quotes; for
// example, taggedValue("aafInt32", "7") gives a Value of {"type": "aafInt32", "value": 7}.
std::string taggedValue(const std::string& type, const std::string& value) {
  return R"({"class": "TaggedValue", "Name": "v", "Value": {"type": ")" + type + R"(", "value": )" + value + "}}";
}

std::string describeFile() {
  const std::string longText(1500, 'x');
  // This order must match enum TypedValue, because value() uses the enumerator itself as the list
  // index.
  const std::string values[] = {
      taggedValue("aafInt32", "255"),
      taggedValue("aafInt32", "-1"),
      taggedValue("aafUInt32", "4294967295"),
      taggedValue("aafInt64", "4294967296"),
      taggedValue("aafInt64", "-2147483649"),
      taggedValue("aafInt64", "-2147483648"),
      taggedValue("aafInt32", "7"),
      taggedValue("aafCharacter", "\"A\""),
      taggedValue("PulldownKindType", "\"PALPD\""),
      taggedValue("UsageType", "\"Usage_TopLevel\""),
      taggedValue("Rational", "\"30000/1001\""),
      taggedValue("VersionType", R"({"major": 1, "minor": 2})"),
      taggedValue("aafUInt8Array8", "\"0102030405060708\""),
      taggedValue("aafUInt32Array", "[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10]"),
      taggedValue("UInt32Set", "[5, 6]"),
      taggedValue("aafString", R"("Q&A <\"it's\">")"),
      taggedValue("aafString", "\"" + longText + "\""),
      taggedValue("TimeStamp", "\"2024-13-06T07:08:09.05\""),
      taggedValue("AUID", "\"01020304-0001-000e-000e-2b3401040101\""),
      taggedValue("MobIDType", "7"),
      taggedValue("aafPositionType", "5"),
  };
  std::string list;
  // A separator goes only between entries, because the first one meets an empty list.
  for (const std::string& value : values) list += (list.empty() ? "" : ",\n") + value;
  const std::string slots = R"("Slots": [{"class": "TimelineMobSlot", "SlotID": 10, "SlotName": "Q&A",
      "PhysicalTrackNumber": 1, "EditRate": "25/1", "Origin": 0,
      "Segment": {"class": "Sequence", "DataDefinition": "META", "Length": 50,
                  "Components": [{"class": "Filler", "DataDefinition": "META", "Length": 50}]}}])";
  return R"({"Mobs": [{"class": "CompositionMob", "Name": "Typed values", )" + slots + R"(, "MobAttributeList": [)" +
         list + "]}]}";
}

}  // namespace

void RenderTest::SetUpTestSuite() { file_ = std::make_unique<ComposedAaf>(describeFile()); }

void RenderTest::SetUp() {
  EngineTest::SetUp();
  // If aafcompose or the open failed, the test stops here, before any rendering reads the empty
  // header or dictionary.
  ASSERT_TRUE(file_ && file_->opened());
}

IAAFSmartPointer<IAAFPropertyValue> RenderTest::value(TypedValue which) const {
  // The enumerator is cast to the position in MobAttributeList, and attributeValue returns the
  // actual value behind the tagged value's indirect "Value".
  return attributeValue(composition(), static_cast<size_t>(which));
}

IAAFSmartPointer<IAAFObject> RenderTest::composition() const { return file_->mobs().at(0); }

IAAFSmartPointer<IAAFPropertyValue> RenderTest::slots() const { return propertyValue(composition(), "Slots"); }

IAAFSmartPointer<IAAFObject> RenderTest::sequence() const {
  // The single slot's Segment; its sequence is what the weak-reference tests read DataDefinition
  // from.
  IAAFSmartPointer<IAAFObject> slot = referencedObject(arrayElements(slots()).at(0));
  return referencedObject(propertyValue(slot, "Segment"));
}

std::string RenderTest::render(const IAAFSmartPointer<IAAFPropertyValue>& value, int32_t mode, bool print,
                               int indent) {
  // WalkMode is global state that the renderer reads, so it must be set before the capture starts.
  WalkMode = mode;
  return captureDocument(
      [&](FILE* file) { status_ = emitPropertyValue(value, dictionary(), print, indent, file); });
}

std::string RenderTest::renderFresh(TypedValue which, int32_t mode, bool print, int indent) {
  const IAAFSmartPointer<IAAFPropertyValue> rendered = value(which);
  // The presets come after the value is looked up, so the only thing that can change them is the
  // rendering itself.
  ValueBuffer.assignAnsi("before");
  LastInteger = 77;
  return render(rendered, mode, print, indent);
}
