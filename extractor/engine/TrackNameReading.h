// The name that a timeline slot's "TimelineMobAttributeList" gives its
// track: the value of its "_TRACK_NAME" tagged value.
#pragma once

#include <cstdio>
#include <optional>

#include "AAF.h"
#include "TextUtils.h"

// Renders the "Value" of a "_TRACK_NAME" tagged value in tagged-value mode,
// where the document cannot see it, and gives the name it gives the track:
// the text it left in ValueBuffer (empty when it left none). A value that the
// renderer writes at once (an AUID, a record, a character, a stream
// listing...) names nothing: absent.
std::optional<WideText> readTrackNameValue(IAAFProperty* value, IAAFDictionary* dictionary, int indent);

// Renders the attribute list, as every attribute list is rendered (its tagged
// values go to the collectors; the caller sets SlotNameSeen), then reads the
// value of its last "_TRACK_NAME" tagged value that names the track (names
// compared ignoring case). Absent when the list has none. WalkMode is left
// as the rendering of the list left it.
std::optional<WideText> readAttributeListTrackName(IAAFProperty* list, IAAFDictionary* dictionary, int indent,
                                                   FILE* file);
