// JSON pieces of the descriptions aafcompose writes AAF files from.
#pragma once

#include <string>
#include <vector>

// A JSON string of UTF-8 text; control characters as \\u escapes.
std::string jsonText(const std::string& utf8);
std::string jsonList(const std::vector<std::string>& items);
std::string taggedValue(const std::string& name, const std::string& value);
// A "_META" tagged value holding the given tagged values as its nested list.
std::string metaTaggedValue(const std::vector<std::string>& nested);
// A description whose mobs are the given objects, in that order.
std::string descriptionOf(const std::vector<std::string>& mobs);
