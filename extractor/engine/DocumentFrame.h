// The frame of the "InteractiveTimeline" document: byte-order mark, XML
// declaration, DOCTYPE, start comment and the root element's tags.
#pragma once

#include <cstdio>

#include <string>

// The DTD's file name, read from the "dtd" folder of the current directory.
extern const char kTimelineDtdFileName[];

// <current directory>/dtd/tavro_1_0.dtd; empty when the current directory
// cannot be determined.
std::string timelineDtdPath();

// The bytes FF FE.
void writeByteOrderMark(FILE* xml);

// Writes the DOCTYPE: with the DTD copied in as its internal subset when
// <current directory>/dtd/tavro_1_0.dtd can be read (true), else referring
// to the DTD by its file name and logging two warnings (false).
bool writeDoctype(FILE* xml);

// The XML declaration, the DOCTYPE, the start comment and the start tag of
// the root element.
void writeDocumentStart(FILE* xml);

// The end tag of the root element.
void writeDocumentEnd(FILE* xml);
