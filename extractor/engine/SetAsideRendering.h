// Rendering of a tagged value's "Name" or "Value" for the text it gives,
// where the document may or must not see it.
#pragma once

#include <cstdio>

#include "AAF.h"
#include "TextUtils.h"

// Empties ValueBuffer, renders the property in the current mode into file,
// and gives the text the rendering left in ValueBuffer.
WideText renderValueText(IAAFProperty* property, IAAFDictionary* dictionary, int indent, FILE* file);

// What a value rendered with the document set aside gave.
struct SetAsideValue {
  WideText bufferText;     // the text left in ValueBuffer (emptied first)
  WideText writtenAtOnce;  // what the renderer wrote to the file whatever the mode
};

// renderValueText with a scratch stream in place of the document: nothing
// of the rendering reaches the document.
SetAsideValue renderWithDocumentAside(IAAFProperty* property, IAAFDictionary* dictionary, int indent);
