// AAF files written by aafcompose from a JSON description held by the test,
// opened through the AAF layer for the engine to read and walked by property
// name. The header enumerates the mobs in the order of the description
// (their MobIDs number them in that order).
#pragma once

#include <memory>
#include <string>

#include "OpenedAaf.h"
#include "PropertyNavigation.h"
#include "TestFiles.h"

class ComposedAaf : public OpenedAaf {
 public:
  // Composes the file in a temporary folder of its own; a failure is
  // reported to the running test as OpenedAaf reports one.
  explicit ComposedAaf(const std::string& description);
  // Composes folder/name.aaf, next to the description (name.json) and what
  // aafcompose reported (name.messages).
  ComposedAaf(const TempFolder& folder, const std::string& name, const std::string& description);
  // Closes the file before its own folder is removed.
  ~ComposedAaf() override;

 private:
  std::unique_ptr<TempFolder> ownFolder_;

  void compose(const TempFolder& folder, const std::string& name, const std::string& description);
};
