// The exported interface of libLumasetPublisher.so.
//
// A host fills an AAFExtractorContext with its settings and calls
// ExtractAAFtoXML with the path of the XML document to create and the path
// of the AAF file to read; isAAFFile tells whether a file opens as an AAF
// file. Wide paths are NUL-terminated UTF-16 in 16-bit units; narrow texts
// are UTF-8. Calls must not overlap: the library keeps process-wide state.
#pragma once

#define LUMASET_EXPORT __attribute__((visibility("default")))

// The settings of one extraction. Copies share the string buffers; the
// buffers made by the setters stay allocated for the life of the process, so
// a pointer returned by a getter stays valid. An absent string (null) counts
// as empty.
class LUMASET_EXPORT AAFExtractorContext {
 public:
  AAFExtractorContext();
  AAFExtractorContext(const AAFExtractorContext& other);
  AAFExtractorContext& operator=(const AAFExtractorContext& other);
  virtual ~AAFExtractorContext();

  void setbVerboseLog();
  bool getbVerboseLog();
  void setLog(char* path);
  char* getLog();
  void setbExtractAll();
  bool getbExtractAll();
  void setpcTrack(char* name);
  char* getpcTrack();
  void setEnhancementExtraction(char* type, char* subType);
  char* getpcEnhancementType();
  char* getpcEnhancementSubType();
  void setbMetaExtraction();
  bool getbMetaExtraction();

  // Runs one extraction with the settings of context (not those of the
  // object it is called on). True on success.
  bool ExtractAAFtoXML(unsigned short* xmlOutPath, unsigned short* aafInPath, AAFExtractorContext context);
  // The same with UTF-8 paths, which are converted to UTF-16.
  bool ExtractAAFtoXML(char* xmlOutPath, char* aafInPath, AAFExtractorContext context);

 private:
  bool bVerboseLog;
  char* pcLog;
  bool bExtractAll;
  char* pcTrack;
  char* pcEnhancementSubType;
  char* pcEnhancementType;
  bool bMetaExtraction;
};

// The status of opening path read-only as an AAF file: 0 when it is one,
// otherwise the negative failure status, whose low 32 bits are the AAF
// status (0x8012001D not an AAF file, 0x80120021 not found, 0x8007xxxx when
// the AAF library cannot be loaded).
LUMASET_EXPORT long isAAFFile(unsigned short* path);
LUMASET_EXPORT long isAAFFile(char* path);
