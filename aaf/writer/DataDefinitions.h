// The data definitions a file's Dictionary holds. Components name theirs
// by name or AUID; the Dictionary then holds each one named: those the
// description lists, the well-known ones (under either of the names files
// give them), and any other name with an AUID made from the name.
#pragma once

#include <string>
#include <vector>

#include "AAFTypes.h"
#include "JsonValue.h"

namespace aafwriter {

struct DataDefinitionEntry {
  aafUID_t id{};
  std::u16string name;
  // The description's own entry (its properties are written as given), or
  // null for a definition the writer adds.
  const JsonValue* described = nullptr;
};

class DataDefinitions {
 public:
  // Adds the description's entry (an object with Name and, optionally,
  // Identification and Description). Throws ComposeError when it has no
  // name or repeats an AUID.
  void declare(const JsonValue& entry);

  // The AUID of the definition a component names; the definition is then
  // written. Throws ComposeError for an AUID text that names no definition.
  aafUID_t resolve(const std::u16string& nameOrAuid);

  // Every definition to write: the described ones, then the added ones in
  // the order first named.
  const std::vector<DataDefinitionEntry>& entries() const { return entries_; }

 private:
  const DataDefinitionEntry* find(const aafUID_t& id) const;
  aafUID_t add(const aafUID_t& id, const std::u16string& name);

  std::vector<DataDefinitionEntry> entries_;
};

// The AUID the writer gives a data definition known only by its name: the
// same for the same name in every file.
aafUID_t auidForName(const std::u16string& name);

}  // namespace aafwriter
