// A report-style list: fixed columns with headings, full-row selection, grid lines, rows
// that the user cannot edit in place. A double click on a row (not on the empty area below
// the rows) reports the row.
#pragma once

#include <QStringList>
#include <QTableWidget>
#include <span>

namespace talvera {

struct ReportColumn {
    const char* headingUtf8;
    Qt::Alignment alignment;
    int width;
};

class ReportList : public QTableWidget {
    Q_OBJECT
  public:
    ReportList(std::span<const ReportColumn> columns, QWidget* parent = nullptr);

    void SetRows(const std::vector<QStringList>& rows);
    void SetRow(int row, const QStringList& texts);

  signals:
    void RowDoubleClicked(int row);

  private:
    std::vector<ReportColumn> columns_;
};

}  // namespace talvera
