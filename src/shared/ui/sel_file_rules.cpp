// sel_file_rules.cpp: path joining, drives, the existence test and OK.
#include "shared/ui/sel_file_rules.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

#include "platform/absent_path.h"
#include "platform/system_reason.h"

namespace qarn {

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

const QChar kSeparator = QLatin1Char('/');

QString WithSeparator(const QString& folder) {
    return folder.endsWith(kSeparator) ? folder : folder + kSeparator;
}

// The two lines of a message about a path, as the chooser words them: the
// path, what is wrong, a blank line, what to do.
QString PathMessage(const QString& path, const char* finding, const char* advice) {
    return path + QStringLiteral("\r\n") + QString::fromUtf8(finding) + QStringLiteral("\r\n\n") +
           QString::fromUtf8(advice);
}

}  // namespace

QString JoinPath(const QString& folder, const QString& name) {
    return WithSeparator(folder) + name;
}

QString FullPath(const QString& folder, const QString& name) {
    return QDir::cleanPath(QDir::isAbsolutePath(name) ? name : JoinPath(folder, name));
}

QString DriveOf(const QString& path, const QStringList& drives) {
    QString best;
    for (const QString& drive : drives) {
        if (drive.size() <= best.size()) continue;
        if (WithSeparator(path).startsWith(WithSeparator(drive), kPathCase)) best = drive;
    }
    return best;
}

QString NameFilterOf(const QString& pattern) {
    return pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern;
}

PathTest TestPath(const QString& path) {
    std::error_code ec;
    const std::filesystem::file_status status =
        std::filesystem::status(std::filesystem::path(QFile::encodeName(path).toStdString()), ec);
    if (SaysAbsent(ec)) return {PathKind::Absent, {}};
    if (ec) return {PathKind::Failed, QString::fromUtf8(SystemReasonText(ec))};
    if (status.type() == std::filesystem::file_type::not_found) return {PathKind::Absent, {}};
    if (status.type() == std::filesystem::file_type::directory) return {PathKind::Folder, {}};
    return {PathKind::File, {}};
}

OkOutcome CheckOk(const QString& path, int16_t mode, const PathTest& test) {
    const QString shown = QDir::toNativeSeparators(path);
    if (mode != SelModeOpen && mode != SelModeSave) return {OkAction::Accept, shown, {}};
    if (test.kind == PathKind::Failed) return {OkAction::Warn, shown, test.failure};
    if (mode == SelModeOpen) {
        if (test.kind == PathKind::File) return {OkAction::Accept, shown, {}};
        // A folder is no file to open either.
        return {OkAction::Warn, shown,
                PathMessage(shown, "このファイルが見つかりません。",
                            "パスとファイル名を確認してください。")};
    }
    switch (test.kind) {
        case PathKind::File:
            return {OkAction::Ask, shown,
                    PathMessage(shown, "このファイルは既に存在します。", "上書きしますか？")};
        case PathKind::Folder:
            // Saving onto a folder can only fail, and the editor treats a
            // failed write as the end of the program: refuse the name here.
            return {OkAction::Warn, shown,
                    PathMessage(shown, "同じ名前のフォルダがあります。",
                                "別のファイル名を指定してください。")};
        default: return {OkAction::Accept, shown, {}};
    }
}

QString DriveNotReadyText(const QString& driveName) {
    return QStringLiteral("ドライブ  ") + driveName + QStringLiteral("  の準備ができていません");
}

}  // namespace qarn
