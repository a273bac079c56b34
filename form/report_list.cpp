/*
 * Fills a read-only table from lists of texts, one list for each row. The column descriptions
 * given at construction set the headings and widths, and their alignment is used again whenever a
 * cell is made.
 */
#include "form/report_list.h"

#include <QHeaderView>

#include "form/qt_text.h"

namespace talvera {

// The columns are copied, as a span only refers to the caller's array.
ReportList::ReportList(std::span<const ReportColumn> columns, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent),
      columns_(columns.begin(), columns.end()) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < columnCount(); ++column) {
        auto* heading = new QTableWidgetItem(Qs(columns_[column].headingUtf8));
        heading->setTextAlignment(columns_[column].alignment | Qt::AlignVCenter);
        setHorizontalHeaderItem(column, heading);
        setColumnWidth(column, columns_[column].width);
    }
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit RowDoubleClicked(index.row()); });
}

void ReportList::SetRows(const std::vector<QStringList>& rows) {
    clearContents();
    // Rows beyond the new count are dropped; the headings stay.
    setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rowCount(); ++row)
        SetRow(row, rows[row]);
}

void ReportList::SetRow(int row, const QStringList& texts) {
    // Surplus texts are ignored, and a short list leaves the remaining cells as they were. The
    // table owns each cell and deletes the one it replaces.
    for (int column = 0; column < columnCount() && column < texts.size(); ++column) {
        auto* cell = new QTableWidgetItem(texts[column]);
        cell->setTextAlignment(columns_[column].alignment | Qt::AlignVCenter);
        setItem(row, column, cell);
    }
}

}  // namespace talvera
