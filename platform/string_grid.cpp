// The string grid as a table view: a model that holds every cell (row 0 as the header), cells
// painted flat with their grid lines, and repaints gathered between BeginUpdate and EndUpdate.
#include "platform/string_grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/xp_controls.h"

namespace {
// Grid line colours: NormalLine between body cells, FixedLine around the heading row.
const QColor NormalLine(0xC0, 0xC0, 0xC0);
const QColor FixedLine(0x80, 0x80, 0x80);
// Inset in pixels of a cell's text from the cell's top-left corner, in the body and in the heading
// alike.
constexpr int TextOffset = 2;
} // namespace

// Cells of every row, the heading row 0 included; the view sees rows 1.. as its rows.
class TStringGridModel : public QAbstractTableModel {
public:
    // Counts include heading row 0, and cells is row-major at row * cols + col. Cell (2, 1) of a
    // 5-column grid is entry 7, and the 25 starting entries match 5 by 5.
    int cols = 5;
    int rows = 5;
    std::vector<QString> cells = std::vector<QString>(25);

    // The view gets one row fewer, because row 0 is painted by the header. A grid of one row shows
    // only its heading.
    int rowCount(const QModelIndex &parent) const override {
        return parent.isValid() ? 0 : rows - 1;
    }
    int columnCount(const QModelIndex &parent) const override {
        return parent.isValid() ? 0 : cols;
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // View row 0 is grid row 1.
        return Cell(index.column(), index.row() + 1);
    }
    // Only the horizontal header is shown; its sections read row 0.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        return Cell(section, 0);
    }
    // Enabled only: cells can be neither selected nor edited through the model.
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    // Out of range, it returns a reference to one static empty string, so a caller always gets a
    // valid reference.
    const QString &Cell(int col, int row) const {
        static const QString none;
        if (col < 0 || col >= cols || row < 0 || row >= rows)
            return none;
        return cells[static_cast<std::size_t>(row) * cols + col];
    }
    // Writes outside the grid are dropped.
    void SetCell(int col, int row, const QString &text) {
        if (col >= 0 && col < cols && row >= 0 && row < rows)
            cells[static_cast<std::size_t>(row) * cols + col] = text;
    }

    // Copies the overlap of old and new sizes into a fresh row-major vector, because a new column
    // count moves every index. Going from 5 to 3 columns moves cell (1, 2) from entry 11 to entry
    // 7. Cells outside the overlap are lost.
    void Resize(int newCols, int newRows) {
        std::vector<QString> moved(static_cast<std::size_t>(newCols) * newRows);
        for (int r = 0; r < std::min(rows, newRows); ++r)
            for (int c = 0; c < std::min(cols, newCols); ++c)
                moved[static_cast<std::size_t>(r) * newCols + c] =
                    std::move(cells[static_cast<std::size_t>(r) * cols + c]);
        // A new column count changes every row, so the view is reset. A change in rows only
        // announces the added or removed view rows.
        if (newCols != cols) {
            beginResetModel();
            cells = std::move(moved);
            cols = newCols;
            rows = newRows;
            endResetModel();
            return;
        }
        if (newRows > rows) {
            // View rows are grid rows minus one. Growing from 5 to 8 rows inserts view rows 4 to
            // 6, which are grid rows 5 to 7. The counts change between begin and end, so the view
            // sees the old size before and the new size after.
            beginInsertRows({}, rows - 1, newRows - 2);
            cells = std::move(moved);
            rows = newRows;
            endInsertRows();
        } else if (newRows < rows) {
            // Shrinking from 8 to 5 rows removes view rows 4 to 6.
            beginRemoveRows({}, newRows - 1, rows - 2);
            cells = std::move(moved);
            rows = newRows;
            endRemoveRows();
        }
    }
};

class TStringGridDelegate : public QStyledItemDelegate {
public:
    explicit TStringGridDelegate(TStringGrid *grid) : QStyledItemDelegate(grid), grid(grid) {}

    // The section includes the grid line on its right and bottom, and the cell is the section
    // without it. The cell is filled and its text drawn, then the lines go on the section's edges.
    // OnDrawCell draws clipped to the cell, so it cannot cover the lines. Saving and restoring the
    // painter keeps one cell's pen and clip from reaching the next cell.
    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        const QRect section = option.rect;
        const QRect cell =
            section.adjusted(0, 0, -TStringGrid::GridLineWidth, -TStringGrid::GridLineWidth);
        p->save();
        p->fillRect(cell, Qt::white);
        p->setPen(Qt::black);
        p->setFont(grid->font());
        const int col = index.column();
        // Grid row numbering, as Cells and OnDrawCell use it.
        const int row = index.row() + 1;
        const QString &text = grid->model->Cell(col, row);
        p->drawText(cell.adjusted(TextOffset, TextOffset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    text);
        p->setPen(NormalLine);
        p->drawLine(section.right(), section.top(), section.right(), section.bottom());
        p->drawLine(section.left(), section.bottom(), section.right(), section.bottom());
        p->restore();
        if (grid->OnDrawCell) {
            p->save();
            p->setClipRect(cell, Qt::IntersectClip);
            grid->OnDrawCell(*p, col, row, cell);
            p->restore();
        }
    }

private:
    TStringGrid *grid;
};

namespace {
class HeadingRow : public QHeaderView {
public:
    HeadingRow(TStringGrid *grid) : QHeaderView(Qt::Horizontal, grid), grid(grid) {}

protected:
    // Laid out like a body cell, but filled with FixedColor and showing the text of row 0.
    void paintSection(QPainter *p, const QRect &section, int logicalIndex) const override {
        const QRect cell =
            section.adjusted(0, 0, -TStringGrid::GridLineWidth, -TStringGrid::GridLineWidth);
        p->save();
        p->fillRect(cell, ToQColor(grid->FixedColor));
        p->setPen(Qt::black);
        p->setFont(grid->font());
        p->drawText(cell.adjusted(TextOffset, TextOffset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    grid->Cells(logicalIndex, 0));
        p->setPen(FixedLine);
        p->drawLine(section.right(), section.top(), section.right(), section.bottom());
        p->drawLine(section.left(), section.bottom(), section.right(), section.bottom());
        p->restore();
    }

private:
    TStringGrid *grid;
};
} // namespace

TStringGrid::TStringGrid(QWidget *parent) : QTableView(parent), model(new TStringGridModel) {
    // Parented to the grid, so it is destroyed with it.
    model->setParent(this);
    setFont(FormFont());
    auto *heading = new HeadingRow(this);
    setHorizontalHeader(heading);
    setModel(model);
    setItemDelegate(new TStringGridDelegate(this));
    heading->setSectionsClickable(false);
    heading->setSectionsMovable(false);
    heading->setHighlightSections(false);
    heading->setMinimumSectionSize(1);
    // Section sizes hold the grid line too: a default column is DefaultColWidth inside plus
    // GridLineWidth, and ColWidths and SetColWidths subtract and add that line.
    heading->setDefaultSectionSize(DefaultColWidth + GridLineWidth);
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setFixedHeight(DefaultRowHeight + GridLineWidth);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight + GridLineWidth);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    // There is no editing or selection; the current cell lives in row and col, and ApplyCurrent
    // passes it to the view.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    ApplyCurrent();
}

TStringGrid::~TStringGrid() = default;

int TStringGrid::ColCount() const {
    return model->cols;
}

// Counts below 1 become 1. The widths of the kept columns are read before Resize and set again
// after it. New columns get DefaultColWidth.
void TStringGrid::SetColCount(int count) {
    count = std::max(count, 1);
    if (count == model->cols)
        return;
    QList<int> widths;
    for (int c = 0; c < std::min(count, model->cols); ++c)
        widths.append(ColWidths(c));
    model->Resize(count, model->rows);
    for (int c = 0; c < count; ++c)
        SetColWidths(c, c < widths.size() ? widths[c] : DefaultColWidth);
    // Keeps the current column inside the new count.
    col = std::min(col, count - 1);
    ApplyCurrent();
}

int TStringGrid::RowCount() const {
    return model->rows;
}

void TStringGrid::SetRowCount(int count) {
    count = std::max(count, 1);
    if (count == model->rows)
        return;
    model->Resize(model->cols, count);
    // Keeps the current row on a body row. Where only the heading remains, as with count 1, row
    // stays 1 and ApplyCurrent clears the current index.
    row = std::clamp(row, 1, std::max(1, count - 1));
    ApplyCurrent();
}

QString TStringGrid::Cells(int c, int r) const {
    return model->Cell(c, r);
}

// Row 0 lives in the header's viewport and the rest in the grid's, so the change is marked for the
// one that shows it. Inside BeginUpdate and EndUpdate the repaint waits.
void TStringGrid::SetCells(int c, int r, const QString &text) {
    model->SetCell(c, r, text);
    (r == 0 ? headingChanged : cellsChanged) = true;
    if (updating == 0)
        RepaintChanged();
}

void TStringGrid::BeginUpdate() {
    ++updating;
}

void TStringGrid::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored. With nested pairs, only the
    // outermost end repaints.
    if (updating > 0 && --updating == 0)
        RepaintChanged();
}

void TStringGrid::RepaintChanged() {
    // Asking for a repaint walks up the widget tree: a whole file's cells ask once.
    if (headingChanged)
        horizontalHeader()->viewport()->update();
    if (cellsChanged)
        viewport()->update();
    headingChanged = cellsChanged = false;
}

int TStringGrid::ColWidths(int c) const {
    return horizontalHeader()->sectionSize(c) - GridLineWidth;
}

void TStringGrid::SetColWidths(int c, int width) {
    horizontalHeader()->resizeSection(c, width + GridLineWidth);
}

int TStringGrid::Row() const {
    return row;
}

void TStringGrid::SetRow(int r) {
    // Clamped like SetRowCount: within 1 to rows - 1, or 1 when no body row exists.
    row = std::clamp(r, 1, std::max(1, model->rows - 1));
    ApplyCurrent();
}

int TStringGrid::Col() const {
    return col;
}

// With fewer than 2 rows the view has no row, so no cell can be current. Otherwise grid row r is
// view row r - 1.
void TStringGrid::ApplyCurrent() {
    if (model->rows < 2) {
        setCurrentIndex({});
        return;
    }
    setCurrentIndex(model->index(row - 1, col));
}

// Empty for the heading row, for a cell outside the grid, or for one scrolled out of sight.
// Otherwise it is the same area the delegate fills and passes to OnDrawCell.
QRect TStringGrid::CellRect(int c, int r) const {
    if (r < 1 || r >= model->rows || c < 0 || c >= model->cols)
        return {};
    const QRect section = visualRect(model->index(r - 1, c));
    if (!section.intersects(viewport()->rect()))
        return {};
    return section.adjusted(0, 0, -GridLineWidth, -GridLineWidth);
}

void TStringGrid::Refresh() {
    // repaint, unlike update, paints at once instead of scheduling it.
    horizontalHeader()->viewport()->repaint();
    viewport()->repaint();
}

void TStringGrid::paintEvent(QPaintEvent *event) {
    if (OnBeforePaint)
        OnBeforePaint();
    QTableView::paintEvent(event);
}

void TStringGrid::mousePressEvent(QMouseEvent *event) {
    // The base handling runs first. Only a left press on a cell then moves the current cell and
    // raises OnClick.
    QTableView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton)
        return;
    row = index.row() + 1;
    col = index.column();
    ApplyCurrent();
    viewport()->update();
    emit OnClick();
}

void TStringGrid::keyPressEvent(QKeyEvent *event) {
    // The grid copies nothing itself: Ctrl+C belongs to the window.
    if (event->matches(QKeySequence::Copy)) {
        // Ignored, so the key event goes on to the parent.
        event->ignore();
        return;
    }
    // OnClick is raised only where the key actually moved the current cell, such as an arrow key;
    // keys that leave it where it was raise nothing.
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (!after.isValid() || after == before)
        return;
    row = after.row() + 1;
    col = after.column();
    viewport()->update();
    emit OnClick();
}

// Left empty, so typed letters do not move the current cell to a matching text.
void TStringGrid::keyboardSearch(const QString &) {}
