#include <activeqt/ServerApplication.h>

#include <QApplication>

#include <cstdlib>

namespace qax {

namespace {

struct OwnApplication {
    // Arguments must outlive the application. The host shows no windows of its own, so
    // without a platform choice of the process the widgets are drawn off screen.
    int argc = 3;
    char name[13] = "PathTreeView";
    char option[10] = "-platform";
    char platform[10] = "offscreen";
    char* argv[4] = {name, option, platform, nullptr};
    QApplication* application = nullptr;
};

OwnApplication& ownApplication() {
    static OwnApplication own;
    return own;
}

} // namespace

void ensureApplication() {
    if (QCoreApplication::instance()) {
        return;
    }
    OwnApplication& own = ownApplication();
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen && *chosen) {
        own.argc = 1;
    }
    own.application = new QApplication(own.argc, own.argv);
}

} // namespace qax
