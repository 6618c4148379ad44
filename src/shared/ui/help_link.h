// help_link.h: the help viewer as the dialogs and the host see it.
#pragma once

namespace qarn {

// Help topics the programs open by number. The contents is the start of the
// help page; numbered topics are anchors in it.
inline constexpr int kHelpContents = 0;
inline constexpr int kHelpTopicVersion = 100;    // the version box's help button
inline constexpr int kHelpTopicSlowVideo = 101;  // F1 in the slow-video warning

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
