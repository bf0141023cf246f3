// The property-value renderer: every AAF property value the engine reads
// passes through emitPropertyValue, which turns it into text according to its
// type category and the current WalkMode, and emitText, the one rule that
// decides whether a rendered text reaches the document.
#pragma once

#include <cstdio>

#include "AAF.h"
#include "AAFSmartPointer.h"

// Stores text in ValueBuffer and, unless WalkMode or the collecting pass keeps
// it out, writes it to the document with & < > " ' escaped. Returns 0.
HRESULT emitText(const unsigned short* text, FILE* file);

// Renders value by its type category. Returns 0; E_FAIL for a value without a
// type definition or of an unknown category; otherwise the failure status of
// the first step that failed (thrown inside and caught here).
HRESULT emitPropertyValue(IAAFSmartPointer<IAAFPropertyValue> value, IAAFDictionary* dictionary, bool print,
                          int indent, FILE* file);
