// qt_host.cpp: the Host services on Qt.
#include "shared/ui/qt_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "shared/ui/help_link.h"
#include "shared/ui/host_window.h"
#include "shared/ui/message_box.h"
#include "shared/ui/sound_output.h"

namespace qarn {

namespace {

QMessageBox::Icon IconOf(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The buttons of a set, left to right; the first is the default.
std::vector<QMessageBox::StandardButton> ButtonsOf(MsgButtons b) {
    switch (b) {
        case MsgButtons::Ok: return {QMessageBox::Ok};
        case MsgButtons::OkCancel: return {QMessageBox::Ok, QMessageBox::Cancel};
        case MsgButtons::YesNo: return {QMessageBox::Yes, QMessageBox::No};
        case MsgButtons::YesNoCancel:
            return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case MsgButtons::RetryCancel: return {QMessageBox::Retry, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

MsgResult ResultOf(QMessageBox::StandardButton b) {
    switch (b) {
        case QMessageBox::Cancel: return MsgResult::Cancel;
        case QMessageBox::Retry: return MsgResult::Retry;
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        default: return MsgResult::Ok;
    }
}

QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

constexpr int kNoHelpTopic = -1;

// F1 anywhere in a message box opens its help topic. The key reaches the box
// from its focused button, which ignores it.
class HelpKey : public QObject {
public:
    HelpKey(HelpLink* help, int topic) : help_(help), topic_(topic) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
        if (help_ != nullptr) help_->ShowHelp(topic_);
        return true;
    }

private:
    HelpLink* help_;
    int topic_;
};

}  // namespace

QtHost::QtHost() { clock_.start(); }

uint32_t QtHost::TickCount() {
    // Milliseconds of a monotonic clock, wrapping at 32 bits.
    return static_cast<uint32_t>(clock_.elapsed());
}

void QtHost::Pause(uint32_t ms) {
    // A plain sleep: no event runs while the engine pauses.
    QThread::msleep(ms);
}

float QtHost::Random() {
    // 24 random bits make every single-precision value in [0, 1) equally
    // spaced, and 1.0 can never come out.
    return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f);
}

QWidget* QtHost::WidgetOf(Picture pic) const {
    return window_ != nullptr ? window_->PictureWidget(pic) : nullptr;
}

void QtHost::Refresh(Picture pic) {
    // At once, even while the engine holds the thread.
    if (QWidget* w = WidgetOf(pic)) w->repaint();
}

void QtHost::ShowPicture(Picture pic, bool visible) {
    if (QWidget* w = WidgetOf(pic)) w->setVisible(visible);
}

void QtHost::SetFocus(Picture pic) {
    if (QWidget* w = WidgetOf(pic)) w->setFocus();
}

void QtHost::Beep() { QApplication::beep(); }

bool QtHost::PlaySound(Sound sound) { return sounds_ != nullptr && sounds_->Play(sound); }

MsgResult QtHost::MessageBox(std::string_view text, MsgIcon icon, MsgButtons buttons,
                             std::string_view caption) {
    return RunBox(text, icon, buttons, caption, kNoHelpTopic);
}

MsgResult QtHost::HelpMessageBox(std::string_view text, MsgIcon icon, MsgButtons buttons,
                                 std::string_view caption, int helpTopic) {
    return RunBox(text, icon, buttons, caption, helpTopic);
}

MsgResult QtHost::RunBox(std::string_view text, MsgIcon icon, MsgButtons buttons,
                         std::string_view caption, int helpTopic) {
    QWidget* owner = window_ != nullptr ? window_->BoxOwner() : nullptr;
    HelpKey helpKey(help_, helpTopic);
    return ResultOf(RunMessageBox(owner, IconOf(icon), Utf8(caption), Utf8(text), ButtonsOf(buttons),
                                  helpTopic != kNoHelpTopic ? &helpKey : nullptr));
}

void QtHost::ExitProcess(int code) {
    if (window_ != nullptr) window_->BeforeExit();
    EndProcess(code);
    std::abort();  // not reached: EndProcess never returns
}

void QtHost::EndProcess(int code) {
    // Everything worth keeping is written when it changes; the process ends
    // here without running another event or any destructor.
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace qarn
