#include "resources/program_icon.hpp"
#include "window/application.hpp"
#include "window/frame_window.hpp"

int main(int argc, char** argv) {
    using namespace spulora;
    window::Application application(argc, argv, "Spulora");
    window::FrameWindow frame(application.title());
    frame.setIcon(resources::programIcon());
    application.setMainWindow(&frame);
    return application.run();
}
