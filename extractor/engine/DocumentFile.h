// Creating and finishing the XML document's file. The document is never
// created over the AAF file being read, the log or the DTD that its DOCTYPE
// copies: the file at its path is compared with each before anything in it
// changes.
#pragma once

#include <cstdio>
#include <string>

#include "TextUtils.h"

enum class DocumentCreation { created, cannotOpen, isTheInput, isTheLog, isTheDtd };

// The files that the document must not be: the input, the log and the DTD.
struct FilesRead {
  const WideText& aafPath;
  const char* logPath;
  const std::string& dtdPath;
};

// Opens xmlPath for writing (created when missing), empties it and returns
// its stream; null, with the reason in creation, when it cannot be opened or
// when it is one of the files read, which is then left as it was.
FILE* createDocument(const WideText& xmlPath, const FilesRead& filesRead, DocumentCreation& creation);

// True when the log at logPath is the file at aafPath, at xmlPath or at
// dtdPath (as far as they exist): appending to it would damage that file,
// so the log must not be written then.
bool logNamesFileOfTheExtraction(const char* logPath, const WideText& aafPath, const WideText& xmlPath,
                                 const std::string& dtdPath);

// Flushes and closes the document. Empty when every byte written reached the
// file; otherwise the reason it did not.
std::string finishDocument(FILE* xml);
