// The AAFHeader element: when the file was last modified, its format
// version and the generation identifiers of its identifications.
#include "HeaderSummary.h"

#include <string>

#include "AAFUIDs.h"
#include "DocumentOutput.h"
#include "ExtractionState.h"
#include "PropertyAccess.h"
#include "PropertyRenderer.h"

namespace {

// The header values the summary writes, held until the enumeration ends so
// that they are written in a fixed order.
struct HeaderValues {
  IAAFSmartPointer<IAAFPropertyValue> lastModified;
  IAAFSmartPointer<IAAFPropertyValue> version;
  IAAFSmartPointer<IAAFPropertyValue> identificationList;
};

// The content storage and the dictionary are passed over by identifier,
// without their names being read.
bool isContentOrDictionary(IAAFPropertyDef* definition) {
  auto meta = queryInterface<IAAFMetaDefinition>(definition, IID_IAAFMetaDefinition);
  aafUID_t id = {};
  throwIfFailed(meta->GetAUID(&id));
  return id == kAAFPropID_Header_Content || id == kAAFPropID_Header_Dictionary;
}

void holdHeaderValue(IAAFProperty* property, HeaderValues& held) {
  IAAFSmartPointer<IAAFPropertyDef> definition;
  throwIfFailed(property->GetDefinition(&definition));
  if (isContentOrDictionary(definition)) return;
  const std::string name = ansiFromWide(readDefinitionName(definition.get()).c_str());
  if (name == "LastModified") throwIfFailed(property->GetValue(&held.lastModified));
  if (name == "Version") throwIfFailed(property->GetValue(&held.version));
  if (name == "IdentificationList") throwIfFailed(property->GetValue(&held.identificationList));
}

// One child of AAFHeader on a line of its own, its value rendered in header
// mode; an absent value leaves the element empty.
void writeHeaderValue(const char* element, const IAAFSmartPointer<IAAFPropertyValue>& value, IAAFDictionary* dictionary,
                      int level, FILE* file) {
  writeIndent(level + 2, file);
  openElement(element, file);
  if (value) throwIfFailed(emitPropertyValue(value, dictionary, true, level + 1, file));
  closeElement(element, file);
}

}  // namespace

HRESULT writeHeaderSummary(IAAFSmartPointer<IAAFHeader> header, IAAFDictionary* dictionary, int level, FILE* file) {
  try {
    auto object = queryInterface<IAAFObject>(header, IID_IAAFObject);
    IAAFSmartPointer<IEnumAAFProperties> properties;
    throwIfFailed(object->GetProperties(&properties));
    writeIndent(level, file);
    WalkMode = kWalkHeader;
    openElement("AAFHeader", file);

    HeaderValues held;
    IAAFSmartPointer<IAAFProperty> property;
    while (AAFRESULT_SUCCEEDED(properties->NextOne(&property))) holdHeaderValue(property, held);
    if (held.lastModified) writeHeaderValue("lastmodified", held.lastModified, dictionary, level, file);
    if (held.version) writeHeaderValue("version", held.version, dictionary, level, file);
    // A header without identifications still names its generations: none.
    writeHeaderValue("generationauid", held.identificationList, dictionary, level, file);
    writeIndent(level, file);
    closeElement("AAFHeader", file);
    return 0;
  } catch (HRESULT status) {
    return status;
  }
}
