#include "organise/naturalorder.h"

#include "text/casefold.h"

namespace varnel {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of the run that starts at `pos`, without leading zeros; `pos` moves past it.
std::string_view DigitRun(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    std::string_view run = text.substr(start, pos - start);
    while (run.size() > 1 && run.front() == '0') run.remove_prefix(1);
    return run;
}

}  // namespace

int NaturalCompareFolded(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const std::string_view x = DigitRun(a, i), y = DigitRun(b, j);
            // Without leading zeros, a longer run is a larger number.
            if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y); c != 0) return c;
            continue;
        }
        // UTF-8 bytes compare as their code points do.
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
        if (x != y) return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

int NaturalCompare(std::string_view a, std::string_view b)
{
    return NaturalCompareFolded(Folded(a), Folded(b));
}

}  // namespace varnel
