// formscript [FILE]: plays the script in FILE, or on standard input, against the program's windows.
#include <fstream>
#include <iostream>

#include "tools/formscript/Interpreter.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: formscript [FILE]\n";
        return 2;
    }
    if (argc == 1) return formscript::RunScript(std::cin, std::cout);
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "formscript: cannot read " << argv[1] << "\n";
        return 2;
    }
    return formscript::RunScript(file, std::cout);
}
