// help_window.h: the program's help viewer: a window of its own showing the
// HTML help file named after the program, opened at the contents or at a
// numbered topic (an anchor of that number in the page).
#pragma once

#include <QString>
#include <QWidget>

#include "shared/ui/help_link.h"

class QTextBrowser;

namespace qarn {

// "ヘルプファイルが開けません": the help file is missing or unreadable.
inline constexpr const char* kHelpFileFailure = "ヘルプファイルが開けません";

class HelpWindow : public QWidget, public HelpLink {
    Q_OBJECT
public:
    // helpFile: the page to show; owner: the program's main window, which
    // owns this window and the failure message.
    HelpWindow(const QString& helpFile, QWidget* owner);

    // Opens the viewer at the topic; a help file that cannot be read only
    // brings the failure message, and the viewer stays as it was.
    void ShowHelp(int topic) override;
    void HelpQuit() override;

    QTextBrowser& Browser() const { return *browser_; }

private:
    // A modal box open at the moment (the version box, a warning) would
    // block this window; made the box's companion it stays usable.
    void FollowModalBox();

    QString helpFile_;
    QTextBrowser* browser_;
};

}  // namespace qarn
