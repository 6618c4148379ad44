// help_window_test.cpp: the help viewer opens the program's help page at the
// contents or at a topic's anchor, closes on HelpQuit, says so when the page
// is missing, and stays usable beside a modal box.
#include "shared/ui/help_window.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include "support/ui_support.h"

namespace qarn::test {
namespace {

const QString kGameHelp = QStringLiteral(QARN_PROGRAM_DIR "/Qarn.html");

class HelpWindowTest : public WithQtApp, public ::testing::Test {
protected:
    int ScrollPosition() const { return help.Browser().verticalScrollBar()->value(); }

    // Whether the top of the anchor's block lies within the window's view.
    bool AnchorInView(const QString& name) const {
        const QTextDocument& doc = *help.Browser().document();
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            QStringList names = block.charFormat().anchorNames();
            for (auto it = block.begin(); !it.atEnd(); ++it)
                names += it.fragment().charFormat().anchorNames();
            if (!names.contains(name)) continue;
            const qreal top = doc.documentLayout()->blockBoundingRect(block).top();
            return top >= ScrollPosition() &&
                   top < ScrollPosition() + help.Browser().viewport()->height();
        }
        return false;
    }

    HelpWindow help{kGameHelp, nullptr};
};

// The numbered topics the programs open are anchors far down the page: the
// window shows the page scrolled to them, and the contents at the top.
TEST_F(HelpWindowTest, OpensAtATopicsAnchorAndTheContentsAtTheTop) {
    struct Case {
        int topic;
        const char* anchor;
    };
    for (const Case& c : {Case{kHelpTopicVersion, "100"}, Case{kHelpTopicSlowVideo, "101"}}) {
        help.ShowHelp(c.topic);
        ASSERT_TRUE(help.isVisible());
        EXPECT_GT(ScrollPosition(), 0) << c.topic;
        EXPECT_TRUE(AnchorInView(QString::fromLatin1(c.anchor))) << c.topic;
    }
    help.ShowHelp(kHelpContents);
    EXPECT_EQ(ScrollPosition(), 0);
    EXPECT_FALSE(help.windowTitle().isEmpty()) << "the page's own title";
}

TEST_F(HelpWindowTest, HelpQuitClosesTheWindowAndShowHelpOpensItAgain) {
    help.HelpQuit();  // not open: nothing happens
    help.ShowHelp(kHelpContents);
    help.HelpQuit();
    EXPECT_FALSE(help.isVisible());
    help.ShowHelp(kHelpTopicVersion);
    EXPECT_TRUE(help.isVisible());
}

TEST_F(HelpWindowTest, AMissingHelpFileOnlyBringsTheMessage) {
    TempTree dir;
    HelpWindow missing(dir / QStringLiteral("Qarn.html"), nullptr);
    BoxAnswerer boxes;
    missing.ShowHelp(kHelpTopicVersion);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("ヘルプファイルが開けません")});
    EXPECT_FALSE(missing.isVisible());
}

// Opened while a modal box is up (the version box's help button, F1 in a
// warning), the help window still takes keys: Page Down scrolls it.
TEST_F(HelpWindowTest, StaysUsableWhileAModalBoxIsOpen) {
    QDialog box;
    int scrolledTo = -1;
    QTimer::singleShot(0, &box, [&] {
        help.ShowHelp(kHelpContents);
        QCoreApplication::processEvents();  // the window takes the focus
        QTest::keyClick(help.windowHandle(), Qt::Key_PageDown);
        scrolledTo = ScrollPosition();
        box.accept();
    });
    box.exec();
    EXPECT_GT(scrolledTo, 0);
}

}  // namespace
}  // namespace qarn::test
