#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/application.hpp"
#include "app/command_line.hpp"

int main(int argc, char** argv) {
    try {
        // The options for scripts come before anything of the window system: no display.
        std::vector<std::string> arguments(argv + 1, argv + argc);
        if (auto status = spulora::runCommandLine(arguments, std::cout, std::cerr)) return *status;
        spulora::Application application(argc, argv);
        return application.run();
    } catch (const std::exception& error) {
        std::cerr << "Spulora: " << error.what() << '\n';
        return 1;
    }
}
