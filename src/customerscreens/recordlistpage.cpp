/*
 * Builds the widgets the record lists share and shows one page of records at a time in a table
 * whose cells are created once and then rewritten. The calls have an order: buildListForm creates
 * the widgets, setUpTable fills the table with items, and only then can showRow write into them.
 * The pager slots change m_curPage and call the virtual updateWgt; the list's refill is expected
 * to go through loadPage, which corrects the page number and writes the page label.
 */
#include "recordlistpage.h"

#include "widgets/ktlabel.h"
#include "widgets/ktpushbutton.h"
#include "widgets/owndirection.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

// The header and the six rows are all this high: 7 × 45 = 315, which fits the table's fixed height
// of 316. With scroll bars off, a higher row would push the last one out of sight.
constexpr int kRowHeight = 45;
constexpr int kPageWidth = 800;
// Where a right-to-left title ends, as on every page (PemzoPage::addTitle).
constexpr int kTitleEnd = 759;
const QString kChevron = QStringLiteral("〉");

} // namespace

RecordListPage::RecordListPage(int pageId, QWidget *parent) : PemzoPage(pageId, parent) {}

KtPushButton *RecordListPage::buildListForm(const Layout &layout, const Texts &texts, const QString &exportName)
{
    prepareForm();
    // metaObject() is virtual, so the selector carries the class name of the concrete list. Run
    // from this class's own constructor it would give RecordListPage instead. The # matches an
    // object name, so the white background applies only while the page's object name equals its
    // class name.
    setStyleSheet(QStringLiteral("QPushButton:focus{outline: none;}\n#%1{background-color: rgb(255, 255, 255);}")
                      .arg(QLatin1String(metaObject()->className())));

    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));

    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1. A rectangle at x
    // 20, 300 wide, has right() 319 and moves to 800 - 319 - 1 = 480, so the two pager buttons
    // exactly swap places.
    auto mirrored = [rightToLeft](const QRect &rect) {
        return rightToLeft ? QRect(kPageWidth - rect.right() - 1, rect.y(), rect.width(), rect.height()) : rect;
    };

    // The caption against its count, in a row of their own (layCaptionAndValue).
    auto *syncedRow = named<QWidget>(this, QStringLiteral("label_2_row"));
    // The union of both rectangles also covers the gap between them, so the row has room for the
    // two fixed widths and the spacing passed below.
    syncedRow->setGeometry(mirrored(layout.syncedCaption | layout.synced));
    label_2 = named<QLabel>(syncedRow, QStringLiteral("label_2"));
    label_2->setFixedWidth(layout.syncedCaption.width());
    label_2->setText(texts.synced);
    label_synced = named<QLabel>(syncedRow, QStringLiteral("label_synced"));
    label_synced->setFixedWidth(layout.synced.width());
    for (QLabel *synced : {label_2, label_synced}) {
        synced->setFont(pageFont(14));
        synced->setStyleSheet(QStringLiteral("color:#0085F2;"));
    }
    // The last argument is the free space between caption and count: a caption ending at pixel 119
    // and a count starting at 125 leave 125 - 119 - 1 = 5 pixels.
    layCaptionAndValue(syncedRow, label_2, label_synced, ValueAt::LineStart, ValueAt::LineEnd,
                       layout.synced.left() - layout.syncedCaption.right() - 1);

    // Its click is not connected here; the caller gets the pointer back for that.
    auto *exportButton = named<KtPushButton>(this, exportName);
    exportButton->setGeometry(layout.exportButton);
    exportButton->setFont(pageFont(14));
    exportButton->setStyleSheet(
        QStringLiteral("QPushButton{color:#0085F2;background-color:#FFFFFF;border:none;text-align:left;"
                       "padding-left:4px;padding-right:4px;image:url(:/res/export.png);image-position:right;}"));
    exportButton->setText(texts.exportText);

    label = named<QLabel>(this, QStringLiteral("label"));
    // Not a plain mirror: the right edge is pinned to kTitleEnd whatever the title's x is, so a
    // title 300 wide starts at 459.
    label->setGeometry(rightToLeft ? QRect(kTitleEnd - layout.title.width(), layout.title.y(), layout.title.width(),
                                           layout.title.height())
                                   : layout.title);
    label->setFont(pageFont(24));
    label->setText(texts.title);

    tableWidget = named<QTableWidget>(this, QStringLiteral("tableWidget"));
    tableWidget->setGeometry(20, layout.tableY, 760, 316);
    tableWidget->setFixedSize(760, 316);
    tableWidget->setFont(pageFont(12));

    // The pager reads from the language's side too: the previous page first.
    pushButton_pageUp = named<KtPushButton>(this, QStringLiteral("pushButton_pageUp"));
    pushButton_pageUp->setGeometry(mirrored(QRect(20, layout.pagerY, 300, 40)));
    pushButton_pageUp->setText(texts.pageUp);
    label_pageNum = named<KtLabel>(this, QStringLiteral("label_pageNum"));
    label_pageNum->setGeometry(mirrored(QRect(335, layout.pagerY, 130, 40)));
    label_pageNum->setMinimumSize(60, 40);
    label_pageNum->setMaximumSize(130, 40);
    label_pageNum->setStyleSheet(QStringLiteral("background-color: rgb(237, 241, 255);"));
    label_pageNum->setAlignment(Qt::AlignCenter);
    label_pageNum->setFont(pageFont(12));
    pushButton_pageDown = named<KtPushButton>(this, QStringLiteral("pushButton_pageDown"));
    pushButton_pageDown->setGeometry(mirrored(QRect(480, layout.pagerY, 300, 40)));
    pushButton_pageDown->setText(texts.pageDown);
    for (KtPushButton *button : {pushButton_pageUp, pushButton_pageDown}) {
        button->setFont(pageFont(12));
        button->setStyleSheet(QStringLiteral("QPushButton{color:#FFFFFF;background-color:#0085F2;border:none;}"));
    }
    connect(pushButton_pageUp, &QPushButton::clicked, this, &RecordListPage::on_pushButton_pageUp_clicked);
    connect(pushButton_pageDown, &QPushButton::clicked, this, &RecordListPage::on_pushButton_pageDown_clicked);
    return exportButton;
}

// Needs tableWidget from buildListForm. The number of widths sets the column count, and the last
// of these columns is the chevron's, so `widths` must include it.
void RecordListPage::setUpTable(const QVector<int> &widths, const QStringList &labels, const QString &style)
{
    QTableWidget *table = tableWidget;
    const int columns = widths.size();
    table->setRowCount(kRecordRowsPerPage);
    table->setColumnCount(columns);
    table->setHorizontalHeaderLabels(labels);
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < columns; ++column)
        table->setColumnWidth(column, widths.at(column));
    header->setFixedHeight(kRowHeight);
    for (int row = 0; row < kRecordRowsPerPage; ++row)
        table->setRowHeight(row, kRowHeight);
    table->verticalHeader()->setVisible(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFrameShape(QFrame::NoFrame);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The titles' font is the header's own, not the sheet's, so the fitting of texts can make it smaller.
    header->setFont(pageFont(16));
    header->setStyleSheet(QStringLiteral("QHeaderView::section{border:0px;background-color:rgb(255,255,255);"
                                         "color:rgb(0,0,0);};"));
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setStyleSheet(style);
    // A date, an ID or a value reads as written on a right-to-left screen too, on the column's side.
    table->setItemDelegate(new OwnDirectionDelegate(table));
    // Each cell gets its item here, as showRow dereferences them without a null check. The
    // chevrons show in all six rows until the first fill, so a fill has to blank its unused rows
    // with an empty list.
    for (int row = 0; row < kRecordRowsPerPage; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (column == columns - 1) {
                item->setText(kChevron);
                item->setForeground(QColor(214, 214, 214));
            }
            table->setItem(row, column, item);
        }
    }
}

// `row` must lie between 0 and kRecordRowsPerPage - 1. Only texts change, so the alignment and the
// chevron's grey stay from setUpTable.
void RecordListPage::showRow(int row, const QStringList &texts)
{
    const int last = tableWidget->columnCount() - 1;
    for (int column = 0; column < last; ++column) {
        QTableWidgetItem &item = *tableWidget->item(row, column);
        // value() gives an empty string past the end of the list, so a short list leaves its
        // remaining cells blank and an empty one clears them all. Texts beyond the columns before
        // the chevron are ignored.
        item.setText(texts.value(column));
        // A page of rows changes while the list is shown.
        fitCell(item);
    }
    tableWidget->item(row, last)->setText(texts.isEmpty() ? QString() : kChevron);
}

// With 13 records and m_curPage 4, the first pass reads offset 18 and gets no rows, the second
// reads offset 12 and gets one, and the label shows "3/3". `load` can run several times per call,
// so it must replace what it gathered before, not append to it.
void RecordListPage::loadPage(const std::function<void(int offset, int &total, int &rows)> &load)
{
    int total = 0;
    for (;;) {
        // Reset on each pass, so a `load` that leaves `rows` untouched counts as an empty page and
        // not as the previous result.
        int rows = 0;
        load((m_curPage - 1) * kRecordRowsPerPage, total, rows);
        // Page 1 ends the loop even without rows, so an empty list terminates and the offset never
        // turns negative.
        if (rows > 0 || m_curPage <= 1)
            break;
        --m_curPage;
    }
    label_pageNum->setText(QStringLiteral("%1/%2").arg(m_curPage).arg(pageCount(total)));
}

// `waiting` is the part of `all` not yet synced: 20 records with 3 waiting show "17/20".
void RecordListPage::showSynced(int all, int waiting)
{
    label_synced->setText(QStringLiteral("%1/%2").arg(all - waiting).arg(all));
}

int RecordListPage::pageCount(int records)
{
    // Division rounded up: 12 records give 17 / 6 = 2 pages, 13 give 18 / 6 = 3. Zero or a
    // negative count gives 1, so the label never reads "1/0".
    return records < 1 ? 1 : (records + kRecordRowsPerPage - 1) / kRecordRowsPerPage;
}

void RecordListPage::on_pushButton_pageUp_clicked()
{
    // On page 1 the list is not even refilled.
    if (m_curPage <= 1)
        return;
    --m_curPage;
    updateWgt();
}

void RecordListPage::on_pushButton_pageDown_clicked()
{
    // No upper bound: past the last page the fill falls back to it.
    ++m_curPage;
    updateWgt();
}
