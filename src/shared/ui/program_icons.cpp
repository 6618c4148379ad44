// program_icons.cpp: the window icons of the game and the editor.
#include "shared/ui/program_icons.h"

#include <QString>

namespace qarn {
namespace {

QIcon IconFrom(const char* stem) {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/figure/%1%2.png").arg(QLatin1String(stem)).arg(size),
                     QSize(size, size));
    return icon;
}

}  // namespace

QIcon GameIcon() { return IconFrom("GameIcon"); }
QIcon EditorIcon() { return IconFrom("EditIcon"); }

}  // namespace qarn
