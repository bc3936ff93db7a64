// Widgets need an application object; the control's module makes one when a test loads it
// first, otherwise the test makes it here.
#pragma once

#include "ShowsResource.h"

#include <QApplication>

namespace PathTreeViewTest {

using TestSupport::showsResource;

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "path_tree_view_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QApplication(argc, argv);
    }
}

} // namespace PathTreeViewTest
