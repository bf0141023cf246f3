// Compositions for the walk tests, described in aafcompose's JSON, and the
// run of walkMobs over a composed file.
#pragma once

#include <string>

#include "ComposedAaf.h"

// A sequence of the data definition, holding the components (JSON objects).
std::string sequenceOf(const std::string& dataDefinition, const std::string& components = "");

// A timeline slot; extra holds further properties ("SlotName", ...), each
// followed by a comma.
std::string timelineSlot(int slotId, const std::string& extra, const std::string& segment,
                         const std::string& editRate = "25/1");

// A metadata timeline slot of the track number with the slot name.
std::string metaTrack(int slotId, long long trackNumber, const std::string& name);

// A composition mob; extra holds further properties, each followed by a comma.
std::string compositionOf(const std::string& slots, const std::string& extra = "");

std::string fileOf(const std::string& mobs);

struct WalkRun {
  std::string document;
  HRESULT status;
};

// walkMobs over the file, as the collecting pass (InCollectingPass set and
// cleared again) or as the writing walk.
WalkRun runWalk(const ComposedAaf& file, bool collectingPass);
