/*
 * Both functions empty ValueBuffer before rendering. renderWithDocumentAside sends the rendering
 * into a ScratchDocument and returns both the buffer text and whatever the scratch stream
 * received.
 */
#include "SetAsideRendering.h"

#include "ExtractionState.h"
#include "PropertyAccess.h"
#include "ScratchDocument.h"

WideText renderValueText(IAAFProperty* property, IAAFDictionary* dictionary, int indent, FILE* file) {
  ValueBuffer.clear();
  renderProperty(property, dictionary, indent, file);
  return WideText(ValueBuffer.text());
}

SetAsideValue renderWithDocumentAside(IAAFProperty* property, IAAFDictionary* dictionary, int indent) {
  ScratchDocument scratch;
  SetAsideValue value;
  value.bufferText = renderValueText(property, dictionary, indent, scratch.file());
  value.writtenAtOnce = scratch.text();
  return value;
}
