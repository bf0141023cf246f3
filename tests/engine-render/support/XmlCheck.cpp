/*
 * Runs xmllint on a written document and returns what it printed. The document is decoded from
 * UTF-16 only to see whether it carries its DTD inline, and that choice selects --valid or
 * --dtdvalid with the project's DTD file.
 */
#include "XmlCheck.h"

#include <cstdio>
#include <sys/wait.h>

#include "DocumentCapture.h"
#include "TempFolder.h"

std::string xmlValidationErrors(const std::string& path) {
  const bool inlineDtd =
      decodeDocumentBytes(readWholeFile(path)).find("<!DOCTYPE InteractiveTimeline[") != std::string::npos;
  std::string command = "xmllint --noout ";
  // Paths are wrapped in single quotes for the shell, and stderr is merged into the pipe so
  // xmllint's messages are captured.
  command += inlineDtd ? "--valid '" + path + "'" : "--dtdvalid '" LUMASET_DTD_FILE "' '" + path + "'";
  command += " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "cannot run xmllint";
  std::string output;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
  const int status = pclose(pipe);
  // A nonzero exit that printed nothing still returns a nonempty message, so a caller comparing
  // the result with empty sees the failure.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return output.empty() ? "xmllint failed" : output;
  return output;
}
