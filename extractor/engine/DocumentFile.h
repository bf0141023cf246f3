// Creating and finishing the XML document's file. The document is never
// created over the AAF file being read or over the log: the file at its path
// is compared with both before anything in it changes.
#pragma once

#include <cstdio>
#include <string>

#include "TextUtils.h"

enum class DocumentCreation { created, cannotOpen, isTheInput, isTheLog };

// Opens xmlPath for writing (created when missing), empties it and returns
// its stream; null, with the reason in creation, when it cannot be opened or
// when it is the file at aafPath or at logPath, which are then left as they
// were.
FILE* createDocument(const WideText& xmlPath, const WideText& aafPath, const char* logPath,
                     DocumentCreation& creation);

// True when the log at logPath is the file at aafPath or at xmlPath (as far
// as they exist): the log must not be written then.
bool logNamesInputOrDocument(const char* logPath, const WideText& aafPath, const WideText& xmlPath);

// Flushes and closes the document. Empty when every byte written reached the
// file; otherwise the reason it did not.
std::string finishDocument(FILE* xml);
