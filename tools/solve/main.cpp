// tessaro-solve: runs the solver on a board given as text on standard input. Bad arguments
// or board text end it with status 2 and the reason on standard error; nothing is searched.
#include "tools/solve/solve_command.h"

#include <iostream>
#include <iterator>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::string output;
    std::string error;
    if (!RunSolveCommand(args, input, output, error)) {
        std::cerr << "tessaro-solve: " << error << '\n';
        return 2;
    }
    std::cout << output;
    return 0;
}
