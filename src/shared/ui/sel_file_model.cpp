// sel_file_model.cpp: the chooser's lists and their reactions to each other.
#include "shared/ui/sel_file_model.h"

#include <QDir>
#include <QFileInfo>

namespace qarn {

namespace {

const QChar kSeparator = QLatin1Char('/');

// A path in the chooser's spelling: '/' separators, absolute, no "." or "..".
QString CleanPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

}  // namespace

SelFileModel::SelFileModel(SelFileInputs inputs, QStringList drives, const QString& startFolder,
                           Warn warn)
    : in_(std::move(inputs)), drives_(std::move(drives)), warn_(std::move(warn)) {
    folder_ = CleanPath(startFolder);
    drive_ = DriveOf(folder_, drives_);
    if (drive_.isEmpty() && !drives_.isEmpty()) drive_ = drives_.front();
    // Loading step 2: the drive to fall back on when another cannot be read.
    loadDrive_ = drive_;
    current_[DriveOf(folder_, drives_)] = folder_;
    ListFolders();
}

QString SelFileModel::DriveName(const QString& drive) { return QDir::toNativeSeparators(drive); }

bool SelFileModel::Load() {
    types_ = {in_.SelPattern, QStringLiteral("*.*")};
    pattern_ = in_.SelPattern;
    ListFiles();
    ++revision_;
    result_.clear();
    // OK starts disabled: the name box is still empty.
    name_.clear();
    return !in_.SelInitPath.isEmpty() && InitSelection();
}

bool SelFileModel::InitSelection() {
    const QString initPath = CleanPath(in_.SelInitPath);
    if (const QString drive = DriveOf(initPath, drives_); !drive.isEmpty()) ChooseDrive(drive);
    QString name;
    if (!in_.SelInitName.isEmpty()) {
        // A folder that has gone keeps the lists where they are; the name
        // still goes in.
        if (QFileInfo(initPath).isDir()) SetFolder(initPath);
        name = in_.SelInitName;
    } else {
        const QFileInfo file(initPath);
        if (!file.isFile()) return false;
        SetPattern(in_.SelPattern);
        SetFolder(file.absolutePath());
        name = file.fileName();
    }
    // Last, because moving the lists empties the name box.
    name_ = name;
    return true;
}

void SelFileModel::ChooseDrive(const QString& drive) {
    if (drive == drive_) return;
    drive_ = drive;
    DriveChanged(false);
}

void SelFileModel::DriveChanged(bool reverting) {
    ++revision_;
    const QDir root(drive_);
    if (!root.exists() || !root.isReadable()) {
        if (warn_) warn_(DriveNotReadyText(DriveName(drive_)));
        // Back to the drive of the moment the dialog was loaded; if that one
        // cannot be read either, stay rather than try again and again.
        if (reverting || drive_ == loadDrive_) return;
        drive_ = loadDrive_;
        DriveChanged(true);
        return;
    }
    const auto remembered = current_.find(drive_);
    const bool known = remembered != current_.end() && QFileInfo(remembered->second).isDir();
    SetFolder(known ? remembered->second : drive_);
}

void SelFileModel::SetFolder(const QString& folder) {
    const QString clean = CleanPath(folder);
    if (clean == folder_) return;
    folder_ = clean;
    current_[DriveOf(folder_, drives_)] = folder_;
    ++revision_;
    ListFolders();
    ListFiles();
    name_.clear();
}

void SelFileModel::SetPattern(const QString& pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    ++revision_;
    ListFiles();
    name_.clear();
}

void SelFileModel::ClickFolder(int index) {
    if (index >= 0 && index < static_cast<int>(folders_.size())) SetFolder(folders_[index].path);
}

void SelFileModel::ClickFile(int index) {
    if (index >= 0 && index < files_.size()) name_ = files_[index];
}

void SelFileModel::ChooseType(int index) {
    if (index >= 0 && index < types_.size()) SetPattern(types_[index]);
}

void SelFileModel::EditName(const QString& text) { name_ = text; }

OkOutcome SelFileModel::PressOk() {
    const QString path = FullPath(folder_, name_);
    const OkOutcome outcome = CheckOk(path, in_.SelMode, TestPath(path));
    if (outcome.action == OkAction::Accept) result_ = outcome.path;
    return outcome;
}

void SelFileModel::ListFolders() {
    folders_.clear();
    QString top = DriveOf(folder_, drives_);
    if (top.isEmpty()) top = folder_.left(folder_.indexOf(kSeparator) + 1);
    folders_.push_back({top, DriveName(top), 0, true});
    QString path = top;
    int level = 0;
    for (const QString& part : folder_.mid(top.size()).split(kSeparator, Qt::SkipEmptyParts)) {
        path = JoinPath(path, part);
        folders_.push_back({path, part, ++level, true});
    }
    const QStringList subfolders =
        QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders)
        folders_.push_back({JoinPath(folder_, name), name, level + 1, false});
}

void SelFileModel::ListFiles() {
    // Hidden files stay out, as the file lists of Windows leave them out.
    files_ = QDir(folder_).entryList({NameFilterOf(pattern_)}, QDir::Files,
                                     QDir::Name | QDir::IgnoreCase);
}

}  // namespace qarn
