// Records. The four built-in record types (AUID, MobIDType, TimeStamp and
// Rational) have text forms of their own and are recognised by COM identity
// against the dictionary's definitions; any other record shows its members.
#include "AAFUIDs.h"
#include "AtOnceOutput.h"
#include "ExtractionState.h"
#include "NarrowFormat.h"
#include "PropertyAccess.h"
#include "RenderCategories.h"
#include "ValuePrinters.h"

namespace {

// None stands for every record that is not one of the four, and it selects the member-by-member
// form.
enum class BuiltInRecord { Auid, MobId, TimeStamp, Rational, None };

// Querying IUnknown gives the pointer that COM uses for object identity, so two interfaces on the
// same object compare equal here.
IAAFSmartPointer<IUnknown> identityOf(IUnknown* object) { return queryInterface<IUnknown>(object, IID_IUnknown); }

IAAFSmartPointer<IUnknown> dictionaryTypeIdentity(IAAFDictionary* dictionary, const aafUID_t& typeId) {
  IAAFSmartPointer<IAAFTypeDef> type;
  throwIfFailed(dictionary->LookupTypeDef(typeId, &type));
  return identityOf(type);
}

BuiltInRecord builtInRecordOf(const RenderCall& call) {
  // All four are looked up for every record, so that a dictionary that lacks
  // one fails the same way whatever the record.
  const IAAFSmartPointer<IUnknown> identities[] = {
      dictionaryTypeIdentity(call.dictionary, kAAFTypeID_AUID),
      dictionaryTypeIdentity(call.dictionary, kAAFTypeID_MobIDType),
      dictionaryTypeIdentity(call.dictionary, kAAFTypeID_TimeStamp),
      dictionaryTypeIdentity(call.dictionary, kAAFTypeID_Rational),
  };
  // The record's own identity is compared with each dictionary type in the order AUID, MobIDType,
  // TimeStamp, Rational. The first match wins, and no match gives None.
  const IAAFSmartPointer<IUnknown> own = identityOf(call.type);
  const BuiltInRecord kinds[] = {BuiltInRecord::Auid, BuiltInRecord::MobId, BuiltInRecord::TimeStamp,
                                 BuiltInRecord::Rational};
  for (int i = 0; i < 4; ++i) {
    if (identities[i].get() == own.get()) return kinds[i];
  }
  return BuiltInRecord::None;
}

// The struct is zero-filled and then filled by GetStruct with exactly its own byte size. A failing
// status throws rather than returning partial data.
template <class Struct>
Struct readStruct(IAAFTypeDefRecord* record, IAAFPropertyValue* value) {
  Struct data = {};
  throwIfFailed(record->GetStruct(value, reinterpret_cast<aafMemPtr_t>(&data), sizeof data));
  return data;
}

// Members are separated by ", " and the last one is followed by " }", so a record of two members
// gives "{ a, b }". Each member is rendered one level deeper.
void renderMembers(const RenderCall& call, IAAFTypeDefRecord* record) {
  printAtOnce(call.file, "{ ");
  aafUInt32 count = 0;
  throwIfFailed(record->GetCount(&count));
  for (aafUInt32 i = 0; i < count; ++i) {
    IAAFSmartPointer<IAAFPropertyValue> member;
    throwIfFailed(record->GetValue(call.value, i, &member));
    renderInnerValue(call, member, call.indent + 1);
    printAtOnce(call.file, i + 1 < count ? ", " : " }");
  }
}

}  // namespace

void renderRecord(const RenderCall& call) {
  auto record = queryInterface<IAAFTypeDefRecord>(call.type, IID_IAAFTypeDefRecord);
  switch (builtInRecordOf(call)) {
    case BuiltInRecord::Auid: {
      const aafUID_t auid = readStruct<aafUID_t>(record, call.value);
      // AUIDs and timestamps are written only outside the collecting pass, while a MobID is
      // written in every pass.
      if (!InCollectingPass) emitAuid(auid, call.file);
      return;
    }
    case BuiltInRecord::MobId:
      emitMobId(readStruct<aafMobID_t>(record, call.value), call.file);
      return;
    case BuiltInRecord::TimeStamp: {
      const aafTimeStamp_t timestamp = readStruct<aafTimeStamp_t>(record, call.value);
      if (!InCollectingPass) emitTimeStamp(timestamp, call.file);
      return;
    }
    case BuiltInRecord::Rational: {
      const aafRational_t rational = readStruct<aafRational_t>(record, call.value);
      const std::string text = formatNarrow("%i/%i", rational.numerator, rational.denominator);
      // In slot mode the text, for example "25/1", goes into ValueBuffer for the slot walk to
      // read. Other modes print it at once as "{ 25/1 }".
      if (WalkMode == kWalkSlot) {
        ValueBuffer.assignAnsi(text.c_str());
      } else {
        printAtOnce(call.file, "{ %s }", text.c_str());
      }
      return;
    }
    case BuiltInRecord::None:
      renderMembers(call, record);
      return;
  }
}
