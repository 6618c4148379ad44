// picture_view.h: a widget that shows one of the engine's pictures as it is
// now, and passes the mouse on in the picture's own pixels.
#pragma once

#include <QWidget>
#include <cstdint>

#include "platform/surface.h"

namespace qarn {

class PictureView : public QWidget {
    Q_OBJECT
public:
    // The surface is read at every paint, so a picture the engine resizes or
    // redraws is shown as it is at that moment.
    PictureView(const Surface& surface, QWidget* parent);

signals:
    // Buttons as the engine counts them: 1 left, 2 right, 4 middle.
    void pressed(int16_t button, double x, double y);
    void released(int16_t button, double x, double y);
    // The second press of a double click of any of the three buttons; it is
    // not a press.
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const Surface& surface_;
};

// The engine's number for a Qt mouse button (0 for other buttons).
int16_t EngineButton(Qt::MouseButton button);

}  // namespace qarn
