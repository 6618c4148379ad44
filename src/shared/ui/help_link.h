// help_link.h: the help viewer as the dialogs and the host see it.
#pragma once

#include "platform/host.h"  // the help topic numbers

namespace qarn {

// A dialog that offers help gets one of these from its caller, so it does
// not need to know which window shows the help, or whether there is one.
class HelpLink {
public:
    virtual ~HelpLink() = default;

    // Shows a topic (kHelpContents: the contents). A help file that cannot be
    // opened is reported to the user by the viewer itself.
    virtual void ShowHelp(int topic) = 0;
    // Closes the viewer; nothing happens when it is not open.
    virtual void HelpQuit() = 0;
};

}  // namespace qarn
