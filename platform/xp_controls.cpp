// The xp-style controls' painting: gradient faces, rounded frames, hover and focus marks; the
// combo box takes its whole item list in one model swap.
#include "platform/xp_controls.h"

#include <QAbstractItemView>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringListModel>
#include <QStyledItemDelegate>

// Returns the form font at a fixed pixel size of 11, so text keeps the same pixel height whatever
// the screen's resolution, with the style hint picking a sans-serif face if the named family is
// missing.
QFont FormFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

namespace {
const QColor FrameBlue(0x00, 0x3C, 0x74);
const QColor DisabledGrey(0xA1, 0x9E, 0x94);
const QColor HoverOrange(0xF8, 0xB3, 0x30);
const QColor FieldBorder(0x7F, 0x9D, 0xB9);

QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
}

// Forces every row of the combo box's popup list to TxpComboBox::ItemHeight pixels, keeping the
// width the base delegate computes.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(TxpComboBox::ItemHeight);
        return size;
    }
};
} // namespace

TxpButton::TxpButton(QWidget *parent) : QPushButton(parent) {
    setFont(BoldFont(FormFont()));
    // Forwards QPushButton::clicked as OnClick. clicked comes from user clicks, so SetCaption and
    // SetEnabled raise no event.
    connect(this, &QPushButton::clicked, this, &TxpButton::OnClick);
}

// hovered only drives painting; update() schedules the repaint that shows or drops the hover ring.
void TxpButton::enterEvent(QEnterEvent *event) {
    hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void TxpButton::leaveEvent(QEvent *event) {
    hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void TxpButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half-pixel inset puts the 1-pixel antialiased pen on pixel centres, so the frame is crisp
    // and stays inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(0, 0, 0, height());
    if (isDown()) {
        face.setColorAt(0, QColor(0xE5, 0xE4, 0xDD));
        face.setColorAt(1, QColor(0xF2, 0xF1, 0xEE));
    } else {
        face.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        face.setColorAt(0.85, QColor(0xEC, 0xEB, 0xE6));
        face.setColorAt(1, QColor(0xD6, 0xD0, 0xC5));
    }
    p.setBrush(face);
    p.setPen(QPen(isEnabled() ? FrameBlue : DisabledGrey, 1));
    p.drawRoundedRect(frame, 3, 3);
    // The inner ring shows for hover or keyboard focus; when both hold, the hover colour wins.
    if (isEnabled() && (hovered || hasFocus())) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(hovered ? HoverOrange : QColor(0x98, 0xB4, 0xF0), 1));
        p.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 2, 2);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(isEnabled() ? ToQColor(clNavy) : DisabledGrey);
    p.setFont(font());
    // While pressed, the caption shifts one pixel right and down, matching the darker pressed
    // face.
    p.drawText(rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
}

TxpCheckBox::TxpCheckBox(QWidget *parent) : QCheckBox(parent) {
    setFont(FormFont());
    // Starts with the palette's window colour, so the fill painted in paintEvent matches the
    // surroundings until SetColor is called.
    SetColor(ToTColor(palette().color(QPalette::Window)));
    connect(this, &QCheckBox::clicked, this, &TxpCheckBox::OnClick);
}

void TxpCheckBox::SetColor(TColor c) {
    color = c;
    update();
}

// Any point in the widget counts as a hit, so clicking the caption toggles the box as well as
// clicking the square.
bool TxpCheckBox::hitButton(const QPoint &pos) const {
    return rect().contains(pos);
}

void TxpCheckBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(color));
    constexpr int box = 13;
    // The 13-pixel box is centred vertically; for a widget 17 pixels high its top is (17 - 13) / 2
    // = 2.
    const QRect boxRect(0, (height() - box) / 2, box, box);
    QLinearGradient face(boxRect.topLeft(), boxRect.bottomRight());
    face.setColorAt(0, QColor(0xDC, 0xDC, 0xD7));
    face.setColorAt(1, QColor(0xFF, 0xFF, 0xFF));
    p.setPen(isEnabled() ? QColor(0x1C, 0x51, 0x80) : DisabledGrey);
    p.setBrush(face);
    // A pen-drawn rect covers width + 1 pixels, so shrinking by one keeps the outline inside the
    // 13 by 13 square.
    p.drawRect(boxRect.adjusted(0, 0, -1, -1));
    if (isChecked()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(isEnabled() ? ToQColor(CheckColor) : DisabledGrey, 2.2, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
        const QPointF o = boxRect.topLeft();
        // Tick points are offsets from the box's top-left corner, so the mark follows the box
        // wherever it is centred.
        const QPointF tick[] = {o + QPointF(3, 6.5), o + QPointF(5.5, 9), o + QPointF(10, 3.5)};
        p.drawPolyline(tick, 3);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : DisabledGrey);
    p.setFont(font());
    // Caption starts 4 pixels right of the box, at x = 17.
    const QRect textRect = rect().adjusted(box + 4, 0, 0, 0);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus()) {
        QPen dots(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        p.setPen(dots);
        p.setBrush(Qt::NoBrush);
        const QRect used =
            p.fontMetrics().boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
        // The dotted focus rect hugs the caption's measured extent, widened by a pixel each side
        // and clipped to the widget.
        p.drawRect(used.adjusted(-1, 0, 1, 0).intersected(rect().adjusted(0, 0, -1, -1)));
    }
}

// The string-list model is parented to the combo box, so it is deleted along with it.
TxpComboBox::TxpComboBox(QWidget *parent) : QComboBox(parent), items(new QStringListModel(this)) {
    setFont(FormFont());
    setEditable(false);
    // A whole list is swapped in at once: "Use Last Draws:" takes ten thousand items per load.
    setModel(items);
    setItemDelegate(new FixedHeightDelegate(this));
    view()->setFont(FormFont());
    // activated is emitted for user choices, not for SetItemIndex or SetItems, which keeps
    // code-set selections from raising OnChange.
    connect(this, &QComboBox::activated, this, &TxpComboBox::OnChange);
}

QStringList TxpComboBox::Items() const {
    return items->stringList();
}

void TxpComboBox::SetItems(const QStringList &list) {
    items->setStringList(list);
    // Resetting the model's list can leave an item current; setting -1 afterwards makes ItemIndex
    // report no selection.
    setCurrentIndex(-1);
}

void TxpComboBox::SetColor(TColor c) {
    color = c;
    update();
}

void TxpComboBox::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRect all = rect();
    p.fillRect(all, ToQColor(color));
    p.setPen(isEnabled() ? FieldBorder : DisabledGrey);
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(0, 0, -1, -1));

    // The drop button is the rightmost 20-pixel strip inside the border: for a width of 100,
    // all.right() is 99, so the button spans x 80 to 98, 19 pixels wide, with one pixel of border
    // above, below and right.
    const QRect button(all.right() - ButtonWidth + 1, 1, ButtonWidth - 1, all.height() - 2);
    QLinearGradient face(button.topLeft(), button.bottomLeft());
    face.setColorAt(0, isEnabled() ? QColor(0xC1, 0xD3, 0xFB) : QColor(0xF4, 0xF3, 0xEE));
    face.setColorAt(1, isEnabled() ? QColor(0xB4, 0xC8, 0xF6) : QColor(0xE9, 0xE8, 0xE2));
    p.fillRect(button, face);
    const QColor arrow = isEnabled() ? QColor(0x4D, 0x61, 0x85) : DisabledGrey;
    const int cx = button.center().x() + 1;
    const int cy = button.center().y();
    // Four rows, each one pixel lower and two shorter, form a downward triangle: 7, 5, 3 then 1
    // pixel wide.
    for (int i = 0; i < 4; ++i) {
        p.setPen(arrow);
        p.drawLine(cx - 3 + i, cy - 1 + i, cx + 3 - i, cy - 1 + i);
    }

    // Text area runs from x 3 to just left of the button, one pixel inside the top and bottom
    // border.
    const QRect textRect = all.adjusted(3, 1, -ButtonWidth - 1, -1);
    if (hasFocus() && isEnabled()) {
        p.fillRect(textRect, palette().color(QPalette::Highlight));
        p.setPen(palette().color(QPalette::HighlightedText));
    } else {
        p.setPen(isEnabled() ? palette().color(QPalette::Text) : DisabledGrey);
    }
    p.setFont(font());
    p.drawText(textRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, currentText());
}
