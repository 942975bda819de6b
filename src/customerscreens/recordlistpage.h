#pragma once

#include "customerscreens/pemzopage.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class KtLabel;
class KtPushButton;
class QLabel;
class QTableWidget;

constexpr int kRecordRowsPerPage = 6;

// The common part of the record lists (the test history and the verification records): the synced count at
// the top, the Export button, the title, a table of kRecordRowsPerPage fixed rows under a fixed header (a
// light-grey chevron in the last column of each filled row, nothing to select, edit or scroll) and the pager.
// Page Up on page 1 does nothing; Page Down has no bound: the page fill falls back to the last page.
//
// Owns its form. User-interface thread only.
class RecordListPage : public PemzoPage
{
    Q_OBJECT

public:
    int curPage() const { return m_curPage; }

    KtPushButton *pushButton_back = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_synced = nullptr;
    QLabel *label = nullptr;
    QTableWidget *tableWidget = nullptr;
    KtPushButton *pushButton_pageUp = nullptr;
    KtLabel *label_pageNum = nullptr;
    KtPushButton *pushButton_pageDown = nullptr;

public slots:
    void on_pushButton_pageUp_clicked();
    void on_pushButton_pageDown_clicked();

protected:
    // Where a list's form differs: the synced caption and count, the title, the table and the pager row.
    // Where the parts lie on a left-to-right screen. The title and the synced count share the row under the
    // header (the header's middle is the main window's: its clock, status icons and curve button); a right-to-left
    // screen mirrors that row, its title ending where every page's title ends.
    struct Layout
    {
        QRect syncedCaption;
        QRect synced;
        QRect exportButton;
        QRect title;
        int tableY;
        int pagerY;
    };
    // The texts of the form, in the list's own translation context.
    struct Texts
    {
        QString synced;
        QString exportText;
        QString title;
        QString pageUp;
        QString pageDown;
    };

    RecordListPage(int pageId, QWidget *parent);

    // Builds the form; the export button gets the object name `exportName`.
    KtPushButton *buildListForm(const Layout &layout, const Texts &texts, const QString &exportName);
    // Sets up the table: columns of `widths` under `labels`, the header left-aligned, `style` as its style sheet,
    // every item created left-aligned, the chevron in the last column.
    void setUpTable(const QVector<int> &widths, const QStringList &labels, const QString &style);
    // Row `row` shows `texts` in its first columns and the chevron in its last; an empty list blanks the whole
    // row, chevron included.
    void showRow(int row, const QStringList &texts);
    // Fills m_curPage: `load` counts the records (into `total`) and reads the page at `offset` (its rows into
    // `rows`). A page past the last one falls back, page by page, to the last that holds records (or page 1).
    // The page label then shows "page/pages".
    void loadPage(const std::function<void(int offset, int &total, int &rows)> &load);
    void showSynced(int all, int waiting);
    // The number of pages `records` records fill: at least 1.
    static int pageCount(int records);

    int m_curPage = 1;
};
