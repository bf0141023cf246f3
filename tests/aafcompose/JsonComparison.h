// Compares a description, or a piece of one, with a dump: objects by their
// members whatever the order, lists element by element.
#pragma once

#include <optional>
#include <string>

#include "JsonValue.h"

// The first difference as "<path>: expected X, got Y", or nothing.
std::optional<std::string> firstDifference(const aafwriter::JsonValue& expected, const aafwriter::JsonValue& actual,
                                           const std::string& path = "");
