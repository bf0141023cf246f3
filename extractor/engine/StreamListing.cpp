// The listing of a stream value: its size, then 16 bytes a line in
// hexadecimal with their offset, and the same bytes as characters.
#include <algorithm>

#include "DocumentEscaping.h"
#include "DocumentOutput.h"
#include "ValuePrinters.h"

namespace {

constexpr aafUInt32 kBytesPerLine = 16;

// One line: offset, the bytes in hexadecimal (each followed by a comma but
// the stream's very last), blanks for the places left empty, and the bytes
// as characters (printable ASCII as itself, every other byte as a point).
void writeLine(FILE* file, aafUInt32 offset, const aafUInt8* bytes, aafUInt32 count, bool lastOfStream) {
  printWide(file, " /*%8d */", static_cast<int>(offset));
  for (aafUInt32 i = 0; i < count; ++i) {
    printWide(file, " 0x%02x", bytes[i]);
    printWide(file, (lastOfStream && i + 1 == count) ? " " : ",");
  }
  for (aafUInt32 i = count; i < kBytesPerLine; ++i) printWide(file, "      ");
  printWide(file, " /*");
  char column[kBytesPerLine + 1] = {};
  for (aafUInt32 i = 0; i < count; ++i) {
    column[i] = (bytes[i] >= 0x20 && bytes[i] <= 0x7e) ? static_cast<char>(bytes[i]) : '.';
  }
  writeEscapedAnsi(file, column);
  printWide(file, "*/\n");
}

}  // namespace

HRESULT emitStreamBytes(IAAFTypeDef* typeDefinition, IAAFSmartPointer<IAAFPropertyValue> value, FILE* file) {
  IAAFSmartPointer<IAAFTypeDefStream> stream;
  HRESULT status = typeDefinition->QueryInterface(IID_IAAFTypeDefStream, reinterpret_cast<void**>(&stream));
  if (status < 0) return status;
  aafInt64 fullSize = 0;
  status = stream->GetSize(value, &fullSize);
  if (status < 0) return status;

  if (static_cast<aafUInt64>(fullSize) >> 32) {
    printWide(file, "Large (64-bit) stream not supported in ascii dump!\n");
    printWide(file, "WARNING: Stream will be truncated!\n");
  }
  const aafUInt32 size = static_cast<aafUInt32>(fullSize);
  printWide(file, "{/* size: %d bytes */\n", static_cast<int>(size));

  HRESULT result = 0;
  aafUInt32 remaining = size;
  aafUInt32 offset = 0;
  while (remaining > 0) {
    aafUInt8 bytes[kBytesPerLine] = {};
    const aafUInt32 asked = std::min(kBytesPerLine, remaining);
    aafUInt32 read = 0;
    status = stream->Read(value, asked, bytes, &read);
    if (status < 0) {
      printWide(file, "  // FAILED after reading %d bytes.\n", static_cast<int>(size - remaining));
      result = status;
      break;
    }
    if (read == 0) break;
    read = std::min(read, asked);
    remaining -= read;
    writeLine(file, offset, bytes, read, remaining == 0);
    offset += kBytesPerLine;
  }
  printWide(file, "};");
  printWide(file, "\n");
  return result;
}
