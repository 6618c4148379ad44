// qt_host_test.cpp: the shared Qt host reaches a program only through what
// the program attaches: its window's pictures, its sounds and its help (F1
// in a message box bound to a topic).
#include "shared/ui/qt_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "shared/ui/host_window.h"
#include "shared/ui/sound_output.h"
#include "support/ui_support.h"

namespace qarn::test {
namespace {

struct OneSound : SoundOutput {
    bool Play(Sound s) override {
        played.push_back(s);
        return true;
    }
    std::vector<Sound> played;
};

struct OnePicture : HostWindow {
    QWidget* PictureWidget(Picture pic) override { return pic == Picture::Base ? &base : nullptr; }
    QWidget* BoxOwner() override { return &owner; }
    QWidget owner;
    QWidget base{&owner};
};

TEST(QtHostTest, SoundsAndPicturesGoWhereTheProgramAttachedThem) {
    EnsureQtApp();
    QtHost host;
    EXPECT_FALSE(host.PlaySound(Sound::Goal)) << "nothing attached: no sound";
    host.ShowPicture(Picture::Base, true);  // nothing attached: nothing happens

    OneSound sounds;
    OnePicture window;
    host.AttachSounds(&sounds);
    host.AttachWindow(&window);
    EXPECT_TRUE(host.PlaySound(Sound::Crash));
    EXPECT_EQ(sounds.played, std::vector<Sound>{Sound::Crash});
    window.owner.show();
    host.ShowPicture(Picture::Base, false);
    EXPECT_FALSE(window.base.isVisible());
    host.ShowPicture(Picture::Next, false);  // a picture this window lacks
    host.ShowPicture(Picture::Base, true);
    EXPECT_TRUE(window.base.isVisible());
}

// Presses F1 in the next message box, then OK; returns the box's text.
QString PressF1ThenOk(const std::function<void()>& showBox) {
    QString text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        poll.stop();
        text = box->text();
        // F1 goes to the focused button first, as a real key does.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(box->focusWidget() != nullptr ? box->focusWidget() : box, &f1);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    showBox();
    return text;
}

TEST(QtHostTest, F1InABoxBoundToATopicOpensThatTopic) {
    EnsureQtApp();
    QtHost host;
    RecordingHelp help;
    host.AttachHelp(&help);
    const QString text = PressF1ThenOk([&] {
        EXPECT_EQ(host.HelpMessageBox("slow", MsgIcon::Exclamation, MsgButtons::Ok, "性能問題",
                                      kHelpTopicSlowVideo),
                  MsgResult::Ok);
    });
    EXPECT_EQ(text, QStringLiteral("slow"));
    EXPECT_EQ(help.shown, std::vector<int>{kHelpTopicSlowVideo});

    // A plain box knows no topic: F1 there opens nothing.
    PressF1ThenOk([&] { host.MessageBox("plain", MsgIcon::Exclamation, MsgButtons::Ok, "Qarn"); });
    EXPECT_EQ(help.shown.size(), 1u);
}

TEST(QtHostTest, F1WithoutHelpAttachedDoesNothing) {
    EnsureQtApp();
    QtHost host;
    const QString text = PressF1ThenOk([&] {
        host.HelpMessageBox("slow", MsgIcon::Exclamation, MsgButtons::Ok, "性能問題", 101);
    });
    EXPECT_EQ(text, QStringLiteral("slow"));
}

}  // namespace
}  // namespace qarn::test
