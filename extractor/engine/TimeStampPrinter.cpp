// The timestamp form: "Jan 6, 2024 7:08:09.00 GMT".
#include <string>

#include "DocumentOutput.h"
#include "NarrowFormat.h"
#include "ValuePrinters.h"

namespace {

const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Months 1 to 12 take their abbreviation; any other value, say 13, becomes "Month 13" instead of
// reading outside kMonthNames.
std::string monthText(int month) {
  if (month >= 1 && month <= 12) return kMonthNames[month - 1];
  return formatNarrow("Month %d", month);
}

}  // namespace

void emitTimeStamp(const aafTimeStamp_t& timestamp, FILE* file) {
  // Only minutes, seconds and fraction are padded to two digits; day, year and hour print
  // unpadded.
  printWide(file, "%s %d, %d %d:%02d:%02d.%02d GMT", monthText(timestamp.date.month).c_str(), timestamp.date.day,
            timestamp.date.year, timestamp.time.hour, timestamp.time.minute, timestamp.time.second,
            timestamp.time.fraction);
}
