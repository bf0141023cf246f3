// Text forms of the values that need one of their own: timestamps, AUIDs,
// MobIDs, the names of definitions and the listing of stream bytes.
#pragma once

#include <cstdio>

#include "AAF.h"
#include "AAFSmartPointer.h"

// "Mon d, yyyy h:mm:ss.ff GMT" to the document.
void emitTimeStamp(const aafTimeStamp_t& timestamp, FILE* file);

// "{ 0x%08x, 0x%04x, 0x%04x, {0x.., ... 0x..} }" to the document.
void emitAuid(const aafUID_t& auid, FILE* file);

// Empties ValueBuffer; then either leaves the text form in ValueBuffer (a
// master mob walked in mob mode, or enhancement clip mode) or writes the
// document form (outside the collecting pass).
void emitMobId(const aafMobID_t& mobId, FILE* file);

// The definition's name through emitText. Return 0; failures are thrown.
HRESULT emitMetaDefName(IAAFMetaDefinition* metaDefinition, FILE* file);
HRESULT emitDefObjectName(IAAFDefObject* defObject, FILE* file);
// object: any interface of a meta definition (the renderer passes type
// definitions).
HRESULT emitReferencedDefName(IUnknown* object, FILE* file);

// A hexadecimal and character listing of the stream, 16 bytes a line.
// Returns 0 or the failure status of the first AAF call that failed.
HRESULT emitStreamBytes(IAAFTypeDef* typeDefinition, IAAFSmartPointer<IAAFPropertyValue> value, FILE* file);
