// Validation of a written document with xmllint against the timeline DTD.
#pragma once

#include <string>

// Runs xmllint on the document at path: with --valid when the document
// carries the DTD as its internal subset, else with --dtdvalid on the
// project's dtd/tavro_1_0.dtd. Returns xmllint's messages when it finds the
// document invalid; empty when the document is valid.
std::string xmllintErrors(const std::string& path);

// The project's DTD file.
std::string projectDtdPath();
