// about_box.cpp: the version box's form, its help button and its closing.
#include "shared/ui/about_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "shared/ui/form_support.h"
#include "shared/ui/help_link.h"

namespace qarn {

namespace {

// The form, in pixels.
constexpr int kFormWidth = 275;
constexpr int kFormHeight = 408;
constexpr double kFormPoints = 13.5;  // "System"
constexpr QRgb kBackground = qRgb(0xC0, 0xC0, 0xC0);
constexpr Place kIcon{16, 8, 32, 32};
constexpr Place kVersion{80, 16, 113, 17};
constexpr QPoint kLineFrom{16, 104};
constexpr QPoint kLineTo{256, 104};
constexpr int kLineWidth = 2;
constexpr Place kOkButton{24, 360, 97, 33};
constexpr Place kHelpButton{152, 360, 97, 33};

}  // namespace

// The HelpLink is held by reference, so it must outlive the box; every widget sits at a fixed
// pixel place on a form whose frame size is fixed.
About::About(const QIcon& icon, HelpLink& help, QWidget* parent) : QDialog(parent), help_(help) {
    FixDialogFrame(this, kFormWidth, kFormHeight);
    setWindowTitle(QStringLiteral("Qarnのバージョン情報"));
    setFont(SystemFont(kFormPoints));
    // Without auto-fill the grey Window colour set just below would not be painted behind the
    // widgets.
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(kBackground));
    setPalette(grey);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    PlaceAt(image, kIcon);
    // The pixmap is asked for at the icon place's own size, 32 × 32.
    image->setPixmap(icon.pixmap(kIcon.w, kIcon.h));

    auto* version = new QLabel(QString::fromUtf8(kVersionText), this);
    version->setObjectName(QStringLiteral("VerTxt"));
    PlaceAt(version, kVersion);
    QFont bold = font();
    bold.setBold(true);
    version->setFont(bold);
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKbutton"));
    PlaceAt(ok, kOkButton);
    // As the default button, OK takes Enter, which accepts the box and so passes through done.
    ok->setDefault(true);
    auto* helpButton = new QPushButton(QStringLiteral("ヘルプ"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    PlaceAt(helpButton, kHelpButton);
    // The box stays open whether or not the help could be shown.
    connect(helpButton, &QPushButton::clicked, this, [this] { help_.ShowHelp(kHelpTopicVersion); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

// The box lives on the stack and exec blocks until it closes, so the help reference is used only
// for that span.
void About::ShowModal(const QIcon& icon, HelpLink& help, QWidget* parent) {
    About box(icon, help, parent);
    box.exec();
}

// Accept and reject both end here, so the help viewer is quit before the dialog finishes closing.
void About::done(int result) {
    help_.HelpQuit();
    QDialog::done(result);
}

// The base paints first; the line is drawn over it in the text colour, 2 pixels wide, from x 16 to
// 256 at y 104.
void About::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), kLineWidth));
    painter.drawLine(kLineFrom, kLineTo);
}

void About::keyPressEvent(QKeyEvent* event) {
    // Accepting Escape here keeps QDialog from rejecting, and so closing, the box; every other key
    // goes on to QDialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace qarn
