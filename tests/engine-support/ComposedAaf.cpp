/*
 * Builds an AAF file for a test: it writes the JSON description beside the target, runs aafcompose
 * through the shell, and opens the result through OpenedAaf. The one-argument constructor owns a
 * temporary folder, and the unique_ptr member keeps that folder until after the destructor has
 * closed the file.
 */
#include "ComposedAaf.h"

#include <cstdlib>

ComposedAaf::ComposedAaf(const std::string& description) : ownFolder_(std::make_unique<TempFolder>()) {
  compose(*ownFolder_, "composed", description);
}

ComposedAaf::ComposedAaf(const TempFolder& folder, const std::string& name, const std::string& description) {
  compose(folder, name, description);
}

// Closing in this body releases the file before ownFolder_ is destroyed and its folder removed;
// the base destructor's close then finds nothing left open.
ComposedAaf::~ComposedAaf() { close(); }

void ComposedAaf::compose(const TempFolder& folder, const std::string& name, const std::string& description) {
  const std::string path = folder.file(name + ".aaf");
  const std::string descriptionPath = folder.file(name + ".json");
  const std::string messagesPath = folder.file(name + ".messages");
  writeBytes(descriptionPath, description);
  const std::string command =
      std::string("'") + AAFCOMPOSE_PROGRAM + "' '" + descriptionPath + "' '" + path + "' 2>'" + messagesPath + "'";
  // aafcompose's stderr was redirected to name.messages. On failure that text is reported together
  // with the description, nothing is opened, and error() is no longer empty.
  if (std::system(command.c_str()) != 0) {
    fail("aafcompose failed: " + readBytes(messagesPath) + "on:\n" + description);
    return;
  }
  open(path);
}
