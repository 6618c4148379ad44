// help_window.cpp: showing the help page at a topic, and closing it.
#include "shared/ui/help_window.h"

#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "shared/ui/form_support.h"

namespace qarn {

namespace {

constexpr QSize kFirstSize{640, 600};

}  // namespace

HelpWindow::HelpWindow(const QString& helpFile, QWidget* owner)
    : QWidget(owner, Qt::Window), helpFile_(helpFile), browser_(new QTextBrowser(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // Links out of the page go to the system's browser; the page's own
    // links move within it.
    browser_->setOpenExternalLinks(true);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(browser_->documentTitle()); });
    resize(kFirstSize);
}

void HelpWindow::ShowHelp(int topic) {
    QFile file(helpFile_);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowBox(parentWidget(), QMessageBox::Warning, QString::fromUtf8(kHelpFileFailure),
                QMessageBox::Ok);
        return;
    }
    QUrl url = QUrl::fromLocalFile(helpFile_);
    if (topic != kHelpContents) url.setFragment(QString::number(topic));
    FollowModalBox();
    show();
    // Shown first, so the page scrolls in the window's own size. The page
    // loads once; a new fragment only scrolls, and no fragment goes back to
    // the top, where the contents are.
    browser_->setSource(url);
    raise();
    activateWindow();
}

void HelpWindow::HelpQuit() { close(); }

void HelpWindow::FollowModalBox() {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* lead = modal != nullptr ? modal : parentWidget();
    if (lead == nullptr) return;
    winId();  // the window handle exists from here on
    if (windowHandle() != nullptr)
        windowHandle()->setTransientParent(lead->window()->windowHandle());
}

}  // namespace qarn
