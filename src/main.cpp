#include <exception>
#include <iostream>

#include "app/application.hpp"

int main(int argc, char** argv) {
    try {
        spulora::Application application(argc, argv);
        return application.run();
    } catch (const std::exception& error) {
        std::cerr << "Spulora: " << error.what() << '\n';
        return 1;
    }
}
