// message_box_test.cpp: the message boxes of both programs on real Qt
// boxes: Esc and the close box never answer a Yes/No question, and mean
// Cancel where there is one; the buttons are named in Japanese; a message
// without a window shown is centred on the screen.
#include "shared/ui/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "shared/ui/form_support.h"
#include "shared/ui/host_window.h"
#include "shared/ui/qt_host.h"
#include "support/ui_support.h"

namespace qarn::test {
namespace {

enum class Dismissal { EscKey, CloseBox };

// What happened to one box: whether it was still open after the dismissal,
// and the host's result.
struct Outcome {
    bool openAfterDismissal = false;
    MsgResult result = MsgResult::Ok;
};

// Shows a host message box, tries to dismiss it the given way, then (if it
// is still open) presses `thenPress`.
Outcome DismissHostBox(MsgButtons buttons, Dismissal how, QMessageBox::StandardButton thenPress) {
    QtHost host;
    Outcome out;
    bool tried = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        if (!tried) {
            tried = true;
            if (how == Dismissal::EscKey) {
                // As a real key: to the focused button first.
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box->focusWidget() != nullptr ? box->focusWidget() : box, &esc);
            } else {
                box->windowHandle()->close();  // the window system's close request
            }
            return;  // look again on the next tick
        }
        out.openAfterDismissal = true;
        box->button(thenPress)->click();
    });
    poll.start(5);
    out.result = host.MessageBox("question", MsgIcon::Question, buttons, "Qarn");
    return out;
}

TEST(MessageBoxTest, EscAndTheCloseBoxNeverAnswerAYesNoQuestion) {
    EnsureQtApp();
    struct Case {
        MsgButtons buttons;
        Dismissal how;
        QMessageBox::StandardButton thenPress;
        bool staysOpen;
        MsgResult result;
    };
    const Case cases[] = {
        {MsgButtons::YesNo, Dismissal::EscKey, QMessageBox::Yes, true, MsgResult::Yes},
        {MsgButtons::YesNo, Dismissal::EscKey, QMessageBox::No, true, MsgResult::No},
        {MsgButtons::YesNo, Dismissal::CloseBox, QMessageBox::Yes, true, MsgResult::Yes},
        {MsgButtons::YesNoCancel, Dismissal::EscKey, QMessageBox::Yes, false, MsgResult::Cancel},
        {MsgButtons::YesNoCancel, Dismissal::CloseBox, QMessageBox::Yes, false, MsgResult::Cancel},
        {MsgButtons::OkCancel, Dismissal::EscKey, QMessageBox::Ok, false, MsgResult::Cancel},
        {MsgButtons::RetryCancel, Dismissal::CloseBox, QMessageBox::Retry, false, MsgResult::Cancel},
        {MsgButtons::Ok, Dismissal::EscKey, QMessageBox::Ok, false, MsgResult::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << int(c.buttons) << ", close box " << (c.how == Dismissal::CloseBox));
        const Outcome out = DismissHostBox(c.buttons, c.how, c.thenPress);
        EXPECT_EQ(out.openAfterDismissal, c.staysOpen);
        EXPECT_EQ(out.result, c.result);
    }
}

// The buttons' texts of the next modal box or dialog, as shown (without
// the mnemonic's '&'), left to right; the dialog is then rejected.
QStringList ButtonTextsOfNextDialog(const std::function<void()>& show) {
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) return;
        poll.stop();
        QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
        std::sort(buttons.begin(), buttons.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        for (QAbstractButton* b : buttons)
            if (b->isVisible()) texts << QString(b->text()).remove(QLatin1Char('&'));
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            box->button(box->buttons().size() > 1 ? QMessageBox::Cancel : QMessageBox::Ok)->click();
        } else {
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    poll.start(5);
    show();
    return texts;
}

QStringList YesNoCancelTexts() {
    QtHost host;
    return ButtonTextsOfNextDialog(
        [&] { host.MessageBox("question", MsgIcon::Question, MsgButtons::YesNoCancel, "Qarn"); });
}

TEST(MessageBoxTest, QtsOwnTranslationsNameTheButtonsInJapanese) {
    EnsureQtApp();
    ASSERT_TRUE(UseJapaneseQtTexts()) << "Qt's translations (qt6-translations-l10n) are installed";
    EXPECT_EQ(YesNoCancelTexts(), (QStringList{"はい(Y)", "いいえ(N)", "キャンセル"}));
    // A standard dialog of Qt's own: the input box.
    const QStringList input = ButtonTextsOfNextDialog([] { QInputDialog::getText(nullptr, "Qarn", "text"); });
    EXPECT_EQ(input, (QStringList{"OK", "キャンセル"}));
}

// While it lives, Qt has none of the translations installed (those the
// programs install belong to the application); they come back after it.
class WithoutQtTranslations {
public:
    WithoutQtTranslations() {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            if (QCoreApplication::removeTranslator(translator)) removed_.push_back(translator);
    }
    ~WithoutQtTranslations() {
        for (QTranslator* translator : removed_) QCoreApplication::installTranslator(translator);
    }
    WithoutQtTranslations(const WithoutQtTranslations&) = delete;
    WithoutQtTranslations& operator=(const WithoutQtTranslations&) = delete;

private:
    std::vector<QTranslator*> removed_;
};

TEST(MessageBoxTest, WithoutQtsTranslationsTheBoxesNameTheirButtonsThemselves) {
    EnsureQtApp();
    const WithoutQtTranslations english;
    ASSERT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes") << "a translation of Qt's is installed";
    EXPECT_EQ(YesNoCancelTexts(), (QStringList{"はい(Y)", "いいえ(N)", "キャンセル"}));
    QtHost host;
    const QStringList ok =
        ButtonTextsOfNextDialog([&] { host.MessageBox("note", MsgIcon::Information, MsgButtons::Ok, "Qarn"); });
    EXPECT_EQ(ok, QStringList{"OK"});
}

// A program's window before it is shown, as at a start-up error.
struct HiddenWindow : HostWindow {
    QWidget* PictureWidget(Picture) override { return nullptr; }
    QWidget* BoxOwner() override { return &window; }
    QWidget window;
};

TEST(MessageBoxTest, AMessageWithoutAWindowShownIsCentredOnTheScreen) {
    EnsureQtApp();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (bool attached : {false, true}) {
        SCOPED_TRACE(attached ? "hidden window attached" : "no window");
        QtHost host;
        HiddenWindow hidden;
        hidden.window.setGeometry(0, 0, 640, 480);  // where a new window starts
        if (attached) host.AttachWindow(&hidden);
        QRect placed;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            poll.stop();
            placed = box->frameGeometry();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(5);
        host.MessageBox("構成ファイルエラー 901", MsgIcon::Critical, MsgButtons::Ok, "Qarn");
        // Within a pixel: halves round either way.
        EXPECT_LE(std::abs(placed.center().x() - screen.center().x()), 1) << placed.x();
        EXPECT_LE(std::abs(placed.center().y() - screen.center().y()), 1) << placed.y();
    }
}

}  // namespace
}  // namespace qarn::test
