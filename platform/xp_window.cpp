// The xp window at work: caption bar, border, rounded corners and background painted by hand;
// caption buttons, moving and resizing through the system, maximising to a fixed geometry.
#include "platform/xp_window.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWindow>
#include <cmath>

#include "platform/xp_controls.h"

namespace {
const QColor CaptionTop(0x0A, 0x62, 0xF0);
const QColor CaptionMiddle(0x00, 0x54, 0xE3);
const QColor CaptionBottom(0x00, 0x3D, 0xC8);
const QColor Border(0x00, 0x48, 0xD8);
} // namespace

TxpClient::TxpClient(QWidget *parent) : QWidget(parent) {}

// Without an OnPaint handler nothing is drawn, so the window's gradient shows through the client.
void TxpClient::paintEvent(QPaintEvent *event) {
    if (!OnPaint)
        return;
    QPainter p(this);
    OnPaint(p, event->rect());
}

// Ownership is set through the constructor's child list; client is created as a child so it
// follows the frame.
TxpWindow::TxpWindow(QWidget *form) : QWidget(form), form(form), client(new TxpClient(this)) {
    form->setWindowFlag(Qt::FramelessWindowHint, true);
    form->setMinimumSize(MinimumSize);
    form->setMaximumSize(MaximumSize);
    form->setFont(FormFont());
    // Watching the form lets resizes and title, icon or activation changes reach the frame without
    // the form's cooperation.
    form->installEventFilter(this);
    setMouseTracking(true);
    // Dialogs start non-resizable, which also hides their maximise and minimise buttons (see
    // ButtonRect).
    if (qobject_cast<QDialog *>(form))
        resizable = false;
    setGeometry(form->rect());
    // Lowered beneath the form's other children so the frame paints behind the form's controls.
    lower();
    Relayout();
}

void TxpWindow::SetResizable(bool on) {
    resizable = on;
    update();
}

void TxpWindow::ShowMaximized() {
    if (maximized)
        return;
    // The early return above keeps a second call from overwriting the saved geometry with the
    // maximised one.
    normalGeometry = form->geometry();
    maximized = true;
    form->setGeometry(MaximizedGeometry);
    UpdateMask();
    update();
}

void TxpWindow::ShowNormal() {
    if (!maximized)
        return;
    maximized = false;
    form->setGeometry(normalGeometry);
    UpdateMask();
    update();
}

bool TxpWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == form) {
        switch (event->type()) {
        case QEvent::Resize:
            // Keeps the frame covering the whole form, then re-fits the client and reshapes the
            // rounded mask to the new size.
            setGeometry(form->rect());
            Relayout();
            UpdateMask();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ActivationChange:
            // These changes touch only the caption, so only the caption band is repainted.
            update(0, 0, width(), CaptionHeight);
            break;
        default:
            break;
        }
    }
    // The base filter returns false, so the form still handles every event itself.
    return QWidget::eventFilter(watched, event);
}

void TxpWindow::Relayout() {
    // Client sits below the caption and inside the side and bottom borders; 400 by 300 gives a 392
    // by 268 client at (4, 28). The max(0) guards cover forms shorter than caption plus border,
    // such as the 27-pixel minimum height.
    client->setGeometry(BorderWidth, CaptionHeight, std::max(0, width() - 2 * BorderWidth),
                        std::max(0, height() - CaptionHeight - BorderWidth));
}

// Computed once on first call, since the platform cannot change while the application runs.
void TxpWindow::UpdateMask() {
    // Offscreen sessions have no window shapes; the painted corners stand for the mask there.
    static const bool shapes = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                               QGuiApplication::platformName() != QLatin1String("minimal");
    if (!shapes)
        return;
    // Maximised windows have square corners, and a form narrower than both corners cannot hold
    // them, so the mask is removed.
    if (maximized || width() < 2 * CornerRadius) {
        form->clearMask();
        return;
    }
    // Full-width rows from CornerRadius down; only the top corners are rounded, the bottom stays
    // square.
    QRegion region(0, CornerRadius, width(), height() - CornerRadius);
    const double r = CornerRadius;
    for (int y = 0; y < CornerRadius; ++y) {
        const double dy = r - y - 0.5;
        // Insets each top row by where the circle meets the row's middle: with r = 14, row 0 has
        // dy = 13.5 and inset lround(14 - sqrt(13.75)) = 10, while row 13 has dy = 0.5 and inset
        // 0.
        const int inset = static_cast<int>(std::lround(r - std::sqrt(r * r - dy * dy)));
        region += QRegion(inset, y, width() - 2 * inset, 1);
    }
    form->setMask(region);
}

// Lays buttons right to left from 6 pixels inside the right edge, 21 square with a 2-pixel gap,
// top at (28 - 21) / 2 + 1 = 4. For width 400: Close spans x 374 to 394, Maximize 351 to 371,
// Minimize 328 to 348. Non-resizable windows stop after Close, so the other two get an empty rect,
// which contains no point and is skipped when painting.
QRect TxpWindow::ButtonRect(CaptionButton button) const {
    constexpr int size = 21;
    constexpr int gap = 2;
    const int top = (CaptionHeight - size) / 2 + 1;
    int right = width() - 6;
    for (CaptionButton b :
         {CaptionButton::Close, CaptionButton::Maximize, CaptionButton::Minimize}) {
        if (b != CaptionButton::Close && !resizable)
            break;
        const QRect r(right - size + 1, top, size, size);
        if (b == button)
            return r;
        right -= size + gap;
    }
    return {};
}

TxpWindow::CaptionButton TxpWindow::ButtonAt(const QPoint &pos) const {
    for (CaptionButton b : {CaptionButton::Close, CaptionButton::Maximize, CaptionButton::Minimize})
        if (ButtonRect(b).contains(pos))
            return b;
    return CaptionButton::None;
}

// Each edge is a 4-pixel band; a point in a corner gets two edges, which mouseMoveEvent turns into
// a diagonal cursor.
Qt::Edges TxpWindow::EdgesAt(const QPoint &pos) const {
    Qt::Edges edges;
    if (!resizable || maximized)
        return edges;
    if (pos.x() < BorderWidth)
        edges |= Qt::LeftEdge;
    if (pos.x() >= width() - BorderWidth)
        edges |= Qt::RightEdge;
    if (pos.y() < BorderWidth)
        edges |= Qt::TopEdge;
    if (pos.y() >= height() - BorderWidth)
        edges |= Qt::BottomEdge;
    return edges;
}

void TxpWindow::PaintButton(QPainter &p, CaptionButton button) const {
    const QRect r = ButtonRect(button);
    if (r.isNull())
        return;
    // Drawn sunk only while the pointer is still over the pressed button, so dragging off shows
    // the button released.
    const bool down = pressed == button && hovered == button;
    QLinearGradient face(r.topLeft(), r.bottomRight());
    if (button == CaptionButton::Close) {
        face.setColorAt(0, down ? QColor(0xB0, 0x3A, 0x18) : QColor(0xE8, 0x8A, 0x6A));
        face.setColorAt(1, down ? QColor(0xD0, 0x5A, 0x30) : QColor(0xC4, 0x3C, 0x12));
    } else {
        face.setColorAt(0, down ? QColor(0x1A, 0x4E, 0xC8) : QColor(0x6C, 0x9C, 0xF8));
        face.setColorAt(1, down ? QColor(0x3C, 0x74, 0xF0) : QColor(0x1E, 0x5C, 0xE8));
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Glyph area is the button inset by 6 on every side: 9 by 9 for a 21-pixel button.
    const QRect g = r.adjusted(6, 6, -6, -6);
    switch (button) {
    case CaptionButton::Close:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        // bottomRight of a QRect is its last pixel, so the added pixel takes the stroke to the
        // glyph area's outer edge.
        p.drawLine(g.topLeft(), g.bottomRight() + QPoint(1, 1));
        p.drawLine(g.bottomLeft() + QPoint(0, 1), g.topRight() + QPoint(1, 0));
        p.setRenderHint(QPainter::Antialiasing, false);
        break;
    case CaptionButton::Maximize:
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        // The restore glyph draws a back frame up and right, then fills the front frame's area
        // with the button colour to hide the back frame's lines before outlining it; each frame
        // gets a 2-pixel title strip.
        if (maximized) {
            p.drawRect(g.adjusted(3, 0, 0, -3));
            p.fillRect(QRect(g.left() + 3, g.top(), g.width() - 3, 2), Qt::white);
            p.fillRect(g.adjusted(0, 3, -3, 0), QColor(0x1E, 0x5C, 0xE8));
            p.drawRect(g.adjusted(0, 3, -3, 0));
            p.fillRect(QRect(g.left(), g.top() + 3, g.width() - 3, 2), Qt::white);
        } else {
            p.drawRect(g);
            p.fillRect(QRect(g.left(), g.top(), g.width() + 1, 2), Qt::white);
        }
        break;
    case CaptionButton::Minimize:
        p.fillRect(QRect(g.left(), g.bottom() - 1, 6, 3), Qt::white);
        break;
    case CaptionButton::None:
        break;
    }
}

void TxpWindow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Vertical gradient: EndColor at top and bottom, StartColor in the middle row.
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, ToQColor(WinBackground.EndColor));
    background.setColorAt(0.5, ToQColor(WinBackground.StartColor));
    background.setColorAt(1, ToQColor(WinBackground.EndColor));
    p.fillRect(rect(), background);

    // Border on the left, right and bottom; the caption bar closes the top.
    p.fillRect(QRect(0, 0, BorderWidth, height()), Border);
    p.fillRect(QRect(width() - BorderWidth, 0, BorderWidth, height()), Border);
    p.fillRect(QRect(0, height() - BorderWidth, width(), BorderWidth), Border);

    QLinearGradient caption(0, 0, 0, CaptionHeight);
    caption.setColorAt(0, CaptionTop);
    caption.setColorAt(0.15, CaptionMiddle.lighter(115));
    caption.setColorAt(0.6, CaptionMiddle);
    caption.setColorAt(1, CaptionBottom);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bar;
    // With a radius of 0 the arcs collapse to points, giving the square corners of a maximised
    // window.
    const double r = maximized ? 0 : CornerRadius;
    bar.moveTo(0, CaptionHeight);
    bar.lineTo(0, r);
    bar.arcTo(0, 0, 2 * r, 2 * r, 180, -90);
    bar.lineTo(width() - r, 0);
    bar.arcTo(width() - 2 * r, 0, 2 * r, 2 * r, 90, -90);
    bar.lineTo(width(), CaptionHeight);
    bar.closeSubpath();
    p.fillPath(bar, caption);
    p.setRenderHint(QPainter::Antialiasing, false);

    int textLeft = 8;
    const QIcon icon = form->windowIcon();
    if (!icon.isNull()) {
        icon.paint(&p, QRect(6, (CaptionHeight - 16) / 2, 16, 16));
        // Icon occupies x 6 to 21; text then starts at 26.
        textLeft = 26;
    }
    QFont titleFont = FormFont();
    titleFont.setBold(true);
    titleFont.setPixelSize(13);
    p.setFont(titleFont);
    int textRight = width() - 8;
    // The title stops 4 pixels before the leftmost button present; for width 400 and all three
    // buttons that is 328 - 4 = 324.
    for (CaptionButton b : {CaptionButton::Minimize, CaptionButton::Maximize, CaptionButton::Close})
        if (!ButtonRect(b).isNull())
            textRight = std::min(textRight, ButtonRect(b).left() - 4);
    const QRect textRect(textLeft, 0, std::max(0, textRight - textLeft), CaptionHeight);
    const QString title =
        p.fontMetrics().elidedText(form->windowTitle(), Qt::ElideRight, textRect.width());
    p.setPen(QColor(0x0A, 0x18, 0x64));
    // Drawn offset by one pixel first as a shadow, then in white at the true position.
    p.drawText(textRect.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(Qt::white);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, title);

    for (CaptionButton b : {CaptionButton::Minimize, CaptionButton::Maximize, CaptionButton::Close})
        PaintButton(p, b);
}

void TxpWindow::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    pressed = ButtonAt(pos);
    if (pressed != CaptionButton::None) {
        update(0, 0, width(), CaptionHeight);
        return;
    }
    QWindow *window = form->windowHandle();
    const Qt::Edges edges = EdgesAt(pos);
    // Edges are tested before the caption, so the top 4 pixels resize rather than move; a
    // maximised window neither resizes (EdgesAt returns none) nor moves.
    if (window && edges)
        window->startSystemResize(edges);
    else if (window && pos.y() < CaptionHeight && !maximized)
        window->startSystemMove();
}

void TxpWindow::mouseMoveEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    const CaptionButton over = ButtonAt(pos);
    // Mouse tracking set in the constructor delivers moves without a button held, so hover
    // highlighting works.
    if (over != hovered) {
        hovered = over;
        update(0, 0, width(), CaptionHeight);
    }
    const Qt::Edges edges = EdgesAt(pos);
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        setCursor(Qt::SizeHorCursor);
    else if (edges & (Qt::TopEdge | Qt::BottomEdge))
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
}

void TxpWindow::mouseReleaseEvent(QMouseEvent *event) {
    const CaptionButton was = pressed;
    // Cleared first, so any release ends the press state, whichever mouse button it comes from.
    pressed = CaptionButton::None;
    if (was == CaptionButton::None || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    update(0, 0, width(), CaptionHeight);
    // Releasing away from the pressed button cancels its action.
    if (ButtonAt(event->position().toPoint()) != was)
        return;
    switch (was) {
    case CaptionButton::Close:
        form->close();
        break;
    case CaptionButton::Maximize:
        maximized ? ShowNormal() : ShowMaximized();
        break;
    case CaptionButton::Minimize:
        form->showMinimized();
        break;
    case CaptionButton::None:
        break;
    }
}

void TxpWindow::mouseDoubleClickEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    // Double-click on the bare caption toggles maximise, only for resizable windows, as the
    // maximise button would.
    if (resizable && event->button() == Qt::LeftButton && pos.y() < CaptionHeight &&
        ButtonAt(pos) == CaptionButton::None)
        maximized ? ShowNormal() : ShowMaximized();
}

void TxpWindow::leaveEvent(QEvent *event) {
    // Leaving the frame drops the hover highlight, which mouseMoveEvent would not see.
    if (hovered != CaptionButton::None) {
        hovered = CaptionButton::None;
        update(0, 0, width(), CaptionHeight);
    }
    QWidget::leaveEvent(event);
}
