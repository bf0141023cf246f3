/*
 * Encodes description values into the stored bytes of data-typed properties. encode dispatches on
 * the type's category and recurses through renames, record members and array elements, with range
 * checks on integers at the leaves. Enumerations, extendible enumerations, the four records with
 * text forms and byte arrays each accept shorthand forms as well. Indirect values are prefixed
 * with the held type, and that type is recorded in usedTypes_. A value of the wrong form throws
 * ComposeError naming the type and what it must be.
 */
#include "ValueEncoder.h"

#include "ComposeError.h"
#include "TextForms.h"
#include "Utf.h"

namespace aafwriter {

namespace {

// Records with a text form of their own, recognised by type AUID.
constexpr aafUID_t kAuidType = aafmodel::auid("01030100-0000-0000-060e-2b3401040101");
constexpr aafUID_t kMobIdType = aafmodel::auid("01030200-0000-0000-060e-2b3401040101");
constexpr aafUID_t kRationalType = aafmodel::auid("03010100-0000-0000-060e-2b3401040101");
constexpr aafUID_t kTimeStampType = aafmodel::auid("03010700-0000-0000-060e-2b3401040101");

constexpr aafUInt8 kLittleEndian = 0x4c;

std::string typeName(const TypeDefinition& type) { return utf8FromUtf16(type.name); }

[[noreturn]] void mismatch(const TypeDefinition& type, const std::string& expected) {
  throw ComposeError("a value of type " + typeName(type) + " must be " + expected);
}

}  // namespace

bool ValueEncoder::isDataType(const TypeDefinition& type) const {
  // References and streams are not data. A variable array or set counts as data only when its
  // elements are not references.
  switch (type.category) {
    case kAAFTypeCatStrongObjRef:
    case kAAFTypeCatWeakObjRef:
    case kAAFTypeCatStream:
      return false;
    case kAAFTypeCatVariableArray:
    case kAAFTypeCatSet: {
      const TypeDefinition& element = model_.typeOf(type.elementType);
      return element.category != kAAFTypeCatStrongObjRef && element.category != kAAFTypeCatWeakObjRef;
    }
    default:
      return true;
  }
}

void ValueEncoder::encode(Bytes& out, const TypeDefinition& type, const JsonValue& value) const {
  switch (type.category) {
    case kAAFTypeCatInt:
      if (!value.isInteger()) mismatch(type, "an integer");
      encodeInteger(out, type, value.integer());
      return;
    case kAAFTypeCatCharacter:
      if (!value.isString() || value.string().size() != 1) mismatch(type, "a string of one UTF-16 unit");
      putU16(out, value.string()[0]);
      return;
    case kAAFTypeCatRename:
      // A renamed type is encoded exactly as the type it renames.
      encode(out, model_.typeOf(type.elementType), value);
      return;
    case kAAFTypeCatEnum:
      encodeEnumeration(out, type, value);
      return;
    case kAAFTypeCatExtEnum:
      encodeExtendibleEnumeration(out, type, value);
      return;
    case kAAFTypeCatRecord:
      encodeRecord(out, type, value);
      return;
    case kAAFTypeCatFixedArray:
      encodeArray(out, type, value, type.elementCount);
      return;
    case kAAFTypeCatVariableArray:
    case kAAFTypeCatSet:
      encodeArray(out, type, value, 0);
      return;
    case kAAFTypeCatString:
      if (!value.isString()) mismatch(type, "a string");
      putUtf16z(out, value.string());
      return;
    case kAAFTypeCatIndirect:
      encodeIndirect(out, value);
      return;
    default:
      throw ComposeError("values of type " + typeName(type) + " cannot be written");
  }
}

void ValueEncoder::encodeInteger(Bytes& out, const TypeDefinition& type, std::int64_t v) const {
  const unsigned bits = 8u * type.size;
  bool fits;
  // For 8-byte types the range shift is skipped, since it would be 64 bits wide. An unsigned
  // 64-bit value must be non-negative, so only values up to the signed maximum can be given.
  if (bits >= 64) {
    fits = type.isSigned || v >= 0;
  } else if (type.isSigned) {
    // Example: a signed 2-byte type accepts -32768 to 32767, and an unsigned 1-byte type accepts 0
    // to 255.
    fits = v >= -(std::int64_t(1) << (bits - 1)) && v < (std::int64_t(1) << (bits - 1));
  } else {
    fits = v >= 0 && v < (std::int64_t(1) << bits);
  }
  if (!fits) throw ComposeError(std::to_string(v) + " does not fit type " + typeName(type));
  putLE(out, static_cast<std::uint64_t>(v), type.size);
}

void ValueEncoder::encodeEnumeration(Bytes& out, const TypeDefinition& type, const JsonValue& value) const {
  const TypeDefinition& integer = model_.typeOf(type.elementType);
  // An integer is checked only against the underlying integer type, not against the element list.
  if (value.isInteger()) {
    encodeInteger(out, integer, value.integer());
    return;
  }
  if (value.isString())
    for (const auto& [name, v] : type.enumElements)
      if (name == value.string()) {
        encodeInteger(out, integer, v);
        return;
      }
  // When the value is neither a known name nor an integer, the message lists every element name,
  // comma-separated.
  std::string names;
  for (const auto& element : type.enumElements) names += (names.empty() ? "" : ", ") + utf8FromUtf16(element.first);
  mismatch(type, "one of " + names + " or an integer");
}

void ValueEncoder::encodeExtendibleEnumeration(Bytes& out, const TypeDefinition& type, const JsonValue& value) const {
  if (!value.isString()) mismatch(type, "an element name or an AUID");
  for (const auto& [name, id] : type.extEnumElements)
    if (name == value.string()) {
      putAuid(out, id);
      return;
    }
  auto id = parseAuidText(value.string());
  if (!id) mismatch(type, "an element name or an AUID");
  putAuid(out, *id);
}

void ValueEncoder::encodeRecord(Bytes& out, const TypeDefinition& type, const JsonValue& value) const {
  if (value.isString()) {
    const std::u16string& text = value.string();
    bool ok = false;
    if (type.id == kAuidType) {
      auto id = parseAuidText(text);
      if (id) putAuid(out, *id);
      ok = id.has_value();
    } else if (type.id == kMobIdType) {
      ok = putMobIdText(out, text);
    } else if (type.id == kRationalType) {
      ok = putRationalText(out, text);
    } else if (type.id == kTimeStampType) {
      ok = putTimeStampText(out, text);
    }
    // An AUID record with bad text, and any other record given a string, both report that an
    // object of its members is needed.
    if (!ok)
      mismatch(type, type.id == kTimeStampType  ? "a text YYYY-MM-DDThh:mm:ss.ff"
                     : type.id == kRationalType ? "a text numerator/denominator"
                     : type.id == kMobIdType    ? "a MobID text or a mob number"
                                                : "an object of its members");
    return;
  }
  // Non-negative integers go to putNumberedMobId; negatives fail with the MobID message.
  if (value.isInteger() && type.id == kMobIdType) {
    if (value.integer() < 0) mismatch(type, "a MobID text or a mob number");
    putNumberedMobId(out, static_cast<std::uint64_t>(value.integer()));
    return;
  }
  if (!value.isObject()) mismatch(type, "an object of its members");
  // Unknown keys are rejected before any member is encoded. A missing member is found only during
  // encoding, after the earlier members have been appended.
  for (const JsonMember& member : value.members()) {
    bool known = false;
    for (const auto& m : type.members) known = known || m.first == member.key;
    if (!known) throw ComposeError("type " + typeName(type) + " has no member " + utf8FromUtf16(member.key));
  }
  // Bytes follow the type's member order, not the order of the keys in the description.
  for (const auto& [name, memberType] : type.members) {
    const JsonValue* memberValue = value.find(name);
    if (!memberValue) throw ComposeError("member " + utf8FromUtf16(name) + " of " + typeName(type) + " is missing");
    encode(out, model_.typeOf(memberType), *memberValue);
  }
}

void ValueEncoder::encodeArray(Bytes& out, const TypeDefinition& type, const JsonValue& value,
                               std::size_t fixedCount) const {
  const TypeDefinition& element = model_.typeOf(type.elementType);
  // Arrays of one-byte integers also take hex text. fixedCount passes through as the exact size,
  // and 0 for variable arrays and sets allows any even length.
  if (value.isString() && element.category == kAAFTypeCatInt && element.size == 1) {
    if (!putHexText(out, value.string(), fixedCount)) {
      mismatch(type, fixedCount ? "a hex text of " + std::to_string(fixedCount) + " bytes" : std::string("a hex text"));
    }
    return;
  }
  if (!value.isArray()) mismatch(type, "a list");
  // Only fixed arrays check the count. Elements are appended one after another, with nothing
  // written before them.
  if (fixedCount && value.items().size() != fixedCount)
    mismatch(type, "a list of " + std::to_string(fixedCount) + " elements");
  for (const JsonValue& item : value.items()) encode(out, element, item);
}

void ValueEncoder::encodeIndirect(Bytes& out, const JsonValue& value) const {
  const TypeDefinition* actual = nullptr;
  const JsonValue* actualValue = &value;
  // A bare string is held as aafString and a bare integer as aafInt32. Otherwise the value must be
  // an object with exactly the keys "type" and "value".
  if (value.isString()) {
    actual = model_.findTypeNamed(u"aafString");
  } else if (value.isInteger()) {
    actual = model_.findTypeNamed(u"aafInt32");
  } else if (value.isObject() && value.members().size() == 2 && value.find(u"type") && value.find(u"value") &&
             value.find(u"type")->isString()) {
    actual = model_.findTypeNamed(value.find(u"type")->string());
    if (!actual) throw ComposeError("unknown type " + utf8FromUtf16(value.find(u"type")->string()));
    actualValue = value.find(u"value");
  } else {
    throw ComposeError("an indirect value must be a string, an integer or {\"type\": ..., \"value\": ...}");
  }
  // The held type must be a data type and must not itself be indirect, so indirect values do not
  // nest.
  if (!isDataType(*actual) || actual->category == kAAFTypeCatIndirect)
    throw ComposeError("type " + typeName(*actual) + " cannot be held by an indirect value");
  // Stored as one byte-order byte, then the held type's AUID, then the value in that type's
  // encoding.
  putU8(out, kLittleEndian);
  putAuid(out, actual->id);
  encode(out, *actual, *actualValue);
  // The type is recorded only after encoding succeeds, so a value that throws leaves usedTypes_
  // unchanged.
  usedTypes_.insert(actual->id);
}

}  // namespace aafwriter
