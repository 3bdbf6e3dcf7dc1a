// The plain controls of the forms: a label and a radio group with the properties the windows use.
#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "platform/colors.h"

// Sized to its caption, left and top staying.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    // The form description's name for the caption.
    void setText(const QString &caption);
    TColor Color() const { return color; }
    void SetColor(TColor c);

private:
    TColor color;
};

// A framed group of radio buttons in one column under a caption.
class TRadioGroup : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ Caption WRITE SetCaption)
public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QString Caption() const { return caption; }
    void SetCaption(const QString &text);
    // The form description's name for the caption.
    void setTitle(const QString &text) { SetCaption(text); }
    QStringList Items() const { return items; }
    // Replaces the items; none is selected afterwards.
    void SetItems(const QStringList &texts);
    // -1 while no item is selected. Setting it in code raises no OnClick.
    int ItemIndex() const;
    void SetItemIndex(int index);
    TColor Color() const { return color; }
    void SetColor(TColor c);
    // The button of item index, for focus and tests.
    QWidget *Button(int index) const;

signals:
    // The user picked another item.
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString caption;
    QStringList items;
    QButtonGroup group;
    TColor color;
    bool settingInCode = false;

    void ArrangeButtons();
    // Makes the picked button, or the first while none is picked, the one Tab enters on; the
    // others take the focus by a click or an arrow key only.
    void MoveTabStop();
    // Where a key press on the button of item `from` moves the pick: `from` itself at an end of
    // the list, -1 for a key that does not move through the items.
    int KeyedItem(int key, int from) const;
};
