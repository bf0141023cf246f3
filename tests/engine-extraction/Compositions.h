// Pieces of aafcompose descriptions for the extraction tests: mobs, slots,
// segments and components as JSON. Metadata segments and components use the
// data definition "META"; a source clip names its master mob by the mob's
// number in the description (0 for a zero SourceID).
#pragma once

#include <string>
#include <vector>

std::string masterMobOf(const std::string& name, const std::string& userComments, const std::string& attributes);
std::string compositionOf(const std::string& name, const std::vector<std::string>& slots);

std::string timelineSlot(int slotId, int trackNumber, const std::string& name, const std::string& editRate,
                         const std::string& segment);
std::string eventSlot(int slotId, int trackNumber, const std::string& segment);

std::string sequenceOf(const std::vector<std::string>& components, const std::string& dataDefinition = "META");
std::string timecodeOf(long long start, int fps, bool drop);
std::string fillerOf(long long length);
// A source clip of the length and master mob; its "ComponentAttributeList"
// when attributes is not empty, and a "StartTime" of 0 unless left out.
std::string clipOf(long long length, int masterMob, const std::string& attributes, bool withStartTime = true);
// A marker of the class at the position with the attribute list named.
std::string markerOf(const std::string& className, long long position, const std::string& listName,
                     const std::string& attributes);

// An attribute list holding one "_META" tagged value with these nested
// tagged values, then the outer tagged values given.
std::string metaAttributes(const std::vector<std::string>& nested, const std::vector<std::string>& outer = {});
