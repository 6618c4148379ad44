// sel_file_rules.h: the file chooser's rules that need no widget: the
// caller's inputs, joining a folder and a name, the drive of a path, the
// existence test and what OK does with its answer.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qarn {

// Values of SelMode with a test; any other value accepts every name.
enum SelModeValue : int16_t {
    SelModeOpen = 0,  // the chosen file must exist
    SelModeSave = 2,  // an existing file must be confirmed
};

// What the caller sets before showing the chooser.
struct SelFileInputs {
    QString SelPattern = QStringLiteral("*.QGM");  // first type, first file pattern
    int16_t SelMode = SelModeOpen;
    // "" = no preselection; with SelInitName empty: a file to preselect;
    // with SelInitName set: the folder to start in.
    QString SelInitPath;
    QString SelInitName;  // the name box's text when SelInitPath is a folder
    QString SelCaption;
};

// The folder, a separator unless the folder already ends with one (a root),
// then the name unchanged. Paths use '/' inside the chooser.
QString JoinPath(const QString& folder, const QString& name);

// The path OK takes for the name typed or chosen: an absolute name as it
// stands, any other joined to the listed folder; "." and ".." steps are
// resolved by the text alone, so the caller gets (and keeps) a plain path.
QString FullPath(const QString& folder, const QString& name);

// The drive (one of `drives`, each a root path) holding `path`: the longest
// root that contains it; "" when none does.
QString DriveOf(const QString& path, const QStringList& drives);

// The name filter that lists what `pattern` means: "*.*" is every file, as
// it is on Windows, not only names with a dot.
QString NameFilterOf(const QString& pattern);

// What the existence test found at a path.
enum class PathKind { Absent, File, Folder, Failed };
struct PathTest {
    PathKind kind;
    QString failure;  // the system's reason in the user's words, when the test failed
};
PathTest TestPath(const QString& path);

// What OK does: take the path, warn and stay, or ask before taking it.
enum class OkAction { Accept, Warn, Ask };
struct OkOutcome {
    OkAction action;
    QString path;     // native separators: what SelResult becomes
    QString message;  // the warning or the question
};
OkOutcome CheckOk(const QString& path, int16_t mode, const PathTest& test);

// The message for a drive that cannot be read, naming it as the drive list does.
QString DriveNotReadyText(const QString& driveName);

}  // namespace qarn
