// sel_file.h: the file chooser dialog: a name box, a file list, a type list,
// a folder list and a drive list, reacting to each other through
// SelFileModel. It returns a path and never opens the file.
#pragma once

#include <QDialog>
#include <QDir>

#include "shared/ui/sel_file_model.h"
#include "shared/ui/system_drives.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qarn {

class SelFile : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog (the preselection included); drives and startFolder
    // are the system's unless a test gives its own.
    SelFile(const SelFileInputs& inputs, QWidget* parent, QStringList drives = SystemDrives(),
            const QString& startFolder = QDir::currentPath());

    // Shows the chooser modally and returns SelResult: the full path chosen,
    // "" when the user cancelled or closed it.
    static QString Choose(const SelFileInputs& inputs, QWidget* parent);

    const QString& SelResult() const { return model_.SelResult(); }
    const SelFileModel& Model() const { return model_; }

private:
    void BuildControls();
    void ConnectControls();
    // Shows the model's state; the lists only when they changed.
    void Sync();
    void FillLists();
    void Warn(const QString& text);
    void PressOk();

    SelFileModel model_;
    QLineEdit* name_ = nullptr;       // FilNam
    QListWidget* files_ = nullptr;    // FilLst
    QComboBox* types_ = nullptr;      // FilTyp
    QListWidget* folders_ = nullptr;  // DirLst
    QComboBox* drives_ = nullptr;     // DskLst
    QPushButton* ok_ = nullptr;       // CmdOK
    QPushButton* cancel_ = nullptr;   // CmdCancel
    int shownRevision_ = -1;
    // Set while Sync fills the controls, whose signals are then no user's.
    bool syncing_ = false;
};

}  // namespace qarn
