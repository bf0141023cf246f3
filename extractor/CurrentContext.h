// The settings of the running extraction. Each extraction assigns its
// context to it; the engine reads every setting through its getters.
#pragma once

#include "LumasetPublisher.h"

extern AAFExtractorContext gCurrentContext;
