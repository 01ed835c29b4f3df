/*
 * Prints the value in fixed notation, then edits the text: trailing zeros go first, the sign of a
 * zero last.
 */
#include "color/numberformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace varnel {

std::string FormatDecimal(double value, int decimals, bool trim)
{
    decimals = std::clamp(decimals, 0, 10);
    if (!std::isfinite(value)) value = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (trim && text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // -0.004 at two places prints as "-0.00", which holds no other digit and loses its sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace varnel
