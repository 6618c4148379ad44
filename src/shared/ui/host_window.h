// host_window.h: what a program's main window supplies to the Qt host.
#pragma once

#include "platform/host.h"

class QWidget;

namespace qarn {

// The host refreshes, shows and focuses pictures and owns its message boxes
// through this, so the game and the editor share one host without it knowing
// either window.
class HostWindow {
public:
    virtual ~HostWindow() = default;

    // The widget showing a picture; null when this window has no such picture.
    virtual QWidget* PictureWidget(Picture pic) = 0;
    // The window over which message boxes appear.
    virtual QWidget* BoxOwner() = 0;
    // Lets go, just before the process ends, of what would outlive the
    // program (a lock file): the process ends without running a destructor.
    virtual void BeforeExit() {}
};

}  // namespace qarn
