// One extraction from start to end: the wide extractToXML.
#include <cstdio>
#include <string>

#include "AAF.h"
#include "AAFMetaXMLExtractor.h"
#include "AAFSmartPointer.h"
#include "ComposedLogLine.h"
#include "CurrentContext.h"
#include "DocumentFile.h"
#include "DocumentFrame.h"
#include "ExtractionState.h"
#include "HeaderSummary.h"
#include "ObjectWalk.h"
#include "Status.h"
#include "TavroAppLog.h"
#include "TextUtils.h"
#include "platform/BrokenPipeSignal.h"

namespace {

// A null path becomes an empty text, so logging and the path comparisons never read through a null
// pointer.
WideText copyOfPath(const unsigned short* path) { return path ? WideText(path) : WideText(); }

// The status picks one of three follow-up lines: not an AAF file, not found, or any other failure;
// the status in hexadecimal is logged last in every case.
void logOpenFailure(const WideText& aafPath, HRESULT status) {
  logWithPath("An Error Occured while opening the AAF file ", aafPath, " for read...");
  if (status == AAFRESULT_NOT_AAF_FILE) {
    logWithPath("File ", aafPath, " is not an AAF file...");
  } else if (status == AAFRESULT_FILE_NOT_FOUND) {
    logWithPath("File ", aafPath, " not found...");
  } else {
    logWithPath("Other error opening file ", aafPath, " ...");
  }
  gAppLog.logMessage("log", "Returning status 0x%x ...", static_cast<unsigned>(status));
}

void logCreationFailure(DocumentCreation creation, const WideText& xmlPath) {
  const char* reason = " could not be opened for write";
  // The default reason stands unless createDocument reported that the path names one of the files
  // the extraction reads.
  if (creation == DocumentCreation::isTheInput) reason = " is the AAF file being read; it was left as it is";
  if (creation == DocumentCreation::isTheLog) reason = " is the log file; it was left as it is";
  if (creation == DocumentCreation::isTheDtd) reason = " is the DTD file; it was left as it is";
  logWithPath("The XML file ", xmlPath, (std::string(reason) + "...\nReturning...").c_str());
}

// A document that did not reach its file whole fails the extraction as a
// caught failure does.
void logOutcome(HRESULT status, bool documentWhole, const WideText& aafPath, const WideText& xmlPath) {
  bool extractAll = gCurrentContext.getbExtractAll();
  // With extract-all set, a document without enhancements is accepted, so the filter message is
  // logged only when it is not set.
  if (!EnhancementWritten) {
    gAppLog.logMessage("log", "%s", "No Enhancements were dumped...");
    if (!extractAll) {
      logWithPath("Invalid filter criteria specified...\nThe AAF file \"", aafPath,
                  "\" does not have any enhancement that satisfies the specified filter criteria.");
    }
  }
  // The first test that holds picks the line: a failed status or a partial document, then no meta
  // track written, then success. For example, status 0, a whole document, meta tracks present,
  // nothing written and extract-all off gives the error line.
  if (status < 0 || !documentWhole) {
    logWithPath("Error(s) were encountered while extracting the AAF file ", aafPath, " ...");
  } else if (!HasMetaTracks) {
    gAppLog.logMessage("log", "%s",
                       "Error: The AAF Composition does not have any Meta Tracks/Enhancements...\n"
                       "Dumping only the Header of the AAF file...");
  } else if (EnhancementWritten || extractAll) {
    logWithPath("XML file ", xmlPath, " successfully created...");
  } else {
    logWithPath("Error(s) were encountered while extracting the AAF file ", aafPath, " ...");
  }
}

// What every way out of an extraction releases, and the log it closes.
void endExtraction(bool logOpened) {
  // Reached on every return path, including the early ones where the AAF file never opened.
  releaseExtractionTexts();
  releaseLogLineBuffer();
  if (logOpened) gAppLog.closeLog();
}

}  // namespace

bool AAFMetaXMLExtractor::extractToXML(unsigned short* xmlOutPath, unsigned short* aafInPath,
                                       AAFExtractorContext context) {
  BrokenPipeSignalHold brokenPipeHold;
  // The reset comes before anything is logged or walked, so each run starts with HasMetaTracks
  // true and EnhancementWritten false.
  resetExtractionState();
  gCurrentContext = context;
  const WideText aafPath = copyOfPath(aafInPath);
  const WideText xmlPath = copyOfPath(xmlOutPath);
  const std::string dtdPath = timelineDtdPath();
  // A log that is the input, the document or the DTD would damage it:
  // nothing runs, and nothing can be logged.
  if (logNamesFileOfTheExtraction(gCurrentContext.getLog(), aafPath, xmlPath, dtdPath)) {
    // No log was opened yet, so closeLog is not called.
    endExtraction(false);
    return false;
  }
  // The extraction goes on even when the log fails to open; the result only decides whether
  // endExtraction closes it.
  bool logOpened = gAppLog.openLog(gCurrentContext.getLog(), "append");
  gAppLog.setVerbose(gCurrentContext.getbVerboseLog());

  logWithPath("\nExtracting AAF File ", aafPath, " ...");
  WalkMode = kWalkIdle;
  logWithPath("Opening the AAF file ", aafPath, " for read...");
  IAAFSmartPointer<IAAFFile> file;
  // A negative HRESULT is a failure; the file is not open and needs no Close.
  HRESULT status = AAFFileOpenExistingRead(aafPath.c_str(), 0, &file);
  if (status < 0) {
    logOpenFailure(aafPath, status);
    endExtraction(logOpened);
    return false;
  }

  logWithPath("Creating the XML file ", xmlPath, " for write...");
  DocumentCreation creation;
  // FilesRead lists the input, the log and the DTD so the document is never created over one of
  // them; creation is read only when xml is null.
  FILE* xml = createDocument(xmlPath, FilesRead{aafPath, gCurrentContext.getLog(), dtdPath}, creation);
  if (!xml) {
    logCreationFailure(creation, xmlPath);
    // The file is already open here, so it is closed before this early return.
    file->Close();
    endExtraction(logOpened);
    return false;
  }
  // The byte-order mark goes first, before any element.
  writeByteOrderMark(xml);

  // Every throwIfFailed throws its HRESULT; the handler keeps it as the status, and
  // writeDocumentEnd is then skipped.
  try {
    IAAFSmartPointer<IAAFHeader> header;
    throwIfFailed(file->GetHeader(&header));
    IAAFSmartPointer<IAAFDictionary> dictionary;
    throwIfFailed(header->GetDictionary(&dictionary));
    writeDocumentStart(xml);
    gAppLog.logMessage("verbose", "%s", "Dumping the AAF File Header...");
    throwIfFailed(writeHeaderSummary(header, dictionary, 2, xml));
    gAppLog.logMessage("verbose", "%s", "Dumping the Start time and Edit Rate Of the AAF composition...");
    throwIfFailed(writeEditRateAndStartTime(header, dictionary, 2, xml));
    gAppLog.logMessage("verbose", "%s", "Dumping the Meta Tracks in the AAF composition......");
    throwIfFailed(walkMobs(header, dictionary, xml));
    writeDocumentEnd(xml);
  } catch (HRESULT failure) {
    gAppLog.logMessage("log", "***Exception Caught. Returning Status : 0x%x ***\n", static_cast<unsigned>(failure));
    status = failure;
  }
  // Released while the file is still open, since the catalog holds objects of that file.
  releaseExtractionTexts();
  file->Close();
  // An empty text means the document reached its file whole; any other text describes the write
  // failure.
  const std::string writeFailure = finishDocument(xml);
  if (!writeFailure.empty()) {
    logWithPath("The XML file ", xmlPath, (" could not be written whole: " + writeFailure + " ...").c_str());
  }
  logOutcome(status, writeFailure.empty(), aafPath, xmlPath);
  endExtraction(logOpened);
  // True under the same conditions that make logOutcome report success: meta tracks present and an
  // enhancement written, or extract-all set.
  return status >= 0 && writeFailure.empty() && HasMetaTracks && (EnhancementWritten || gCurrentContext.getbExtractAll());
}
