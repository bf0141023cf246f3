#include "XmlValidation.h"

#include <cstdio>
#include <sys/wait.h>

#include "TestFiles.h"

std::string projectDtdPath() { return LUMASET_DTD_FILE; }

std::string xmllintErrors(const std::string& path) {
  bool internalSubset = fromUtf16le(readBytes(path)).find("<!DOCTYPE InteractiveTimeline[") != std::string::npos;
  std::string command = "xmllint --noout ";
  command += internalSubset ? "--valid '" + path + "'" : "--dtdvalid '" + projectDtdPath() + "' '" + path + "'";
  command += " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "cannot run xmllint";
  std::string output;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
  int status = pclose(pipe);
  // A document that refers to the DTD by name draws a warning that the name
  // cannot be loaded; the exit status tells whether it is valid.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  return output.empty() ? "xmllint failed" : output;
}
