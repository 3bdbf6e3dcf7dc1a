// The xp-style controls: owner-painted button, check box and combo box with the properties and
// events the windows use. Setting a property in code never raises an event; only the user does.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QPushButton>
#include <QStringList>

#include "platform/colors.h"

class QStringListModel;

// The forms' font: 8 points on the platform's sans-serif face, 11 pixels high on any screen.
QFont FormFont();

class TxpButton : public QPushButton {
    Q_OBJECT
public:
    explicit TxpButton(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool hovered = false;
};

class TxpCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TxpCheckBox(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
    TColor Color() const { return color; }
    void SetColor(TColor c);

    // The colour of the check mark.
    static constexpr TColor CheckColor = 0x00A000;

signals:
    // After the user has changed Checked.
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    TColor color;
};

class TxpComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TxpComboBox(QWidget *parent = nullptr);

    QStringList Items() const;
    // Replaces the items; none is selected afterwards.
    void SetItems(const QStringList &items);
    // -1 while no item is selected.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    TColor Color() const { return color; }
    void SetColor(TColor c);

    static constexpr int ItemHeight = 16;
    static constexpr int ButtonWidth = 20;

signals:
    // The user picked an item (also the one already selected).
    void OnChange();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor color = clWindow;
    QStringListModel *items;
};
