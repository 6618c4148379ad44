// system_drives.h: the drives the file chooser offers.
#pragma once

#include <QStringList>

namespace qarn {

// The roots of the mounted file systems ('/' separators, sorted), always
// including the root of the system's own file system.
QStringList SystemDrives();

}  // namespace qarn
