// sel_file.cpp: the file chooser's form and the wiring of its controls.
#include "shared/ui/sel_file.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

#include "shared/ui/form_support.h"

namespace qarn {

namespace {

// The form, in pixels.
constexpr int kFormWidth = 377;
constexpr int kFormHeight = 300;
constexpr double kFormPoints = 9.75;  // "ＭＳ ゴシック"
constexpr double kListPoints = 13.5;  // "System": name box, file list, type list

struct LabelPlace {
    Place place;
    const char* text;
};
constexpr LabelPlace kLabels[] = {
    {{24, 16, 153, 17}, "ファイル名："},
    {{24, 208, 153, 17}, "ファイルの種類："},
    {{200, 16, 153, 17}, "ディレクトリ："},
    {{200, 208, 153, 17}, "ドライブ："},
};
constexpr Place kNameBox{24, 32, 153, 27};
constexpr Place kFileList{24, 64, 153, 130};
constexpr Place kTypeList{24, 224, 153, 26};
constexpr Place kFolderList{200, 32, 153, 162};
constexpr Place kDriveList{200, 224, 153, 26};
constexpr Place kOkButton{72, 264, 97, 25};
constexpr Place kCancelButton{208, 264, 97, 25};

constexpr int kLevelRole = Qt::UserRole;
constexpr int kIndentPerLevel = 8;

// Indents each folder by its depth, so the open folders read as a path
// from the drive's root down and the subfolders sit one step further in.
class FolderIndent : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(option.rect.left() + kIndentPerLevel * index.data(kLevelRole).toInt());
        QStyledItemDelegate::paint(painter, shifted, index);
    }
};

}  // namespace

SelFile::SelFile(const SelFileInputs& inputs, QWidget* parent, QStringList drives,
                 const QString& startFolder)
    : QDialog(parent),
      model_(inputs, std::move(drives), startFolder, [this](const QString& text) { Warn(text); }) {
    FixDialogFrame(this, kFormWidth, kFormHeight);
    setFont(GothicFont(kFormPoints));
    setWindowTitle(inputs.SelCaption);
    BuildControls();
    ConnectControls();
    const bool named = model_.Load();
    Sync();
    name_->setFocus();
    if (named) name_->selectAll();
}

QString SelFile::Choose(const SelFileInputs& inputs, QWidget* parent) {
    SelFile dialog(inputs, parent);
    dialog.exec();
    return dialog.SelResult();
}

void SelFile::BuildControls() {
    for (const LabelPlace& label : kLabels)
        PlaceAt(new QLabel(QString::fromUtf8(label.text), this), label.place);
    name_ = new QLineEdit(this);
    files_ = new QListWidget(this);
    types_ = new QComboBox(this);
    folders_ = new QListWidget(this);
    drives_ = new QComboBox(this);
    ok_ = new QPushButton(QStringLiteral("ＯＫ"), this);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    const std::pair<QWidget*, Place> places[] = {
        {name_, kNameBox},        {files_, kFileList},   {types_, kTypeList},
        {folders_, kFolderList},  {drives_, kDriveList}, {ok_, kOkButton},
        {cancel_, kCancelButton},
    };
    for (const auto& [widget, place] : places) PlaceAt(widget, place);
    for (QWidget* w : std::initializer_list<QWidget*>{name_, files_, types_})
        w->setFont(SystemFont(kListPoints));
    // The controls' own names, by which the tests find them.
    name_->setObjectName(QStringLiteral("FilNam"));
    files_->setObjectName(QStringLiteral("FilLst"));
    types_->setObjectName(QStringLiteral("FilTyp"));
    folders_->setObjectName(QStringLiteral("DirLst"));
    drives_->setObjectName(QStringLiteral("DskLst"));
    ok_->setObjectName(QStringLiteral("CmdOK"));
    cancel_->setObjectName(QStringLiteral("CmdCancel"));
    folders_->setItemDelegate(new FolderIndent(folders_));
    // Enter presses OK (when it is enabled) unless another button has the
    // focus; Esc cancels through reject().
    ok_->setDefault(true);
    QWidget* const order[] = {name_, files_, types_, folders_, drives_, ok_, cancel_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void SelFile::ConnectControls() {
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.EditName(text);
        Sync();
    });
    // A click puts the file's name in the box; so does moving through the
    // list with the keys, which is how a list box reports a click. Both
    // select the file; the current row alone is no choice, since the list
    // makes its first file current when it merely takes the focus.
    const auto clickFile = [this](int row) {
        if (syncing_ || row < 0) return;
        model_.ClickFile(row);
        Sync();
    };
    connect(files_, &QListWidget::itemSelectionChanged, this, [this, clickFile] {
        const QList<QListWidgetItem*> chosen = files_->selectedItems();
        if (!chosen.isEmpty()) clickFile(files_->row(chosen.front()));
    });
    connect(files_, &QListWidget::itemClicked, this,
            [this, clickFile](QListWidgetItem* item) { clickFile(files_->row(item)); });
    // A single click opens a folder; so does Enter on it.
    const auto openFolder = [this](QListWidgetItem* item) {
        model_.ClickFolder(folders_->row(item));
        Sync();
    };
    connect(folders_, &QListWidget::itemClicked, this, openFolder);
    connect(folders_, &QListWidget::itemActivated, this, openFolder);
    connect(types_, &QComboBox::activated, this, [this](int index) {
        model_.ChooseType(index);
        Sync();
    });
    connect(drives_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < model_.Drives().size())
            model_.ChooseDrive(model_.Drives()[index]);
        Sync();
    });
    connect(ok_, &QPushButton::clicked, this, &SelFile::PressOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void SelFile::Sync() {
    syncing_ = true;
    if (model_.Revision() != shownRevision_) {
        shownRevision_ = model_.Revision();
        FillLists();
    }
    if (name_->text() != model_.Name()) name_->setText(model_.Name());
    ok_->setEnabled(model_.OkEnabled());
    syncing_ = false;
}

void SelFile::FillLists() {
    drives_->clear();
    const QIcon driveIcon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const QString& drive : model_.Drives())
        drives_->addItem(driveIcon, SelFileModel::DriveName(drive));
    drives_->setCurrentIndex(static_cast<int>(model_.Drives().indexOf(model_.Drive())));

    types_->clear();
    types_->addItems(model_.Types());
    types_->setCurrentIndex(static_cast<int>(model_.Types().indexOf(model_.Pattern())));

    folders_->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int current = -1;
    for (const SelFileModel::FolderEntry& entry : model_.Folders()) {
        auto* item = new QListWidgetItem(entry.open ? openIcon : closedIcon, entry.label, folders_);
        item->setData(kLevelRole, entry.level);
        if (entry.open) current = folders_->count() - 1;
    }
    folders_->setCurrentRow(current);

    files_->clear();
    files_->addItems(model_.Files());
}

void SelFile::Warn(const QString& text) {
    ShowBox(this, QMessageBox::Warning, text, QMessageBox::Ok);
}

void SelFile::PressOk() {
    const OkOutcome outcome = model_.PressOk();
    switch (outcome.action) {
        case OkAction::Warn: Warn(outcome.message); return;
        case OkAction::Ask:
            if (ShowBox(this, QMessageBox::Warning, outcome.message,
                        QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
                return;
            model_.Accept(outcome.path);
            break;
        case OkAction::Accept: break;
    }
    accept();
}

}  // namespace qarn
