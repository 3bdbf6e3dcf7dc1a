// A string grid with one fixed heading row: cells addressed as (column, row), row 0 the heading,
// the current cell's row as Row. Clicks on data cells and keyboard moves of the current cell
// raise OnClick; changes made in code never do.
#pragma once

#include <QTableView>
#include <functional>
#include <vector>

#include "platform/colors.h"

class TStringGridModel;

class TStringGrid : public QTableView {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget *parent = nullptr);
    ~TStringGrid() override;

    static constexpr int DefaultColWidth = 20;
    static constexpr int DefaultRowHeight = 20;
    static constexpr int GridLineWidth = 1;

    int ColCount() const;
    void SetColCount(int count);
    // The heading row included; at least 1.
    int RowCount() const;
    void SetRowCount(int count);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);
    // Cells set between BeginUpdate and the matching EndUpdate are repainted once, at the end.
    void BeginUpdate();
    void EndUpdate();

    int ColWidths(int col) const;
    void SetColWidths(int col, int width);

    // The row of the current cell; 1 while there is no data row, the heading staying a heading.
    int Row() const;
    // Makes row the current row in code: no OnClick.
    void SetRow(int row);
    int Col() const;

    TColor FixedColor = clSilver;

    // The rectangle of a cell in the grid's viewport, grid line excluded; empty when not in view.
    QRect CellRect(int col, int row) const;

    // Repaints the whole grid at once.
    void Refresh();

    // Run once before every repaint of the cells, then for each cell painted, after its default
    // look (white box, text 2 pixels in from the top-left corner).
    std::function<void()> OnBeforePaint;
    std::function<void(QPainter &, int col, int row, const QRect &rect)> OnDrawCell;

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &search) override;

private:
    TStringGridModel *model;
    int row = 1;
    int col = 0;
    int updating = 0;
    bool headingChanged = false;
    bool cellsChanged = false;

    void ApplyCurrent();
    void RepaintChanged();
    friend class TStringGridDelegate;
};

// Holds a grid's repaints back for as long as it lives.
class TStringGridUpdate {
public:
    explicit TStringGridUpdate(TStringGrid &grid) : grid(grid) { grid.BeginUpdate(); }
    ~TStringGridUpdate() { grid.EndUpdate(); }
    TStringGridUpdate(const TStringGridUpdate &) = delete;
    TStringGridUpdate &operator=(const TStringGridUpdate &) = delete;

private:
    TStringGrid &grid;
};
