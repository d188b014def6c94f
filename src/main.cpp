#include "window/application.hpp"

int main(int argc, char** argv) { return spulora::window::runBareMainWindow(argc, argv); }
