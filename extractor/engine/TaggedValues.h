// The tagged-value collectors. The property-value renderer hands them each
// TaggedValue object of a tagged-value array; they read its "Name" and
// "Value" through the renderer in WalkMode tagged value, the "Value" with the
// document set aside (what the renderer writes at once is the value's text,
// never part of the document), and append the pairs they keep to
// CoreAttributeList or CustomAttributeList.
#pragma once

#include <cstdio>

#include "AAF.h"
#include "AAFSmartPointer.h"

// A tagged value of a nested attribute list: "_META_" names (core rows of
// AttributeMap or custom rows) and "_COMMENT" values. Returns 0 or the
// failure status caught inside (WalkMode is then idle).
HRESULT collectTaggedValue(IAAFSmartPointer<IAAFObject> object, IAAFDictionary* dictionary, int indent, FILE* file);

// A tagged value of an outer attribute list or of a master mob's user
// comments: "_COMMENT", "_TRACK_NAME" while a slot name is read, every name
// while user comments are read, and "_META" with its nested
// "TaggedValueAttributeList". Returns 0 or the failure status caught inside.
HRESULT collectNestedTaggedValues(IAAFSmartPointer<IAAFObject> object, IAAFDictionary* dictionary, int indent,
                                  FILE* file);
