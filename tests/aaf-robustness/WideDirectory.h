// A compound file whose root storage holds a great many children in one
// long sibling chain: a legal, if unbalanced, directory tree that strains
// readers which recurse once per link or insert children one by one into a
// sorted list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace robustness {

// The name of child `number` (1 to count): "s" and seven digits.
std::string childName(std::uint32_t number);

// The bytes of a compound file (4096-byte sectors, the AAF signature in its
// header) whose root storage holds `count` empty children of `childType`
// (a directory entry type: storage or stream), each the left sibling of the
// one before: names descend along the chain, so it is a valid search tree
// as deep as it is long. The root holds no objects.
std::vector<std::uint8_t> rootWithSiblingChain(std::uint32_t count, std::uint8_t childType);

}  // namespace robustness
