// The icon painted at 16, 32 and 48 pixels: a golden ball with a bold 7.
#include "platform/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace {
// Draws one icon size, with every length a fraction of size so the three images share one drawing.
// At 32 pixels the margin and the outline are both 2 pixels wide, the ball spans 28 pixels and the
// digit is 16 pixels high.
QPixmap Ball(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies above and left of the middle: at 32 pixels it is (11.2, 9.6) with
    // radius 22.4.
    QRadialGradient shine(size * 0.35, size * 0.3, size * 0.7);
    shine.setColorAt(0, QColor(0xFF, 0xF3, 0x9A));
    shine.setColorAt(1, QColor(0xE0, 0x8A, 0x00));
    p.setPen(QPen(QColor(0x8A, 0x50, 0x00), size / 16.0));
    p.setBrush(shine);
    const double margin = size / 16.0;
    p.drawEllipse(QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(size / 2);
    p.setFont(font);
    p.setPen(QColor(0x00, 0x2A, 0x80));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("7"));
    return pixmap;
}
} // namespace

// Each size goes in as its own pixmap, so a 16 pixel icon is drawn at 16 rather than scaled down
// from 48.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(Ball(size));
    return icon;
}
