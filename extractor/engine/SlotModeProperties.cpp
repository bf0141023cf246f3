// The properties of a mob slot in slot mode. The writing walk writes the
// slot's slotid element and walks its segment; the collecting pass takes the
// edit rate of the first timeline slot that carries descriptive metadata and
// walks every timeline slot's segment, so that timecode tracks are seen.
#include "DocumentOutput.h"
#include "ExtractionState.h"
#include "NarrowFormat.h"
#include "PropertyAccess.h"
#include "SlotTests.h"
#include "WalkSteps.h"

namespace {

void writeSlotId(int indent, FILE* file) {
  writeIndent(indent, file);
  openElement("slotid", file);
  printWide(file, "%s", formatNarrow("0x%x", static_cast<unsigned>(LastInteger)).c_str());
  closeElement("slotid", file);
}

}  // namespace

WalkStep handleSlotProperty(const WalkCall& call, ObjectWalkState& state, IAAFProperty* property,
                            const std::string& name) {
  if (!InCollectingPass) {
    if (name == "SlotID") {
      renderProperty(property, call.dictionary, call.indent + 1, call.file);
      writeSlotId(call.indent, call.file);
    } else if (name == "Segment") {
      renderProperty(property, call.dictionary, call.indent + 1, call.file);
    }
    return WalkStep::Continue;
  }

  if (state.slotKind != "TimelineMobSlot") return WalkStep::End;
  if (name == "EditRate") {
    if (slotCarriesMetaData(call.object, call.dictionary, call.indent, call.file)) {
      renderProperty(property, call.dictionary, call.indent + 1, call.file);
      if (!EditRateText || EditRateText->empty()) EditRateText = ansiFromWide(ValueBuffer.text());
    }
  } else if (name == "Segment") {
    IsMetaSegment = true;
    renderProperty(property, call.dictionary, call.indent + 1, call.file);
  }
  return WalkStep::Continue;
}
