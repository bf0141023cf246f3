#include "ObjectDump.h"

#include <utility>

#include "AafCalls.h"
#include "ValueDump.h"

namespace {

// One member per property the object holds, in the order the object
// presents them (the text writer sorts the keys).
JsonNode dumpProperties(IAAFObject* object) {
  IAAFSmartPointer<IEnumAAFProperties> enumerator;
  checkStatus(object->GetProperties(&enumerator), "IAAFObject::GetProperties");
  JsonNode properties = JsonNode::object();
  forEachItem<IAAFProperty>(enumerator.get(), AAFRESULT_NO_MORE_OBJECTS, "IEnumAAFProperties::NextOne",
                            [&](IAAFSmartPointer<IAAFProperty> property) {
                              IAAFSmartPointer<IAAFPropertyDef> propertyDef;
                              checkStatus(property->GetDefinition(&propertyDef), "IAAFProperty::GetDefinition");
                              std::string name = definitionName(propertyDef.get(), "IAAFPropertyDef::GetName");
                              try {
                                IAAFSmartPointer<IAAFPropertyValue> value;
                                checkStatus(property->GetValue(&value), "IAAFProperty::GetValue");
                                JsonNode dumped = dumpValue(value.get());
                                properties.add(std::move(name), std::move(dumped));
                              } catch (DumpError& error) {
                                error.prependPath(jsonPointerSegment(name));
                                throw;
                              }
                            });
  return properties;
}

}  // namespace

JsonNode dumpObject(IAAFObject* object) {
  IAAFSmartPointer<IAAFClassDef> classDef;
  checkStatus(object->GetDefinition(&classDef), "IAAFObject::GetDefinition");
  JsonNode node = JsonNode::object();
  node.add("class", JsonNode::string(definitionName(classDef.get(), "IAAFClassDef::GetName")));
  try {
    node.add("properties", dumpProperties(object));
  } catch (DumpError& error) {
    error.prependPath("/properties");
    throw;
  }
  return node;
}
