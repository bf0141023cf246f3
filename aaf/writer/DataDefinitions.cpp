/*
 * Keeps the ordered list of data definitions a file's Dictionary will hold and maps the names or
 * AUID texts components give to AUIDs. declare records the description's own entries, and resolve
 * finds or adds one entry per reference. resolve consults existing entries first, then a table of
 * well-known definitions, then an AUID derived from the name. find and add deduplicate by AUID, so
 * a definition referenced under two different names appears once, under the first name it was
 * added with.
 */
#include "DataDefinitions.h"

#include "Auid.h"
#include "ComposeError.h"
#include "TextForms.h"
#include "Utf.h"

namespace aafwriter {

namespace {

// Data definitions of the baseline, with the name editors give them and the
// name toolkit-written files give them.
struct KnownDataDefinition {
  aafUID_t id;
  const char16_t* editorName;
  const char16_t* toolkitName;
};

// Picture, Sound and Timecode each appear twice as editor names. A name lookup stops at the first
// match, so the later rows are reached only by AUID text or their toolkit names. A null
// toolkitName means only the editor name matches.
const KnownDataDefinition kKnown[] = {
    {aafmodel::auid("01030202-0100-0000-060e-2b3404010101"), u"Picture", u"DataDef_Picture"},
    {aafmodel::auid("01030202-0200-0000-060e-2b3404010101"), u"Sound", u"DataDef_Sound"},
    {aafmodel::auid("01030201-0100-0000-060e-2b3404010101"), u"Timecode", u"DataDef_Timecode"},
    {aafmodel::auid("01030201-1000-0000-060e-2b3404010101"), u"Descriptive Metadata", u"DataDef_DescriptiveMetadata"},
    {aafmodel::auid("01030203-0100-0000-060e-2b3404010105"), u"Auxiliary", u"DataDef_Auxiliary"},
    {aafmodel::auid("d2bb2af0-d234-11d2-89ee-006097116212"), u"Edgecode", u"DataDef_Edgecode"},
    {aafmodel::auid("05cba731-1daa-11d3-80ad-006008143e6f"), u"Matte", u"DataDef_Matte"},
    {aafmodel::auid("05cba732-1daa-11d3-80ad-006008143e6f"), u"PictureWithMatte", u"DataDef_PictureWithMatte"},
    {aafmodel::auid("6f3c8ce1-6cef-11d2-807d-006008143e6f"), u"Picture", u"DataDef_LegacyPicture"},
    {aafmodel::auid("78e1ebe1-6cef-11d2-807d-006008143e6f"), u"Sound", u"DataDef_LegacySound"},
    {aafmodel::auid("7f275e81-77e5-11d2-807f-006008143e6f"), u"Timecode", u"DataDef_LegacyTimecode"},
    {aafmodel::auid("01030202-0300-0000-060e-2b3404010101"), u"DataEssenceTrack", u"DataDef_Data"},
    {aafmodel::auid("0e040101-0101-0000-060e-2b3404010101"), u"SoundMasterTrack", nullptr},
    {aafmodel::auid("851419d0-2e4f-11d3-8a5b-0050040ef7d2"), u"Unknown", nullptr},
};

// Returns an empty string for a missing key, which declare then rejects as a missing Name; a
// present non-string value throws.
std::u16string stringMember(const JsonValue& entry, const char16_t* key) {
  const JsonValue* v = entry.find(key);
  if (!v) return {};
  if (!v->isString()) throw ComposeError("DataDefinitions: " + utf8FromUtf16(key) + " must be a string");
  return v->string();
}

}  // namespace

aafUID_t auidForName(const std::u16string& name) {
  // Two FNV-1a hashes of the UTF-16 units with different offsets fill the
  // 16 bytes; the variant bits mark it as an ordinary UUID.
  std::uint64_t a = 0xcbf29ce484222325ull, b = 0x84222325cbf29ce4ull;
  // Each UTF-16 unit feeds its low byte, then its high byte, into both hashes, so names differing
  // only in case get different AUIDs.
  for (char16_t unit : name) {
    for (int shift : {0, 8}) {
      const aafUInt8 byte = static_cast<aafUInt8>(unit >> shift);
      a = (a ^ byte) * 0x100000001b3ull;
      b = (b ^ byte) * 0x100000001b3ull;
    }
  }
  // Data1 takes a's top 32 bits, Data2 the next 16 bits, and Data3 a's low 12 bits under a fixed
  // top nibble of 8. Data4 takes all 8 bytes of b, most significant first.
  aafUID_t id{};
  id.Data1 = static_cast<aafUInt32>(a >> 32);
  id.Data2 = static_cast<aafUInt16>(a >> 16);
  id.Data3 = static_cast<aafUInt16>((a & 0x0fff) | 0x8000);
  for (int i = 0; i < 8; ++i) id.Data4[i] = static_cast<aafUInt8>(b >> (56 - 8 * i));
  id.Data4[0] = static_cast<aafUInt8>((id.Data4[0] & 0x3f) | 0x80);
  return id;
}

void DataDefinitions::declare(const JsonValue& entry) {
  if (!entry.isObject()) throw ComposeError("DataDefinitions: each entry must be an object");
  const std::u16string name = stringMember(entry, u"Name");
  if (name.empty()) throw ComposeError("DataDefinitions: each entry needs a Name");
  aafUID_t id = auidForName(name);
  // A given Identification replaces the name-derived AUID and must be a string that parses as an
  // AUID.
  if (entry.find(u"Identification")) {
    auto given = parseAuidText(stringMember(entry, u"Identification"));
    if (!given) throw ComposeError("DataDefinitions: Identification of " + utf8FromUtf16(name) + " is not an AUID");
    id = *given;
  }
  // Duplicates are judged by AUID alone. Two entries with the same Name but different
  // Identifications are both kept, while a Name whose derived AUID equals another entry's
  // Identification is rejected.
  if (find(id)) throw ComposeError("DataDefinitions: AUID " + aafmodel::auidText(id) + " declared twice");
  entries_.push_back({id, name, &entry});
}

// An AUID text must match an existing or well-known definition. A name is first matched against
// existing entries, so a declared Name takes precedence over the well-known table.
aafUID_t DataDefinitions::resolve(const std::u16string& nameOrAuid) {
  if (auto id = parseAuidText(nameOrAuid)) {
    if (find(*id)) return *id;
    for (const KnownDataDefinition& known : kKnown)
      if (known.id == *id) return add(known.id, known.editorName);
    throw ComposeError("no data definition " + utf8FromUtf16(nameOrAuid) + " (declare it in DataDefinitions)");
  }
  for (const DataDefinitionEntry& entry : entries_)
    if (entry.name == nameOrAuid) return entry.id;
  for (const KnownDataDefinition& known : kKnown)
    if (nameOrAuid == known.editorName || (known.toolkitName && nameOrAuid == known.toolkitName))
      return add(known.id, nameOrAuid);
  // Any other name gets its derived AUID, and the same name always maps to the same entry.
  return add(auidForName(nameOrAuid), nameOrAuid);
}

const DataDefinitionEntry* DataDefinitions::find(const aafUID_t& id) const {
  for (const DataDefinitionEntry& entry : entries_)
    if (entry.id == id) return &entry;
  return nullptr;
}

// Adding an AUID that is already present changes nothing but still returns it, which keeps each
// AUID to one entry.
aafUID_t DataDefinitions::add(const aafUID_t& id, const std::u16string& name) {
  if (!find(id)) entries_.push_back({id, name, nullptr});
  return id;
}

}  // namespace aafwriter
