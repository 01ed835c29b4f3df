#pragma once

#include <string>

namespace varnel {

// A number with `decimals` places (0..10); `trim` drops trailing zeros and a bare point.
// Never "-0": a value that rounds to zero is written without a sign.
std::string FormatDecimal(double value, int decimals, bool trim);

}  // namespace varnel
