// ui_support.cpp: the Qt application, temporary folders and box answering.
#include "support/ui_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace qarn::test {

// cleanPath gives '/' separators and drops a trailing separator, so operator/ always puts exactly
// one '/' before the relative part.
TempTree::TempTree() : path_(QDir::cleanPath(QString::fromStdString(folder_.path.string()))) {}

void TempTree::File(const QString& relative) const {
    const QString full = *this / relative;
    // The last '/'-separated part is dropped to get the parent folder. For example,
    // games/sub/c.QGM makes tree/games/sub first.
    QDir().mkpath(full.section(QLatin1Char('/'), 0, -2));
    QFile file(full);
    // Opening for writing creates the empty file, and the QFile destructor closes it.
    file.open(QIODevice::WriteOnly);
}

void TempTree::Folder(const QString& relative) const { QDir().mkpath(*this / relative); }

BoxAnswerer::BoxAnswerer(std::vector<QMessageBox::StandardButton> answers)
    : answers_(std::move(answers)), timer_(new QTimer) {
    QObject::connect(timer_, &QTimer::timeout, [this] { Poll(); });
    // The 5 ms timer fires only while an event loop runs, such as a modal box's own loop.
    timer_->start(5);
}

BoxAnswerer::~BoxAnswerer() { delete timer_; }

void BoxAnswerer::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    texts_ << box->text();
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.erase(answers_.begin());
    }
    // A box without the requested button is rejected instead, so the box still closes.
    if (QAbstractButton* button = box->button(answer)) {
        button->click();
    } else {
        box->reject();
    }
}

}  // namespace qarn::test
