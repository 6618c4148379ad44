// about_box_test.cpp: the version box: its texts, the help button at the
// version topic (with the help file missing too), and every way of closing
// it quitting the help viewer.
#include "shared/ui/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "shared/ui/help_window.h"
#include "shared/ui/program_icons.h"
#include "support/ui_support.h"

namespace qarn::test {
namespace {

class AboutBoxTest : public WithQtApp, public ::testing::Test {
protected:
    QPushButton& Button(const char* name) {
        auto* b = box.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return *b;
    }

    RecordingHelp help;
    About box{GameIcon(), help, nullptr};
};

TEST_F(AboutBoxTest, ShowsTheVersionUnderItsCaption) {
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Qarnのバージョン情報"));
    auto* version = box.findChild<QLabel*>(QStringLiteral("VerTxt"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Qarn V3.2"));
    auto* icon = box.findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull()) << "the program's icon";
    EXPECT_EQ(box.size(), QSize(275, 408));
}

TEST_F(AboutBoxTest, TheHelpButtonOpensTheVersionTopicAndTheBoxStaysOpen) {
    box.show();
    Button("helpButton").click();
    EXPECT_EQ(help.shown, std::vector<int>{kHelpTopicVersion});
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(help.quits, 0);
}

// OK, Enter and the close box all close the box and quit the viewer, once.
TEST_F(AboutBoxTest, EveryWayOfClosingQuitsTheHelpViewer) {
    const std::pair<const char*, std::function<void(About&)>> ways[] = {
        {"OK", [this](About&) { Button("OKbutton").click(); }},
        {"Enter", [](About& b) { QTest::keyClick(&b, Qt::Key_Return); }},
        {"close box", [](About& b) { b.close(); }},
    };
    for (const auto& [what, close] : ways) {
        help.quits = 0;
        box.show();
        close(box);
        EXPECT_FALSE(box.isVisible()) << what;
        EXPECT_EQ(help.quits, 1) << what;
    }
}

TEST_F(AboutBoxTest, EscDoesNotCloseTheBox) {
    box.show();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(help.quits, 0);
}

// With the real viewer and no help file: the message, the box still open,
// and closing it afterwards is quiet.
TEST(AboutBoxHelpTest, TheHelpButtonWithTheHelpFileMissingOnlyTellsSo) {
    EnsureQtApp();
    TempTree dir;
    HelpWindow viewer(dir / "Qarn.html", nullptr);
    QStringList texts;
    bool openAfter = false;
    About box(GameIcon(), viewer, nullptr);
    QTimer::singleShot(0, &box, [&] {
        BoxAnswerer boxes;
        box.findChild<QPushButton*>(QStringLiteral("helpButton"))->click();
        texts = boxes.Texts();
        openAfter = box.isVisible();
        box.findChild<QPushButton*>(QStringLiteral("OKbutton"))->click();
    });
    box.exec();
    EXPECT_EQ(texts, QStringList{QStringLiteral("ヘルプファイルが開けません")});
    EXPECT_TRUE(openAfter);
    EXPECT_FALSE(viewer.isVisible());
}

// Help opened from the box closes with it.
TEST(AboutBoxHelpTest, ClosingTheBoxClosesTheHelpItOpened) {
    EnsureQtApp();
    HelpWindow viewer(QStringLiteral(QARN_PROGRAM_DIR "/Qarn.html"), nullptr);
    bool helpShown = false;
    About box(GameIcon(), viewer, nullptr);
    QTimer::singleShot(0, &box, [&] {
        box.findChild<QPushButton*>(QStringLiteral("helpButton"))->click();
        helpShown = viewer.isVisible();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    box.exec();
    EXPECT_TRUE(helpShown);
    EXPECT_FALSE(viewer.isVisible());
}

}  // namespace
}  // namespace qarn::test
