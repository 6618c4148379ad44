// score_dialog.cpp: the score dialog's controls, placed from twips, and its
// buttons.
#include "game/shell/score_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "game/engine/game.h"
#include "game/shell/scores.h"
#include "platform/host.h"
#include "shared/ui/program_icons.h"

namespace qarn {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }
QRect TwipRect(int x, int y, int w, int h) { return QRect(Px(x), Px(y), Px(w), Px(h)); }

constexpr int kRowTop = 720;    // row k (0..9) at kRowTop + kRowStep * k
constexpr int kRowStep = 360;
constexpr int kRowHeight = 255;
const QColor kGrey(192, 192, 192);

// Column rules under the headers and under the table: x from, x to.
constexpr int kRules[4][2] = {{480, 1080}, {1200, 2400}, {2520, 3240}, {3360, 6480}};

QLabel* Label(QWidget* parent, QRect place, Qt::Alignment align, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

}  // namespace

ScoreDialog::ScoreDialog(GameState& st, std::filesystem::path sco, UnsavedScores& unsaved, Host& host,
                         QWidget* parent)
    : QDialog(parent), st_(st), sco_(std::move(sco)), unsaved_(unsaved), host_(host) {
    // Another game may have saved entries since this one loaded the table.
    // The end of a series has just read it to decide on the window; the
    // view from the menu has not.
    LoadShownScores(st_, sco_, unsaved_);
    setWindowTitle(QStringLiteral("Qarnのスコア"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(Px(6885), Px(5250));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kGrey);
    setPalette(grey);
    setAutoFillBackground(true);
    // The platform's default face at the size of the classic system font,
    // with the Japanese face behind it for the names.
    QFont f = font();
    f.setFamilies({f.family(), QStringLiteral("IPAGothic")});
    f.setPixelSize(15);
    setFont(f);

    QFont bold = f;
    bold.setBold(true);
    const struct { int x, w; const char* text; } headers[4] = {
        {480, 615, "順位"}, {1200, 1215, "得点"}, {2400, 975, "クリア"}, {3360, 2895, "名前"}};
    for (const auto& h : headers)
        Label(this, TwipRect(h.x, 240, h.w, 255), Qt::AlignHCenter, QString::fromUtf8(h.text))
            ->setFont(bold);

    for (int k = 0; k < 10; ++k) {
        const int y = kRowTop + kRowStep * k;
        strOrder_[k] = Label(this, TwipRect(600, y, 375, kRowHeight), Qt::AlignHCenter);
        strScore_[k] = Label(this, TwipRect(1320, y, 975, kRowHeight), Qt::AlignRight);
        strClear_[k] = Label(this, TwipRect(2640, y, 495, kRowHeight), Qt::AlignHCenter);
        strGamer_[k] = Label(this, TwipRect(3480, y, 2775, kRowHeight), Qt::AlignLeft);
    }
    inpGamer_ = new QLineEdit(this);
    inpGamer_->setFrame(false);
    inpGamer_->resize(Px(2895), Px(285));
    inpGamer_->hide();

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(TwipRect(1800, 4560, 1455, 495));
    ok_->setDefault(true);
    clear_ = new QPushButton(QStringLiteral("クリア"), this);
    clear_->setGeometry(TwipRect(3720, 4560, 1455, 495));
    connect(ok_, &QPushButton::clicked, this, &ScoreDialog::OkClicked);
    connect(clear_, &QPushButton::clicked, this, &ScoreDialog::ClearClicked);

    const QPixmap icon = GameIcon().pixmap(Px(480), Px(480));
    for (int x : {480, 6000}) {
        auto* pic = new QLabel(this);
        pic->setGeometry(TwipRect(x, 4560, 480, 480));
        pic->setPixmap(icon);
    }

    // Centred on the screen, not over the main window.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void ScoreDialog::DispScore(int32_t& scr, int32_t& clr) {
    heldScores_ = st_.ScoreDim;
    heldClears_ = st_.ClearDim;
    heldGamers_ = st_.GamerDim;
    entryScore_ = scr;
    entryClear_ = clr;
    const int16_t rank = EnterScore(st_, scr, clr);
    if (rank <= kScoreRows) {
        // The name box comes first in the tab order, so it has the focus.
        inpGamer_->clear();
        inpGamer_->show();
        setTabOrder(inpGamer_, ok_);
        inpGamer_->setFocus();
    } else {
        inpGamer_->hide();
        ok_->setFocus();
    }
    for (int k = 1; k <= kScoreRows; ++k) {
        QLabel* gamer = strGamer_[k - 1];
        strOrder_[k - 1]->setText(QString::number(k));
        strScore_[k - 1]->setText(QString::fromStdString(FormatScore(st_.ScoreDim[k])));
        strClear_[k - 1]->setText(QString::number(st_.ClearDim[k]));
        gamer->setText(QString::fromStdString(st_.GamerDim[k]));
        gamer->setVisible(k != rank);
        if (k == rank) inpGamer_->move(gamer->pos());
    }
    entryRank_ = rank;
}

void ScoreDialog::OkClicked() {
    if (entryRank_ <= kScoreRows) {
        // Settled before the save: a close after OK, or while a failed save
        // is told, must not keep the entry a second time.
        entryRank_ = kNoEntry;
        st_.ScoreDim = heldScores_;
        st_.ClearDim = heldClears_;
        st_.GamerDim = heldGamers_;
        TellFailure(SaveNewScore(st_, sco_, unsaved_, entryScore_, entryClear_, inpGamer_->text().toStdString()));
    }
    accept();
}

void ScoreDialog::ClearClicked() {
    const std::error_code why = SaveClearedScores(st_, sco_, unsaved_);
    TellFailure(why);
    // A failed Clear cleared nothing: the window goes on showing the table,
    // and the entry waiting for its name may still be named.
    if (why) return;
    int32_t none = 0;
    int32_t noneCleared = 0;
    DispScore(none, noneCleared);
}

void ScoreDialog::reject() {
    // Nothing is written now, but the entry must not be lost: as an unsaved
    // entry later windows show it and the next score saved writes it. Its
    // name stays empty (GamerName would make it "Qarn"), and it is settled
    // so that a second close does not keep it twice.
    if (entryRank_ <= kScoreRows) {
        unsaved_.push_back({entryScore_, entryClear_, std::string()});
        entryRank_ = kNoEntry;
    }
    QDialog::reject();
}

void ScoreDialog::keyPressEvent(QKeyEvent* event) {
    // Taken here, so QDialog does not reject, and as a window the dialog
    // passes the key on to no other.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ScoreDialog::TellFailure(const std::error_code& why) {
    if (why) host_.MessageBox(ScoreSaveFailureText(why), MsgIcon::Exclamation, MsgButtons::Ok, "Qarn");
}

void ScoreDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    for (const auto& r : kRules) {
        for (int y : {600, 4320}) painter.drawLine(Px(r[0]), Px(y), Px(r[1]), Px(y));
    }
}

}  // namespace qarn
