// The AUID form and the two MobID forms. The document form of a MobID shows
// it to the reader; the text form is what the master-mob queries collect and
// compare, so it is kept in ValueBuffer only.
#include <string>

#include "DocumentOutput.h"
#include "ExtractionState.h"
#include "NarrowFormat.h"
#include "ValuePrinters.h"

namespace {

// A master mob walked at mob level, or an enhancement clip's source
// reference: the MobID is wanted as text, not in the document.
bool mobIdWantedAsText() {
  if (WalkMode == kWalkEnhancementClip) return true;
  return WalkMode == kWalkMob && CurrentMobClass && *CurrentMobClass == "MasterMob";
}

std::string mobIdText(const aafMobID_t& mobId) {
  std::string text = "{ {";
  for (int i = 0; i < 12; ++i) text += formatNarrow(i == 0 ? "0x%x" : ",0x%x", mobId.SMPTELabel[i]);
  text += "}";
  for (aafUInt8 byte : {mobId.length, mobId.instanceHigh, mobId.instanceMid, mobId.instanceLow}) {
    text += formatNarrow("0x%x, ", byte);
  }
  const aafUID_t& material = mobId.material;
  text += formatNarrow("{ 0x%08x, 0x%04x, 0x%04x, ", material.Data1, material.Data2, material.Data3);
  text += "{ ";
  for (int i = 0; i < 8; ++i) text += formatNarrow(i == 0 ? "0x%x" : ", 0x%x", material.Data4[i]);
  text += " } }";
  text += " }";
  return text;
}

void writeMobIdDocumentForm(const aafMobID_t& mobId, FILE* file) {
  printWide(file, "{ {");
  for (int i = 0; i < 11; ++i) printWide(file, "0x%x ,", mobId.SMPTELabel[i]);
  printWide(file, "0x%x ", mobId.SMPTELabel[11]);
  printWide(file, "}");
  for (aafUInt8 byte : {mobId.length, mobId.instanceHigh, mobId.instanceMid, mobId.instanceLow}) {
    printWide(file, "0x%x, ", byte);
  }
  emitAuid(mobId.material, file);
  printWide(file, " }");
}

}  // namespace

void emitAuid(const aafUID_t& auid, FILE* file) {
  printWide(file, "{ 0x%08x, 0x%04x, 0x%04x, {", auid.Data1, auid.Data2, auid.Data3);
  for (int i = 0; i < 7; ++i) printWide(file, "0x%x, ", auid.Data4[i]);
  printWide(file, "0x%x", auid.Data4[7]);
  printWide(file, " } }");
}

void emitMobId(const aafMobID_t& mobId, FILE* file) {
  ValueBuffer.clear();
  if (mobIdWantedAsText()) {
    ValueBuffer.assignAnsi(mobIdText(mobId).c_str());
    return;
  }
  if (!InCollectingPass) writeMobIdDocumentForm(mobId, file);
}
