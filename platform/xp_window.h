// The xp look of a top-level window: a frameless form with our own caption bar, border and
// gradient background. The form's controls live in Client(); the form's Width and Height are
// its outer size, caption bar and border included.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>

#include "platform/colors.h"

struct TxpWinBackground {
    // Colour of the middle row; the gradient runs from there to EndColor at the top and bottom.
    TColor StartColor = 0xF4DFD2;
    TColor EndColor = 0xF9EFE9;
};

// The client area of an xp window: transparent over the window's gradient.
class TxpClient : public QWidget {
    Q_OBJECT
public:
    explicit TxpClient(QWidget *parent);

    // The form's own painting over the background, in client coordinates.
    std::function<void(QPainter &, const QRect &dirty)> OnPaint;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class TxpWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int CaptionHeight = 28;
    static constexpr int BorderWidth = 4;
    static constexpr int CornerRadius = 14;
    static constexpr QSize MinimumSize{112, 27};
    static constexpr QSize MaximumSize{1036, 780};
    static constexpr QRect MaximizedGeometry{0, 0, 1032, 756};

    // Takes over the look of form, a top-level widget, and covers it whole.
    explicit TxpWindow(QWidget *form);

    TxpWinBackground WinBackground;

    TxpClient *Client() const { return client; }
    // The client area's offset inside the form.
    static QPoint ClientOrigin() { return {BorderWidth, CaptionHeight}; }

    bool Maximized() const { return maximized; }
    void ShowMaximized();
    void ShowNormal();

    // Dialogs keep their size: no resizing at the edges, no maximise or minimise button.
    void SetResizable(bool resizable);
    bool Resizable() const { return resizable; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class CaptionButton { None, Minimize, Maximize, Close };

    QWidget *form;
    TxpClient *client;
    bool resizable = true;
    bool maximized = false;
    QRect normalGeometry;
    CaptionButton pressed = CaptionButton::None;
    CaptionButton hovered = CaptionButton::None;

    QRect ButtonRect(CaptionButton button) const;
    CaptionButton ButtonAt(const QPoint &pos) const;
    Qt::Edges EdgesAt(const QPoint &pos) const;
    void Relayout();
    void UpdateMask();
    void PaintButton(QPainter &p, CaptionButton button) const;
};
