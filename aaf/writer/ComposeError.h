// The one error the writer raises: a description it cannot write, or a file
// it cannot create. The message says what and where.
#pragma once

#include <stdexcept>
#include <string>

namespace aafwriter {

class ComposeError : public std::runtime_error {
 public:
  explicit ComposeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace aafwriter
