#include <cstdio>

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::fputs("usage: varnel-palette-cli list [--pages] FILE\n"
               "       varnel-palette-cli convert IN OUT\n", stderr);
    return 2;
}
