// Validation of a completed document with xmllint against the timeline DTD.
#pragma once

#include <string>

// xmllint's messages for the document at path, validated with --valid when
// it carries the DTD inline, else against the project's DTD file; empty when
// the document is valid.
std::string xmlValidationErrors(const std::string& path);
