// The collecting pass: a walk of every mob that writes nothing and collects
// the edit rate of the first metadata track, the timecode tracks and the
// start timecode; then the editrate and starttime elements.
#include "DocumentEscaping.h"
#include "DocumentOutput.h"
#include "ExtractionState.h"
#include "HeaderSummary.h"
#include "ObjectWalk.h"
#include "Status.h"

namespace {

// The edit rate is the text the slot's EditRate left; a file whose
// dictionary gives that property another type makes it text of its own, so
// it is escaped as any text from the file.
void writeEditRate(int level, FILE* file) {
  writeIndent(level, file);
  openElement("editrate", file);
  if (EditRateText) {
    writeEscapedAnsi(file, EditRateText->c_str());
    EditRateText.reset();
  } else {
    printWide(file, "\"\"");
  }
  closeElement("editrate", file);
}

void writeStartTime(int level, FILE* file) {
  writeIndent(level, file);
  openElement("starttime", file);
  printWide(file, "%ld:%02ld:%02ld:%02ld", static_cast<long>(StartTimecode.hours),
            static_cast<long>(StartTimecode.minutes), static_cast<long>(StartTimecode.seconds),
            static_cast<long>(StartTimecode.frames));
  closeElement("starttime", file);
}

}  // namespace

HRESULT writeEditRateAndStartTime(IAAFSmartPointer<IAAFHeader> header, IAAFDictionary* dictionary, int level,
                                  FILE* file) {
  try {
    InCollectingPass = true;
    EditRateText.reset();
    throwIfFailed(walkMobs(header, dictionary, file));
    writeEditRate(level, file);
    writeStartTime(level, file);
    InCollectingPass = false;
    return 0;
  } catch (HRESULT status) {
    return status;
  }
}
