// qt_app.h: the one Qt application of a test program, made on first use and
// kept to the program's end, as in the real programs.
#pragma once

#include <QApplication>

namespace qarn::test {

inline void EnsureQtApp() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "qarn_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace qarn::test
