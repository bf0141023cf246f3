// The enhancement clip and locator elements: what the walk does with a
// source clip, comment marker or descriptive marker in the writing walk. A
// selected one becomes an enhancementclip or enhancementlocator element
// holding its attributes, its position in frames and its timecodes.
#pragma once

#include <string>

#include "WalkSteps.h"

// The class dispatch of a "SourceClip", "CommentMarker" or
// "DescriptiveMarker". Returns whether the property loop follows: only for an
// object the filter selects, whose element is then open and WalkMode the
// enhancement clip or locator mode. Otherwise the walk ends with WalkMode
// idle: in the collecting pass, while a slot's segment is only being
// classified, and for a rejected object.
bool enterEnhancement(const WalkCall& call, ObjectWalkState& state, const std::string& className);

// A property of a selected clip, in the enhancement clip mode.
WalkStep handleEnhancementClipProperty(const WalkCall& call, ObjectWalkState& state, IAAFProperty* property,
                                       const std::string& name);

// A property of a selected marker, in the locator mode.
WalkStep handleLocatorProperty(const WalkCall& call, ObjectWalkState& state, IAAFProperty* property,
                               const std::string& name);

// Called when the walk of the object ends without a failure: an element
// still open is completed with what was read, so that the document stays
// balanced. WalkMode is left as the walk's end left it.
void completeOpenEnhancement(const WalkCall& call, ObjectWalkState& state);
