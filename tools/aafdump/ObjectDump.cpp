/*
 * Writes one AAF object as a JSON object holding its class name and a "properties" object.
 * dumpProperties names each property by its definition and passes the names to
 * writeMembersInKeyOrder, which calls back for each value by its position. Values go through
 * dumpValue, which comes back here for strong references. A DumpError from inside the properties
 * gets "/properties" put in front of its path before it is rethrown.
 */
#include "ObjectDump.h"

#include <string>
#include <utility>
#include <vector>

#include "AafCalls.h"
#include "ValueDump.h"
#include "WalkOrder.h"

namespace {

// One member per property the object holds, keyed by the property's name.
void dumpProperties(IAAFObject* object, JsonWriter& out) {
  IAAFSmartPointer<IEnumAAFProperties> enumerator;
  checkStatus(object->GetProperties(&enumerator), "IAAFObject::GetProperties");
  // Each property is stored in the same call that gives its name, so the value callback's index is
  // also the property's position in this vector.
  std::vector<IAAFSmartPointer<IAAFProperty>> properties;
  writeMembersInKeyOrder(
      out,
      [&](std::string& name) {
        IAAFSmartPointer<IAAFProperty> property;
        const HRESULT status = enumerator->NextOne(&property);
        if (status == AAFRESULT_NO_MORE_OBJECTS) return false;
        checkStatus(status, "IEnumAAFProperties::NextOne");
        IAAFSmartPointer<IAAFPropertyDef> propertyDef;
        checkStatus(property->GetDefinition(&propertyDef), "IAAFProperty::GetDefinition");
        name = definitionName(propertyDef.get(), "IAAFPropertyDef::GetName");
        properties.push_back(std::move(property));
        return true;
      },
      [&](std::size_t index, JsonWriter& to) {
        IAAFSmartPointer<IAAFPropertyValue> value;
        checkStatus(properties[index]->GetValue(&value), "IAAFProperty::GetValue");
        dumpValue(value.get(), to);
      });
}

}  // namespace

void dumpObject(IAAFObject* object, JsonWriter& out) {
  IAAFSmartPointer<IAAFClassDef> classDef;
  checkStatus(object->GetDefinition(&classDef), "IAAFObject::GetDefinition");
  // The class name is read before beginObject, so a failure reading it writes nothing.
  const std::string className = definitionName(classDef.get(), "IAAFClassDef::GetName");
  out.beginObject();
  out.key("class");
  out.string(className);
  out.key("properties");
  try {
    dumpProperties(object, out);
  } catch (DumpError& error) {
    error.prependPath("/properties");
    throw;
  }
  out.endObject();
}
