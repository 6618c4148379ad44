// system_drives.cpp: the file-system roots from QStorageInfo.
#include "shared/ui/system_drives.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace qarn {

QStringList SystemDrives() {
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Single files mounted into place (containers do this) are no drives.
        if (volume.isValid() && QFileInfo(volume.rootPath()).isDir())
            roots.append(QDir::fromNativeSeparators(volume.rootPath()));
    }
#ifdef Q_OS_WIN
    // Drives that are not ready (an empty card reader) are not mounted
    // volumes, but the user may still pick them and be told so.
    for (const QFileInfo& drive : QDir::drives()) roots.append(drive.absoluteFilePath());
#endif
    roots.sort(Qt::CaseInsensitive);
    roots.removeDuplicates();
    return roots;
}

}  // namespace qarn
