// ui_support.h: what the dialog tests share: one QApplication, a folder of
// files to choose from, a help link that records its calls, and answering
// the message boxes a dialog opens.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <vector>

#include "shared/qt_app.h"
#include "shared/temp_folder.h"
#include "shared/ui/help_link.h"

namespace qarn::test {

// A first base of fixtures whose members are widgets: the application
// exists before they do.
struct WithQtApp {
    WithQtApp() { EnsureQtApp(); }
};

// A new empty folder ('/' separators), removed with its contents at the end.
class TempTree {
public:
    TempTree();

    const QString& Path() const { return path_; }
    QString operator/(const QString& relative) const { return path_ + QLatin1Char('/') + relative; }
    // Creates an empty file (and the folders on its way).
    void File(const QString& relative) const;
    void Folder(const QString& relative) const;

private:
    TempFolder folder_;
    QString path_;
};

// A help link that only records what it was asked.
struct RecordingHelp : HelpLink {
    void ShowHelp(int topic) override { shown.push_back(topic); }
    void HelpQuit() override { ++quits; }

    std::vector<int> shown;
    int quits = 0;
};

// Watches for the message boxes opened from now on (while this lives),
// records each one's text and answers it with the next of `answers` (OK
// once they run out).
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::vector<QMessageBox::StandardButton> answers = {});
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    const QStringList& Texts() const { return texts_; }

private:
    void Poll();

    std::vector<QMessageBox::StandardButton> answers_;
    QStringList texts_;
    class QTimer* timer_;
};

}  // namespace qarn::test
