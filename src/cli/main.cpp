// varnel-palette-cli: lists and converts palette files without a window, reading them
// through the same code as the program.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "accesscommands.h"
#include "app/headless.h"
#include "app/exchangeformats.h"
#include "app/imagepalettepage.h"
#include "app/mainform.h"
#include "app/openfiles.h"
#include "app/library.h"
#include "app/sendto.h"
#include "color/oklabfast.h"
#include "organise/colorfilter.h"
#include "color/colortext.h"
#include "color/copytemplate.h"
#include "colorinfo.h"
#include "formatrules.h"
#include "listlines.h"
#include "terminaltext.h"
#include "io/fileio.h"
#include "io/pathname.h"
#include "language/messages.h"
#include "organise/sortkeys.h"
#include "palette/color.h"
#include "palette/colorsource.h"
#include "parallel/parallelfor.h"
#include "paletteimage.h"
#include "quantize/imagepalette.h"

namespace {

using namespace varnel;
using namespace varnel::cli;

constexpr int kExitOk = 0;
// Returned through Fail: a file that cannot be read or written, a colour text that cannot be
// parsed, or standard output that cannot be written.
constexpr int kExitBadInput = 1;
// The command line itself is wrong, which includes a file name whose extension fits no usable
// format.
constexpr int kExitUsage = 2;
constexpr std::string_view kProgram = "varnel-palette-cli";

std::string UsageText()
{
    std::string text = "usage: varnel-palette-cli list [--pages | --source | --template TEMPLATE] FILE\n"
                       "       varnel-palette-cli info [--json] COLOUR...\n"
                       "       varnel-palette-cli convert [--to FORMAT] IN OUT\n"
                       "       varnel-palette-cli formats\n"
                       "       varnel-palette-cli send --to gimp|inkscape|krita|scribus|libreoffice [--page N] IN\n"
                       "       varnel-palette-cli library [--json]\n"
                       "       varnel-palette-cli library --search QUERY [--limit N]\n"
                       "       varnel-palette-cli sort --by name|hue|lightness|chroma|luminance [--reverse] IN OUT\n"
                       "       varnel-palette-cli extract [-n N] [--method kmeans|median-cut|frequent]\n"
                       "                          [--ignore-white] [--ignore-black] [--keep-transparent] IMAGE OUT\n" +
                       std::string(kAccessUsage) +
                       "\n"
                       "list           one line per colour: page index, colour index, RRGGBB, name\n"
                       "list --pages   one line per page: index, RRGGBB background, colour count, name\n"
                       "list --source  adds a fifth field: the colour as its file gave it, e.g.\n"
                       "               'CMYK 5 96 80 22 spot' or 'Lab 73.4 -1.7 0.4'; empty for plain RGB colours\n"
                       "list --template  one line per colour through a copy template, e.g. 'rgb({r} {g} {b})'\n"
                       "info           one line per colour (any colour text: #hex, rgb(), hsl(), oklch(), names...)\n"
                       "               in every colour space, with its nearest colour name; --json: one object a line\n"
                       "convert        writes IN as OUT; OUT is replaced only when written whole. IN is read\n"
                       "               by its content where that tells its format, else by its name; OUT is\n"
                       "               written by its name, or as FORMAT (a name that formats lists)\n"
                       "formats        one line per format: name, extension, read|write|read,write, description\n"
                       "send           writes every palette of IN (or palette N) into that program's own palette\n"
                       "               folder in its format, named after the palette; an existing file is never\n"
                       "               replaced (a free name is taken); prints each path written\n"
                       "library        one line per palette file GIMP, Inkscape, Krita, MyPaint, Scribus and\n"
                       "               LibreOffice install or keep for the user: program, format, colour count,\n"
                       "               name, path; damaged files are left out; --json: one object a line\n"
                       "library --search  the colours of those palettes that pass QUERY, as the window's\n"
                       "               filter reads it (name text, hex, 'near COLOUR'), nearest first, at most\n"
                       "               N (default 50): distance (OKLab), RRGGBB, colour name, palette, path\n"
                       "sort           writes IN as OUT with each palette's colours sorted, equal ones kept in\n"
                       "               their order: by name (without case, numbers by value), OKLCH hue (greys\n"
                       "               first, by lightness), OKLCH lightness or chroma, or WCAG luminance;\n"
                       "               --reverse turns the sorted order round\n"
                       "extract        writes the N colours (2..64, default 8) that best stand for the picture\n"
                       "               as OUT, the largest share first: k-means in OKLab (the default), median\n"
                       "               cut, or the most frequent exact colours (pixel art, screenshots)\n"
                       "contrast       WCAG 2 ratio, the levels it passes and APCA Lc of text over a background\n"
                       "simulate       each colour as seen with a colour-vision deficiency, one #RRGGBB a line\n"
                       "Colours are any colour text: #rgb, #rrggbb, rrggbb, r,g,b, CSS functions and names.\n"
                       "\n"
                       "Fields are separated by tabs; indexes count from 0. Formats by extension:";
    for (const TExchangeFormat& format : ExchangeFormats()) {
        text += "\n  ";
        text += format.Extension;
        text += "  ";
        text += FormatDescription(format);
        if (!format.Import) text += " (write only)";
        if (!format.Write) text += " (read only)";
    }
    return text + "\n";
}

// File names and texts from files are printed through TerminalText: whatever they hold
// reaches the terminal as text, never as a control sequence.
void PrintError(std::string_view message)
{
    // The line break is added after TerminalText, which would turn it into a visible \n.
    const std::string line = std::string(kProgram) + ": " + TerminalText(message) + "\n";
    std::fputs(line.c_str(), stderr);
}

// Returns the exit status, so a caller can report and leave in one statement. An empty `problem`
// prints the usage text alone, as when no command is given.
int Usage(std::string_view problem)
{
    if (!problem.empty()) PrintError(problem);
    std::fputs(UsageText().c_str(), stderr);
    return kExitUsage;
}

// `path` is the subject of the message and need not be a file: callers also pass "standard output"
// or a quoted colour text.
int Fail(const std::string& path, const std::string& what)
{
    PrintError(AboutFile(path, what));
    return kExitBadInput;
}

// The program's logic without a window, with default settings, the default naming of
// unnamed colours (the HTML RGB form) and the English texts: a command line's output is
// read by scripts and logs, and must not depend on a language file being found.
struct TSession {
    // Platform and View stand before Form because Form is built from them. Members are constructed
    // in the order of declaration and destroyed in reverse, so both exist for the whole life of
    // Form.
    THeadlessPlatform Platform;
    THeadlessView View;
    TMainForm Form{Platform, View};

    TSession()
    {
        // FormCreate is handed the settings, so the two overrides below come after it and have the
        // last word.
        Form.FormCreate(std::make_unique<TTransientSettings>());
        Form.Settings().OptionDefaultCaption = 0;
        Form.Messages() = EnglishMessages();
    }
};

// By the file's content where it carries a format's mark, else by its name, as the window
// tells a file dropped on it.
const TExchangeFormat* ReadableFormat(const std::string& path, std::string& problem)
{
    const TFileToOpen file = ClassifyFile(path);
    const TExchangeFormat* format = file.Format;
    if (!format || !format->Import) {
        problem = path + ": no format to read files of this kind";
        return nullptr;
    }
    return format;
}

bool Print(const std::string& text)
{
    // fwrite may only fill the buffer, so a full disk or a closed pipe can stay hidden until the
    // flush. Flushing here lets the caller report the failure from errno at once. An empty text
    // writes nothing and counts as printed unless the flush fails.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) return false;
    return std::fflush(stdout) == 0;
}

enum class TListForm { Colors, Pages, Sources };

// A page's colour lines, formed in blocks on several threads and printed in their order a
// round of blocks at a time: the bytes of one pass, with never more than a round of text
// (about 1 MB) in memory beside the colours.
bool PrintColorLines(int p, const TPalettePage& page, bool withSource)
{
    // A round is 8 blocks of 4096 lines, 32768 in all. A page of 40000 colours takes two rounds:
    // the second has 7232 lines left, and (7232 + 4095) / 4096 gives 2 blocks, the last one short.
    constexpr std::size_t kBlockLines = std::size_t{1} << 12;
    constexpr std::size_t kRoundBlocks = 8;
    const auto count = static_cast<std::size_t>(page.Count());
    // Kept across the rounds, so a block can reuse the memory its string has already grown to.
    std::vector<std::string> blocks(kRoundBlocks);
    for (std::size_t start = 0; start < count; start += kBlockLines * kRoundBlocks) {
        const std::size_t lines = std::min(count - start, kBlockLines * kRoundBlocks);
        const std::size_t used = (lines + kBlockLines - 1) / kBlockLines;
        // A block writes only to its own string, so the threads share no output and need no lock.
        // The printing below relies on ParallelFor returning only when the whole round is formed.
        ParallelFor(used, 1, [&](std::size_t first, std::size_t last) {
            for (std::size_t b = first; b < last; ++b) {
                std::string& text = blocks[b];
                text.clear();
                // `b` counts within the round and `start` is the round's first line, so `i` is the
                // colour's index in the page, as the line must show it.
                const std::size_t begin = start + b * kBlockLines;
                const std::size_t end = std::min(begin + kBlockLines, count);
                for (std::size_t i = begin; i < end; ++i)
                    AppendColorLine(text, p, static_cast<int>(i), page.Item(static_cast<int>(i)), withSource);
            }
        });
        // Stops at `used`, because in a short last round the strings beyond it still hold lines of
        // the round before.
        for (std::size_t b = 0; b < used; ++b)
            if (!Print(blocks[b])) return false;
    }
    return true;
}

// A null `lineTemplate` gives the plain lines that `form` selects. The format is settled before
// the session is built, so an unsuitable extension is a usage error and the file is never read.
int List(const std::string& path, TListForm form, const TCopyTemplate* lineTemplate)
{
    std::string problem;
    const TExchangeFormat* format = ReadableFormat(path, problem);
    if (!format) return Usage(problem);
    TSession session;
    std::string error;
    if (!ReadFormat(*format, session.Form, path, error)) return Fail(path, error);

    const TPaletteDocument& document = session.Form.Document();
    // Printed a piece at a time: a million lines never stand whole in memory beside the colours.
    constexpr std::size_t kPieceBytes = std::size_t{1} << 16;
    std::string out;
    // Empties `out` even when printing fails, which loses nothing of use: the callers give up at
    // once.
    const auto flush = [&out] {
        const bool printed = Print(out);
        out.clear();
        return printed;
    };
    for (int p = 0; p < document.PageCount(); ++p) {
        const TPalettePage& page = document.Page(p);
        if (form == TListForm::Pages) {
            // Page lines gather in `out` until the flush after the loop, since the piece limit is
            // tested only for template lines.
            AppendPageLine(out, p, ColorToRGB(session.Platform, page.Background()), page);
            continue;
        }
        if (!lineTemplate) {
            // PrintColorLines bypasses `out` and writes to standard output itself, so anything
            // gathered must leave first to keep the order.
            if (!flush() || !PrintColorLines(p, page, form == TListForm::Sources))
                return Fail("standard output", std::strerror(errno));
            continue;
        }
        for (int i = 0; i < page.Count(); ++i) {
            // The name goes through AppendField before it is rendered, so a line break in it
            // cannot split the output line.
            std::string name;
            AppendField(name, page.Item(i).Name);
            out += lineTemplate->Render(page.Item(i).Color, name) + '\n';
            // The size is tested after a whole line is added, so a piece can pass 64 KB by less
            // than that line's length.
            if (out.size() >= kPieceBytes && !flush()) return Fail("standard output", std::strerror(errno));
        }
    }
    // Sends what is left below the piece limit. With nothing gathered, this is a harmless empty
    // print.
    if (!flush()) return Fail("standard output", std::strerror(errno));
    return kExitOk;
}

int ListThroughTemplate(const std::string& templateText, const std::string& path)
{
    // `parsed` owns the template and lives until List returns, so the pointer passed on stays
    // valid. A template with a mistake is reported as a usage error before the file is looked at.
    const auto parsed = TCopyTemplate::Parse(templateText);
    if (const auto* e = std::get_if<TTemplateError>(&parsed)) return Usage("template: " + TemplateErrorMessage(*e));
    return List(path, TListForm::Colors, &std::get<TCopyTemplate>(parsed));
}

// Every colour is read before anything is printed, so a mistyped one leaves no half output.
int Info(const std::vector<std::string>& args)
{
    // args[0] is the command's own name. --json counts only directly after it; further on it would
    // be read as a colour text.
    const bool json = args.size() > 1 && args[1] == "--json";
    const std::size_t first = json ? 2 : 1;
    // Refuses a bare `info` and also `info --json`, where two arguments meet a `first` of 2.
    if (args.size() <= first) return Usage("info takes [--json] and one or more colours");
    std::vector<TColor> colors;
    for (std::size_t i = first; i < args.size(); ++i) {
        const auto parsed = ParseColorText(args[i]);
        if (const auto* e = std::get_if<TColorTextError>(&parsed))
            return Fail("'" + args[i] + "'", ColorTextErrorMessage(*e));
        colors.push_back(std::get<TColor>(parsed));
    }
    std::string out;
    for (TColor c : colors) out += (json ? ColorInfoJson(c) : ColorInfoLine(c)) + '\n';
    if (!Print(out)) return Fail("standard output", std::strerror(errno));
    return kExitOk;
}

// Writes the session's document as `out`, by the format of its extension (checked before).
int WriteDocument(TSession& session, const TExchangeFormat& to, const std::string& out)
{
    // The bytes are formed in full before the file is touched, so a document that the format
    // cannot hold leaves an existing file as it was.
    std::string bytes;
    std::string error;
    if (!WriteFormat(to, session.Form, bytes, error)) return Fail(out, error);
    if (!WriteFileAtomically(out, bytes, error)) return Fail(out, error);
    return kExitOk;
}

// Null stands both for an unknown extension and for a format that is only read; the caller words
// the message.
const TExchangeFormat* WritableFormat(const std::string& path)
{
    const TExchangeFormat* format = FindExchangeFormat(path);
    return format && format->Write ? format : nullptr;
}

int Convert(const std::vector<std::string>& args)
{
    std::vector<std::string> files;
    const TExchangeFormat* to = nullptr;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--to") {
            if (i + 1 >= args.size()) return Usage("--to needs a format name (see 'formats')");
            to = FindExchangeFormatByKey(args[++i]);
            if (!to || !to->Write) return Usage("no format named '" + args[i] + "' to write (see 'formats')");
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return Usage("unknown option '" + args[i] + "'");
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) return Usage("convert takes [--to FORMAT] and two files");
    const std::string& in = files[0];
    const std::string& out = files[1];
    std::string problem;
    const TExchangeFormat* from = ReadableFormat(in, problem);
    if (!from) return Usage(problem);
    if (!to) to = WritableFormat(out);
    if (!to) return Usage(out + ": no format to write files of this kind");

    TSession session;
    std::string error;
    if (!ReadFormat(*from, session.Form, in, error)) return Fail(in, error);
    return WriteDocument(session, *to, out);
}

// One line a format: its name, extension, whether it is read, written or both, and what it is.
std::string FormatLines()
{
    std::string out;
    for (const TExchangeFormat& format : ExchangeFormats()) {
        out += format.Key;
        out += '\t';
        out += format.Extension;
        out += '\t';
        out += format.Import && format.Write ? "read,write" : format.Import ? "read" : "write";
        out += '\t';
        out += FormatDescription(format);
        out += '\n';
    }
    return out;
}

struct TSortArgs {
    // This starting value never decides a sort, since ParseSort refuses a command line without
    // --by.
    TSortKey Key = TSortKey::Name;
    bool Reverse = false;
    std::string In;
    std::string Out;
};

// False comes with `problem` set, and `parsed` may then be partly filled. The returns use the
// comma operator: the message is assigned first, then false is returned.
bool ParseSort(const std::vector<std::string>& args, TSortArgs& parsed, std::string& problem)
{
    std::vector<std::string> files;
    bool keyGiven = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--by") {
            // The bound is tested before ++i takes the next word, so --by at the end of the line
            // cannot read past the arguments.
            if (i + 1 >= args.size()) return problem = "--by needs name, hue, lightness, chroma or luminance", false;
            const auto key = SortKeyByName(args[++i]);
            if (!key)
                return problem = "unknown sort key '" + args[i] + "' (name, hue, lightness, chroma or luminance)",
                       false;
            // A repeated --by is accepted, and the last one wins.
            parsed.Key = *key;
            keyGiven = true;
        } else if (arg == "--reverse") {
            parsed.Reverse = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A single "-" is too short for this test and counts as a file name. A file whose name
            // begins with a dash has to be given with a directory, as ./-old.xml.
            return problem = "unknown option '" + arg + "'", false;
        } else {
            files.push_back(arg);
        }
    }
    if (!keyGiven) return problem = "sort needs --by name, hue, lightness, chroma or luminance", false;
    // Files are counted only after the options are taken out, so `sort a.xml --by hue b.xml` still
    // reads a.xml and writes b.xml.
    if (files.size() != 2) return problem = "sort takes one input and one output file", false;
    parsed.In = files[0];
    parsed.Out = files[1];
    return true;
}

// The same sort as the window's Sort menu, on every palette of the file.
int Sort(const std::vector<std::string>& args)
{
    TSortArgs parsed;
    std::string problem;
    if (!ParseSort(args, parsed, problem)) return Usage(problem);
    const TExchangeFormat* from = ReadableFormat(parsed.In, problem);
    if (!from) return Usage(problem);
    const TExchangeFormat* to = WritableFormat(parsed.Out);
    if (!to) return Usage(parsed.Out + ": no format to write files of this kind");

    TSession session;
    std::string error;
    if (!ReadFormat(*from, session.Form, parsed.In, error)) return Fail(parsed.In, error);
    TPaletteDocument& document = session.Form.Document();
    // The pages are sorted inside the form's own document, which is the one WriteDocument then
    // writes.
    for (int p = 0; p < document.PageCount(); ++p) session.Form.SortPage(document.Page(p), parsed.Key, parsed.Reverse);
    return WriteDocument(session, *to, parsed.Out);
}

struct TExtractArgs {
    // Starts with its own defaults, which ParseExtract changes option by option.
    TPaletteRequest Request;
    std::string Image;
    std::string Out;
};

// Options first or between the files, in any order; a problem names what is wrong.
bool ParseExtract(const std::vector<std::string>& args, TExtractArgs& parsed, std::string& problem)
{
    std::vector<std::string> files;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Worked out before a value is taken; the options that need one test it before they step
        // `i` forward.
        const bool hasValue = i + 1 < args.size();
        if (arg == "-n") {
            if (!hasValue) return problem = "-n needs a number of colours", false;
            const std::string& value = args[++i];
            char* end = nullptr;
            // strtol reports overflow through errno but never clears it, so an old error would
            // make a good number look bad.
            errno = 0;
            const long n = std::strtol(value.c_str(), &end, 10);
            // `*end` is not null when text follows the number, so "8x" is refused. An empty value
            // leaves `end` on its terminating null and needs its own test. The range is checked
            // while the number is still a long, so the cast to int below cannot cut it.
            if (value.empty() || *end || errno || n < kMinPaletteColors || n > kMaxPaletteColors)
                return problem = "-n takes a number of colours from 2 to 64, not '" + value + "'", false;
            parsed.Request.Count = static_cast<int>(n);
        } else if (arg == "--method") {
            if (!hasValue) return problem = "--method needs kmeans, median-cut or frequent", false;
            if (!PaletteMethodByName(args[++i], parsed.Request.Method))
                return problem = "unknown method '" + args[i] + "' (kmeans, median-cut or frequent)", false;
        } else if (arg == "--ignore-white") {
            parsed.Request.Filter.IgnoreNearWhite = true;
        } else if (arg == "--ignore-black") {
            parsed.Request.Filter.IgnoreNearBlack = true;
        } else if (arg == "--keep-transparent") {
            // The filter's flag says what to ignore, so keeping transparent pixels clears it,
            // while the two options above set theirs.
            parsed.Request.Filter.IgnoreTransparent = false;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return problem = "unknown option '" + arg + "'", false;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) return problem = "extract takes one picture and one output file", false;
    parsed.Image = files[0];
    parsed.Out = files[1];
    return true;
}

int Extract(const std::vector<std::string>& args)
{
    TExtractArgs parsed;
    std::string problem;
    if (!ParseExtract(args, parsed, problem)) return Usage(problem);
    // Comes before the picture is read, so a wrong output name costs no decoding or clustering.
    const TExchangeFormat* to = WritableFormat(parsed.Out);
    if (!to) return Usage(parsed.Out + ": no format to write files of this kind");

    const TPaletteImage image = ReadPaletteImage(QString::fromStdString(parsed.Image));
    // A null image is the sign of failure, and the reason is then in Error.
    if (image.Image.isNull()) return Fail(parsed.Image, image.Error.toStdString());
    const TImagePalette palette = ImagePalette(ImageViewOf(image.Image), parsed.Request);
    // A readable picture can still yield no colours. Stopping here, before anything is written,
    // leaves an existing output file alone.
    if (palette.Colors.empty()) return Fail(parsed.Image, "no colours are left once the ignored pixels are taken out");

    TSession session;
    // The palette becomes a page of the session's document, so it is written through the same path
    // as a converted or sorted file.
    AddImagePalettePage(session.Form, FileNameOf(parsed.Image), palette);
    return WriteDocument(session, *to, parsed.Out);
}

struct TSendArgs {
    const TSendTarget* Target = nullptr;
    std::optional<int> Page;
    std::string In;
};

bool ParseSend(const std::vector<std::string>& args, TSendArgs& parsed, std::string& problem)
{
    std::vector<std::string> files;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--to") {
            if (!hasValue) return problem = "--to needs gimp, inkscape, krita, scribus or libreoffice", false;
            parsed.Target = FindSendTarget(args[++i]);
            if (!parsed.Target)
                return problem = "no program named '" + args[i] + "' (gimp, inkscape, krita, scribus or libreoffice)",
                       false;
        } else if (arg == "--page") {
            if (!hasValue) return problem = "--page needs a palette index", false;
            const std::string& value = args[++i];
            char* end = nullptr;
            errno = 0;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end || errno || n < 0 || n > std::numeric_limits<int>::max())
                return problem = "--page takes a palette index from 0, not '" + value + "'", false;
            parsed.Page = static_cast<int>(n);
        } else if (arg.size() > 1 && arg[0] == '-') {
            return problem = "unknown option '" + arg + "'", false;
        } else {
            files.push_back(arg);
        }
    }
    if (!parsed.Target) return problem = "send needs --to gimp, inkscape, krita, scribus or libreoffice", false;
    if (files.size() != 1) return problem = "send takes one palette file", false;
    parsed.In = files[0];
    return true;
}

// The same writing as the window's Send To, for every palette of the file or the one asked for.
int Send(const std::vector<std::string>& args)
{
    TSendArgs parsed;
    std::string problem;
    if (!ParseSend(args, parsed, problem)) return Usage(problem);
    const TExchangeFormat* from = ReadableFormat(parsed.In, problem);
    if (!from) return Usage(problem);

    TSession session;
    std::string error;
    if (!ReadFormat(*from, session.Form, parsed.In, error)) return Fail(parsed.In, error);
    const TPaletteDocument& document = session.Form.Document();
    if (parsed.Page && *parsed.Page >= document.PageCount())
        return Fail(parsed.In, "has no palette " + std::to_string(*parsed.Page) + " (it holds " +
                                   std::to_string(document.PageCount()) + ")");
    const TUserFolders folders = UserFoldersFromEnvironment();
    const int first = parsed.Page.value_or(0);
    const int last = parsed.Page ? *parsed.Page + 1 : document.PageCount();
    for (int p = first; p < last; ++p) {
        std::vector<std::string> written;
        const bool sent = SendPage(session.Form, document.Page(p), *parsed.Target, folders, written, error);
        std::string lines;
        for (const std::string& path : written) lines += TerminalText(path) + "\n";
        if (!Print(lines)) return Fail("standard output", std::strerror(errno));
        if (!sent) {
            PrintError(error);
            return kExitBadInput;
        }
    }
    return kExitOk;
}

// A JSON string of text that may come from any file.
std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// One palette file of the library as a line, or nothing when it cannot be read whole.
std::optional<std::string> LibraryLine(std::string_view program, const std::string& path, bool json)
{
    std::string problem;
    const TExchangeFormat* format = ReadableFormat(path, problem);
    if (!format) return std::nullopt;
    TSession session;
    std::string error;
    if (!ReadFormat(*format, session.Form, path, error)) return std::nullopt;
    const TPaletteDocument& document = session.Form.Document();
    if (document.PageCount() == 0) return std::nullopt;
    std::size_t colors = 0;
    for (int p = 0; p < document.PageCount(); ++p) colors += static_cast<std::size_t>(document.Page(p).Count());
    const std::string& name = document.Page(0).Caption();
    if (json)
        return "{\"program\":" + JsonString(program) + ",\"format\":" + JsonString(format->Key) +
               ",\"colours\":" + std::to_string(colors) + ",\"name\":" + JsonString(name) +
               ",\"path\":" + JsonString(path) + "}\n";
    std::string line = std::string(program) + '\t' + std::string(format->Key) + '\t' + std::to_string(colors) + '\t';
    AppendField(line, name);
    line += '\t';
    AppendField(line, path);
    return line + '\n';
}

struct TSearchHit {
    double Distance = 0;
    TColor Color = clBlack;
    std::string Name;
    std::string Palette;
    std::string Path;
};

// The colours of one palette file that pass the filter; none when it cannot be read whole.
void SearchFile(const std::string& path, const TColorFilter& filter, std::vector<TSearchHit>& hits)
{
    std::string problem;
    const TExchangeFormat* format = ReadableFormat(path, problem);
    if (!format) return;
    TSession session;
    std::string error;
    if (!ReadFormat(*format, session.Form, path, error)) return;
    const TPaletteDocument& document = session.Form.Document();
    const TOklabF centre = ToOklabF(filter.NearColor);
    for (int p = 0; p < document.PageCount(); ++p) {
        const TPalettePage& page = document.Page(p);
        const auto items = page.Items();
        for (int row : FilterRows(items, filter)) {
            const TColorItem& item = items[static_cast<std::size_t>(row)];
            const double distance =
                filter.Kind == TFilterKind::Near ? std::sqrt(DeltaEOKSquared(ToOklabF(item.Color), centre)) : 0.0;
            hits.push_back({distance, item.Color, item.Name, page.Caption(), path});
        }
    }
}

std::string SearchLine(const TSearchHit& hit)
{
    char head[32];
    std::snprintf(head, sizeof head, "%.4f\t%02X%02X%02X\t", hit.Distance, GetRValue(hit.Color), GetGValue(hit.Color),
                  GetBValue(hit.Color));
    std::string line = head;
    AppendField(line, hit.Name);
    line += '\t';
    AppendField(line, hit.Palette);
    line += '\t';
    AppendField(line, hit.Path);
    return line + '\n';
}

int SearchLibrary(const std::string& query, std::size_t limit)
{
    const TColorFilter filter = ParseColorFilter(query);
    if (filter.Kind == TFilterKind::All) return Usage("--search needs a name, a hex value or 'near COLOUR'");
    std::vector<TSearchHit> hits;
    for (const TLibraryFolder& folder : LibraryFolders(UserFoldersFromEnvironment(), DataDirsFromEnvironment()))
        for (const std::string& path : LibraryFilesIn(folder.Path)) SearchFile(path, filter, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const TSearchHit& a, const TSearchHit& b) { return a.Distance < b.Distance; });
    std::string out;
    for (std::size_t i = 0; i < hits.size() && i < limit; ++i) out += SearchLine(hits[i]);
    return Print(out) ? kExitOk : Fail("standard output", std::strerror(errno));
}

int Library(const std::vector<std::string>& args)
{
    bool json = false;
    std::optional<std::string> query;
    std::size_t limit = 50;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--search" && hasValue) {
            query = args[++i];
        } else if (args[i] == "--limit" && hasValue) {
            const std::string& value = args[++i];
            char* end = nullptr;
            errno = 0;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end || errno || n < 1)
                return Usage("--limit takes a count from 1, not '" + value + "'");
            limit = static_cast<std::size_t>(n);
        } else {
            return Usage("library takes [--json], or --search QUERY [--limit N]");
        }
    }
    if (query) return json ? Usage("--json lists the library; --search prints lines") : SearchLibrary(*query, limit);
    for (const TLibraryFolder& folder : LibraryFolders(UserFoldersFromEnvironment(), DataDirsFromEnvironment())) {
        for (const std::string& path : LibraryFilesIn(folder.Path)) {
            const auto line = LibraryLine(folder.Program, path, json);
            if (line && !Print(*line)) return Fail("standard output", std::strerror(errno));
        }
    }
    return kExitOk;
}

int Run(const std::vector<std::string>& args)
{
    if (args.empty()) return Usage("");
    if (args[0] == "-h" || args[0] == "--help") {
        std::fputs(UsageText().c_str(), stdout);
        return kExitOk;
    }
    if (args[0] == "list") {
        if (args.size() == 2 && args[1] != "--pages" && args[1] != "--source" && args[1] != "--template")
            return List(args[1], TListForm::Colors, nullptr);
        if (args.size() == 3 && args[1] == "--pages") return List(args[2], TListForm::Pages, nullptr);
        if (args.size() == 3 && args[1] == "--source") return List(args[2], TListForm::Sources, nullptr);
        if (args.size() == 4 && args[1] == "--template") return ListThroughTemplate(args[2], args[3]);
        return Usage("list takes [--pages | --source | --template TEMPLATE] and one file");
    }
    if (args[0] == "convert") return Convert(args);
    if (args[0] == "formats") {
        if (args.size() != 1) return Usage("formats takes no arguments");
        return Print(FormatLines()) ? kExitOk : Fail("standard output", std::strerror(errno));
    }
    if (args[0] == "extract") return Extract(args);
    if (args[0] == "send") return Send(args);
    if (args[0] == "library") return Library(args);
    if (args[0] == "sort") return Sort(args);
    if (args[0] == "info") return Info(args);
    if (args[0] == "contrast" || args[0] == "simulate") {
        const std::vector<std::string> words(args.begin() + 1, args.end());
        std::string problem;
        const int status = args[0] == "contrast" ? ContrastCommand(words, problem) : SimulateCommand(words, problem);
        return problem.empty() ? status : Usage(problem);
    }
    return Usage("unknown command '" + args[0] + "'");
}

}  // namespace

int main(int argc, char** argv)
{
    // A file of more colours than the memory holds is a fault of the input, told as one.
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        std::fputs("varnel-palette-cli: not enough memory\n", stderr);
        return kExitBadInput;
    }
}
