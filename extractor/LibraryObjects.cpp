// The process-wide objects of the library, in the order of their
// construction: the current settings, the log, and the unloader of the AAF
// library. They are destroyed in the reverse order when the library is
// unloaded, so the AAF library goes first and the log is closed after it.
#include "AAFLoader.h"
#include "CurrentContext.h"
#include "TavroAppLog.h"

AAFExtractorContext gCurrentContext;
TavroAppLog gAppLog;
AAFLoaderUnloader gAAFLibraryUnloader;
