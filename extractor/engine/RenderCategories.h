// The renderers of the AAF type categories, one per category, which
// emitPropertyValue dispatches to. Each throws the failure status of the
// first step that fails; emitPropertyValue catches it.
#pragma once

#include <cstdio>

#include "AAF.h"
#include "AAFSmartPointer.h"

// One rendering: the value, its type definition, and where and how it goes.
struct RenderCall {
  IAAFSmartPointer<IAAFPropertyValue> value;
  IAAFTypeDef* type;
  IAAFDictionary* dictionary;
  bool print;
  int indent;
  FILE* file;
};

// The mode rule: whether a text handed to emitText reaches the document now.
bool textReachesDocument();

// Renders a value inside a composite one (element, member, base or actual
// value) at the given level; a failed rendering is thrown.
void renderInnerValue(const RenderCall& call, const IAAFSmartPointer<IAAFPropertyValue>& inner, int indent);

void renderInteger(const RenderCall& call);
void renderCharacter(const RenderCall& call);
void renderEnumeration(const RenderCall& call);
void renderExtendibleEnumeration(const RenderCall& call);
void renderStrongReference(const RenderCall& call);
void renderWeakReference(const RenderCall& call);
void renderRename(const RenderCall& call);
void renderFixedArray(const RenderCall& call);
void renderSet(const RenderCall& call);
void renderVariableArray(const RenderCall& call);
void renderObjectArray(const RenderCall& call, IAAFTypeDefVariableArray* array, IAAFTypeDefObjectRef* elementType,
                       aafUInt32 count);
void renderRecord(const RenderCall& call);
void renderStream(const RenderCall& call);
void renderString(const RenderCall& call);
void renderIndirect(const RenderCall& call);
void renderOpaque(const RenderCall& call);
