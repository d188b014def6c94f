#include "window/application.hpp"

#include <QApplication>
#include <QMainWindow>

namespace spulora::window {

int runBareMainWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Spulora"));
    frame.resize(800, 600);
    frame.show();
    return app.exec();
}

}  // namespace spulora::window
