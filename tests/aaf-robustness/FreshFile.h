// Writing test inputs so that the reader parses each one anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace robustness {

// Writes the bytes to path as a new file (an existing one is unlinked
// first) and gives it a modification time that no earlier call in this
// process has given. The reader shares the parse of the file read last
// while device, inode, size and times stay the same; a reused inode with
// the same size and a timestamp within the clock's granularity would
// otherwise hand a test the parse of the previous input. False when the
// file cannot be written.
bool writeFreshFile(const std::string& path, const std::uint8_t* data, std::size_t size);

}  // namespace robustness
