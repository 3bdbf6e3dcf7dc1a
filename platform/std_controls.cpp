// TLabel sizes itself to its caption; TRadioGroup lays its buttons out in one column, paints its
// frame and caption, and raises OnClick on the user's choice only, never on a change in code.
#include "platform/std_controls.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

#include "platform/xp_controls.h"

namespace {
void FillWith(QWidget *widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

TLabel::TLabel(QWidget *parent) : QLabel(parent) {
    setFont(FormFont());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    color = ToTColor(palette().color(QPalette::Window));
}

void TLabel::setText(const QString &caption) {
    QLabel::setText(caption);
    adjustSize();
}

void TLabel::SetColor(TColor c) {
    color = c;
    FillWith(this, c);
}

TRadioGroup::TRadioGroup(QWidget *parent) : QWidget(parent) {
    setFont(FormFont());
    color = ToTColor(palette().color(QPalette::Window));
    group.setExclusive(true);
    // The group holds the window's tab stop for its buttons, which are made later, when the
    // items are set; it hands the focus on to the picked button.
    setFocusPolicy(Qt::TabFocus);
    connect(&group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        MoveTabStop();
        if (!settingInCode)
            emit OnClick();
    });
}

void TRadioGroup::SetCaption(const QString &text) {
    caption = text;
    update();
}

void TRadioGroup::SetItems(const QStringList &texts) {
    setFocusProxy(nullptr);
    for (QAbstractButton *button : group.buttons()) {
        group.removeButton(button);
        delete button;
    }
    items = texts;
    QWidget *previous = this;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setFont(font());
        group.addButton(button, i);
        button->installEventFilter(this);
        // Right behind the group in the tab order, not at the end of the window's.
        setTabOrder(previous, button);
        previous = button;
        button->show();
    }
    MoveTabStop();
    ArrangeButtons();
}

void TRadioGroup::MoveTabStop() {
    // Qt moves the stop of a button group only when a button gets the focus in the active
    // window; a pick made while the window is inactive, or in code, would leave Tab on the
    // item picked before.
    QAbstractButton *stop = group.checkedButton();
    if (!stop)
        stop = group.button(0);
    for (QAbstractButton *button : group.buttons())
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    setFocusProxy(stop);
}

int TRadioGroup::ItemIndex() const {
    return group.checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    settingInCode = true;
    if (QAbstractButton *button = group.button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton *checked = group.checkedButton()) {
        group.setExclusive(false);
        checked->setChecked(false);
        group.setExclusive(true);
        MoveTabStop();
    }
    settingInCode = false;
}

int TRadioGroup::KeyedItem(int key, int from) const {
    const int last = static_cast<int>(items.size()) - 1;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return std::max(from - 1, 0);
    case Qt::Key_Down:
    case Qt::Key_Right:
        return std::min(from + 1, last);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return -1;
    }
}

bool TRadioGroup::eventFilter(QObject *watched, QEvent *event) {
    // The keys that move through the items pick here, not in the button: its own handling
    // raises the click first and takes the focus afterwards, so it would take the focus back
    // from wherever OnClick put it. Here the picked button gets the focus, then OnClick runs.
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (event->type() != QEvent::KeyPress || !button || group.id(button) < 0)
        return QWidget::eventFilter(watched, event);
    const int from = group.id(button);
    const int to = KeyedItem(static_cast<QKeyEvent *>(event)->key(), from);
    if (to < 0)
        return QWidget::eventFilter(watched, event);
    if (to != from) {
        QAbstractButton *picked = group.button(to);
        picked->setFocus(to < from ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        picked->setChecked(true);
    }
    return true;
}

void TRadioGroup::SetColor(TColor c) {
    color = c;
    FillWith(this, c);
}

QWidget *TRadioGroup::Button(int index) const {
    return group.button(index);
}

void TRadioGroup::resizeEvent(QResizeEvent *) {
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    const QList<QAbstractButton *> buttons = group.buttons();
    if (buttons.isEmpty())
        return;
    constexpr int top = 14;
    constexpr int bottom = 4;
    const double step = double(height() - top - bottom) / buttons.size();
    for (QAbstractButton *button : buttons) {
        const int i = group.id(button);
        const int y = top + static_cast<int>(i * step);
        button->setGeometry(8, y, width() - 12, static_cast<int>(step));
    }
}

void TRadioGroup::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const int mid = p.fontMetrics().height() / 2;
    const QRect frame = rect().adjusted(0, mid, -1, -1);
    p.setPen(QColor(0xD0, 0xD0, 0xBF));
    p.drawRect(frame);
    const int textWidth = p.fontMetrics().horizontalAdvance(caption);
    const QRect textRect(8, 0, textWidth + 4, p.fontMetrics().height());
    p.fillRect(textRect, ToQColor(color));
    p.setPen(QColor(0x00, 0x46, 0xD5));
    p.drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
}
