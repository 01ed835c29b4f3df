// The yardstick of the start-up and command-line benchmarks (startup.sh): a process that does
// nothing but read a palette file whole, parse it with pugixml into its tree and touch every
// colour's two attribute values, then exits. Its time and peak memory are the floor a
// reader with a tree would start from.
//   bench_bare_walk FILE      prints the number of colours walked
#include <cstdio>
#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "io/fileio.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_bare_walk FILE\n");
        return 2;
    }
    varnel::TFileError error;
    const std::optional<std::string> bytes = varnel::ReadWholeFile(argv[1], error);
    if (!bytes) {
        std::fprintf(stderr, "%s\n", error.Message.c_str());
        return 1;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes->data(), bytes->size(), pugi::parse_escapes, pugi::encoding_utf8)) return 1;
    std::size_t colours = 0, touched = 0;
    for (pugi::xml_node page : doc.document_element().children("Palete")) {
        touched += std::strlen(page.attribute("Name").value());
        for (pugi::xml_node color : page.children()) {
            touched += std::strlen(color.attribute("Name").value());
            touched += static_cast<std::size_t>(color.attribute("Color").value()[0]);
            ++colours;
        }
    }
    std::printf("%zu colours (%zu)\n", colours, touched);
    return 0;
}
