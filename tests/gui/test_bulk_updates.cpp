// Filling controls in bulk, as a draws-file load does: the grid's batched cells reach the screen
// in one repaint, and the combo's whole item list is replaced without an event.
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include "platform/string_grid.h"
#include "platform/xp_controls.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        Count += event->type() == QEvent::Paint;
        return false;
    }
};

QStringList Counting(int from, int to) {
    QStringList items;
    for (int i = from; i <= to; ++i)
        items.append(QString::number(i));
    return items;
}

} // namespace

class TestBulkUpdates : public QObject {
    Q_OBJECT
private slots:
    void gridRepaintsBatchedCellsOnceAtTheEnd_data();
    void gridRepaintsBatchedCellsOnceAtTheEnd();
    void comboReplacesItemsWithoutEvents();
};

void TestBulkUpdates::gridRepaintsBatchedCellsOnceAtTheEnd_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("cells");
    QTest::addColumn<bool>("heading");
    QTest::newRow("cells") << 1 << 40 << true << false;
    QTest::newRow("heading") << 0 << 0 << false << true;
    QTest::newRow("both") << 0 << 49 << true << true;
}

void TestBulkUpdates::gridRepaintsBatchedCellsOnceAtTheEnd() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, cells);
    QFETCH(bool, heading);
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(50);
    grid.resize(200, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();
    PaintCounter body(grid.viewport());
    PaintCounter top(grid.horizontalHeader()->viewport());
    {
        const TStringGridUpdate outer(grid);
        {
            const TStringGridUpdate inner(grid);
            for (int r = first; r <= last; ++r)
                for (int c = 0; c < 3; ++c)
                    grid.SetCells(c, r, QString::number(r * 3 + c));
        }
        // Only the outermost batch lets the repaint go.
        QApplication::processEvents();
        QCOMPARE(body.Count, 0);
        QCOMPARE(top.Count, 0);
    }
    QApplication::processEvents();
    QCOMPARE(body.Count, cells ? 1 : 0);
    QCOMPARE(top.Count, heading ? 1 : 0);
    QCOMPARE(grid.Cells(2, last), QString::number(last * 3 + 2));
    // Outside a batch a cell is repainted as it is set.
    grid.SetCells(0, 1, QStringLiteral("x"));
    QApplication::processEvents();
    QCOMPARE(body.Count, cells ? 2 : 1);
}

void TestBulkUpdates::comboReplacesItemsWithoutEvents() {
    TxpComboBox combo;
    QSignalSpy changes(&combo, &TxpComboBox::OnChange);
    const QStringList many = Counting(1, 10000);
    combo.SetItems(many);
    QCOMPARE(combo.Items(), many);
    QCOMPARE(combo.count(), 10000);
    QCOMPARE(combo.ItemIndex(), -1);
    combo.SetItemIndex(9998);
    QCOMPARE(combo.currentText(), QStringLiteral("9999"));
    // A shorter list drops the selection, as any replacement does.
    combo.SetItems(Counting(0, 4));
    QCOMPARE(combo.Items(), Counting(0, 4));
    QCOMPARE(combo.ItemIndex(), -1);
    QCOMPARE(changes.count(), 0);
    // The user's pick from the new items is still an event.
    combo.SetItemIndex(2);
    combo.show();
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.ItemIndex(), 3);
    QCOMPARE(combo.currentText(), QStringLiteral("3"));
    QCOMPARE(changes.count(), 1);
}

QTEST_MAIN(TestBulkUpdates)
#include "test_bulk_updates.moc"
