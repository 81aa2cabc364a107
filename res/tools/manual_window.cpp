// Writes the manual page's section on the window, made from the program's
// own tables, to the file its one argument names.
#include <fstream>
#include <iostream>

#include "res/manual_page.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "manual_window") << " <output file>\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << res::ManualWindowSection();
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
