// The one QApplication of the shell tests (offscreen), made by the first test that
// needs windows and kept for the rest of the run.
#pragma once

#include <QApplication>

namespace kel::testing {

inline QApplication& TestApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "kel_shell_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace kel::testing
