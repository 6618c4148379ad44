// qt_labels.cpp: the board's coordinate labels drawn with Qt's text drawing.
#include "editor/window/qt_labels.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace qarn {

namespace {

// Points at the 96 dots per inch the board's pixel sizes assume, so the
// labels keep their size whatever the screen's resolution.
constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;

QFont LabelFont(int sizeMode) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"), QStringLiteral("monospace")});
    font.setPixelSize(LabelStyleFor(sizeMode).points * kDotsPerInch / kPointsPerInch);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

}  // namespace

Point QtLabels::TextSize(const std::string& text, int sizeMode) {
    const QFontMetrics metrics(LabelFont(sizeMode));
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void QtLabels::DrawText(Surface& pic, Point at, const std::string& text, int sizeMode) {
    if (pic.Empty()) return;
    // The painter works on the surface's own pixels; RGB32 keeps them opaque.
    QImage image(reinterpret_cast<uchar*>(pic.Bits()), pic.Width(), pic.Height(), pic.Stride(),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    const QFont font = LabelFont(sizeMode);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(PixelOf(kLabelGreen)));
    painter.drawText(at.x, at.y + QFontMetrics(font).ascent(), QString::fromStdString(text));
}

}  // namespace qarn
