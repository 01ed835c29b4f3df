// varnel-palette-cli: lists and converts palette files without a window, reading them
// through the same code as the program.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/mainform.h"
#include "app/headless.h"
#include "formattable.h"
#include "io/fileio.h"
#include "palette/color.h"

namespace {

using namespace varnel;
using namespace varnel::cli;

constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;
constexpr std::string_view kProgram = "varnel-palette-cli";

std::string UsageText()
{
    std::string text = "usage: varnel-palette-cli list [--pages] FILE\n"
                       "       varnel-palette-cli convert IN OUT\n"
                       "\n"
                       "list           one line per colour: page index, colour index, RRGGBB, name\n"
                       "list --pages   one line per page: index, RRGGBB background, colour count, name\n"
                       "convert        writes IN as OUT; OUT is replaced only when written whole\n"
                       "\n"
                       "Fields are separated by tabs; indexes count from 0. Formats by extension:";
    for (const TFileFormat& format : FileFormats()) {
        text += "\n  ";
        text += format.Extension;
        text += "  ";
        text += format.Description;
        if (!format.Read) text += " (write only)";
        if (!format.Write) text += " (read only)";
    }
    return text + "\n";
}

int Usage(std::string_view problem)
{
    if (!problem.empty()) std::fprintf(stderr, "%s: %.*s\n", kProgram.data(), static_cast<int>(problem.size()), problem.data());
    std::fputs(UsageText().c_str(), stderr);
    return kExitUsage;
}

int Fail(const std::string& path, const std::string& what)
{
    std::fprintf(stderr, "%s: %s: %s\n", kProgram.data(), path.c_str(), what.c_str());
    return kExitBadInput;
}

// The program's logic without a window, with default settings and the default naming of
// unnamed colours (the HTML RGB form).
struct TSession {
    THeadlessPlatform Platform;
    THeadlessView View;
    TMainForm Form{Platform, View};

    TSession()
    {
        Form.FormCreate(std::make_unique<TTransientSettings>());
        Form.Settings().OptionDefaultCaption = 0;
    }
};

// Tabs and line breaks inside a name would break the one-line-per-record output.
void AppendField(std::string& out, std::string_view text)
{
    for (char ch : text) out.push_back(static_cast<unsigned char>(ch) < 0x20 ? ' ' : ch);
}

const TFileFormat* ReadableFormat(const std::string& path, std::string& problem)
{
    const TFileFormat* format = FindFileFormat(path);
    if (!format || !format->Read) {
        problem = path + ": no format to read files of this kind";
        return nullptr;
    }
    return format;
}

bool Print(const std::string& text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return false;
    return std::fflush(stdout) == 0;
}

int List(const std::string& path, bool pages)
{
    std::string problem;
    const TFileFormat* format = ReadableFormat(path, problem);
    if (!format) return Usage(problem);
    TSession session;
    std::string error;
    if (!format->Read(session.Form, path, error)) return Fail(path, error);

    const TPaletteDocument& document = session.Form.Document();
    std::string out;
    for (int p = 0; p < document.PageCount(); ++p) {
        const TPalettePage& page = document.Page(p);
        if (pages) {
            out += std::to_string(p) + '\t' + ColorToHex(ColorToRGB(session.Platform, page.Background())) + '\t' +
                   std::to_string(page.Count()) + '\t';
            AppendField(out, page.Caption());
            out += '\n';
            continue;
        }
        for (int i = 0; i < page.Count(); ++i) {
            const TColorItem& item = page.Item(i);
            out += std::to_string(p) + '\t' + std::to_string(i) + '\t' + ColorToHex(item.Color) + '\t';
            AppendField(out, item.Name);
            out += '\n';
        }
    }
    if (!Print(out)) return Fail("standard output", std::strerror(errno));
    return kExitOk;
}

int Convert(const std::string& in, const std::string& out)
{
    std::string problem;
    const TFileFormat* from = ReadableFormat(in, problem);
    if (!from) return Usage(problem);
    const TFileFormat* to = FindFileFormat(out);
    if (!to || !to->Write) return Usage(out + ": no format to write files of this kind");

    TSession session;
    std::string error;
    if (!from->Read(session.Form, in, error)) return Fail(in, error);
    std::string bytes;
    if (!to->Write(session.Form, bytes, error)) return Fail(out, error);
    // The error names the target already.
    if (!WriteFileAtomically(out, bytes, error)) {
        std::fprintf(stderr, "%s: %s\n", kProgram.data(), error.c_str());
        return kExitBadInput;
    }
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage("");
    if (args[0] == "-h" || args[0] == "--help") {
        std::fputs(UsageText().c_str(), stdout);
        return kExitOk;
    }
    if (args[0] == "list") {
        if (args.size() == 2 && args[1] != "--pages") return List(args[1], false);
        if (args.size() == 3 && args[1] == "--pages") return List(args[2], true);
        return Usage("list takes [--pages] and one file");
    }
    if (args[0] == "convert") {
        if (args.size() == 3) return Convert(args[1], args[2]);
        return Usage("convert takes two files");
    }
    return Usage("unknown command '" + args[0] + "'");
}
