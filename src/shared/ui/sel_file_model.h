// sel_file_model.h: the file chooser's state and the reactions of its
// controls to each other, without widgets: the dialog turns each user action
// into one call here and shows the state afterwards.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "shared/ui/sel_file_rules.h"

namespace qarn {

class SelFileModel {
public:
    // One line of the folder list: the folders from the drive's root down to
    // the current one (open), then the current folder's subfolders.
    struct FolderEntry {
        QString path;
        QString label;
        int level;
        bool open;
    };
    // Receives a warning the moment it arises (a drive that is not ready).
    using Warn = std::function<void(const QString& text)>;

    // drives: the roots the drive list offers; startFolder: the folder the
    // lists show before any choice (the process's current folder).
    SelFileModel(SelFileInputs inputs, QStringList drives, const QString& startFolder, Warn warn);

    // Loading steps 3 to 5: the type list, the pattern, OK, SelResult and the
    // preselection. True when the preselection put a name in the name box,
    // which the dialog then selects whole.
    bool Load();

    // The user's actions, each with the reactions it sets off.
    void ChooseDrive(const QString& drive);
    void ClickFolder(int index);
    void ClickFile(int index);
    void ChooseType(int index);
    void EditName(const QString& text);
    // The OK steps up to the question or the warning; Accept also sets
    // SelResult. After a Yes to the question, call Accept with the path.
    OkOutcome PressOk();
    void Accept(const QString& path) { result_ = path; }

    const QString& SelResult() const { return result_; }
    const QString& SelFileDrive() const { return loadDrive_; }
    const QStringList& Drives() const { return drives_; }
    const QString& Drive() const { return drive_; }
    const QString& Folder() const { return folder_; }
    const std::vector<FolderEntry>& Folders() const { return folders_; }
    const QStringList& Types() const { return types_; }
    const QString& Pattern() const { return pattern_; }
    const QStringList& Files() const { return files_; }
    const QString& Name() const { return name_; }
    bool OkEnabled() const { return !name_.isEmpty(); }
    // Goes up whenever the drive, the folder or the pattern changes, so the
    // dialog rebuilds its lists only then.
    int Revision() const { return revision_; }

    // How the drive list names a drive (the root in the system's spelling).
    static QString DriveName(const QString& drive);

private:
    bool InitSelection();
    // The drive list's change reaction; reverting: the step back after a
    // failure, which does not revert again.
    void DriveChanged(bool reverting);
    void SetFolder(const QString& folder);
    void SetPattern(const QString& pattern);
    void ListFolders();
    void ListFiles();

    SelFileInputs in_;
    QStringList drives_;
    Warn warn_;
    QString loadDrive_;  // SelFileDrive
    QString drive_;
    QString folder_;
    std::map<QString, QString> current_;  // each drive's current folder
    std::vector<FolderEntry> folders_;
    QStringList types_;
    QString pattern_;
    QStringList files_;
    QString name_;
    QString result_;
    int revision_ = 0;
};

}  // namespace qarn
