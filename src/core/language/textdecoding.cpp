#include "language/textdecoding.h"

#include <cerrno>
#include <iconv.h>

#include "text/unicode.h"

namespace varnel {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Closes the conversion descriptor on every way out.
class TIconv {
public:
    TIconv(const char* to, const char* from) : FHandle(iconv_open(to, from)) {}
    ~TIconv()
    {
        if (Valid()) iconv_close(FHandle);
    }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;
    bool Valid() const { return FHandle != reinterpret_cast<iconv_t>(-1); }
    iconv_t Handle() const { return FHandle; }

private:
    iconv_t FHandle;
};

std::string FromCp949(std::string_view bytes)
{
    TIconv cd("UTF-8", "CP949");
    if (!cd.Valid()) {
        // Without the converter, keep the ASCII (keys, section names) and mark the rest.
        std::string out;
        for (char c : bytes)
            out += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : std::string(kReplacement);
        return out;
    }
    std::string out;
    char buffer[1024];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd.Handle(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // An invalid or cut-off sequence: mark one byte and go on, so one damaged
        // character does not cost the rest of the file.
        out += kReplacement;
        // glibc's CP949 converter can report the damage after taking the last byte; stepping
        // on from there would read past the end of the text.
        if (inLeft == 0) break;
        ++in;
        --inLeft;
        iconv(cd.Handle(), nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

}  // namespace

std::string DecodeLanguageText(std::string_view bytes)
{
    // A byte-order mark says UTF-8 outright: a damaged character there is not a sign of
    // another code page, and reading the whole file as one would garble every text.
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) return SanitizeUtf8(bytes.substr(kUtf8Bom.size()));
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return FromCp949(bytes);
}

}  // namespace varnel
