/*
 * Lays the rows of a table out as ruled pages and runs them as a print job. printTableJob hands
 * the drawing made by tableDrawing to runPrintJob; the drawing sets the font and prints one
 * document for each copy, and printTableDocument turns the page range into row numbers for
 * printPage to draw. The margins have to be set beforehand, because the page size decides how many
 * rows a page takes. Row numbers count from 1, and y values on paper fall from the top of the page
 * down.
 */
#include "table/table_layout.hpp"

#include <algorithm>

#include "db/text_helpers.hpp"
#include "table/table_rows.hpp"

namespace spulora {

namespace {

constexpr double kTableFontScale = 0.8;
constexpr int kCellTextIndent = 10;

// The columns a print shows, in table order: the running number and the optional columns when
// their flag is set and they have a width, the title always.
bool printsColumn(const TablePrintSource& source, TableColumn column) {
    if (column == TableColumn::Title) return true;
    return isColumnShown(source.settings, column) &&
           source.columnWidths[static_cast<std::size_t>(columnIndex(column))] != 0;
}

bool isNumberCell(TableColumn column) {
    return column == TableColumn::RunningNumber || isNumberColumn(column);
}

// Both the ruled lines and the cell texts take their widths from here, which keeps them aligned: a
// column 90 units wide on screen is 180 wide on paper.
int paperWidth(const TablePrintSource& source, TableColumn column) {
    return kTablePaperWidthFactor *
           source.columnWidths[static_cast<std::size_t>(columnIndex(column))];
}

// One page of the grid from row `current` on; returns the row after the last one printed.
int printPage(PrinterDevice& device, const TablePrintSource& source, int rowsPerPage, int current,
              int last) {
    const int rowCount = static_cast<int>(source.rows.size());
    const int pitch = kTableRowPitchUnits * source.lineUnit;
    const int left = device.leftMargin();
    const int right = left + device.pageSize().width;
    const int top = device.textTopOnPaper();
    // The grid ends with the last row instead of filling the page: with 45 rows, 20 a page and
    // current at 41, min(20, 5) rules five rows.
    const int rowsOnPage = std::min(rowsPerPage, rowCount - current + 1);

    // Vertical lines: the left edge, then the right edge of every column that starts inside
    // the right margin; the last one ends at the margin.
    int x = left;
    int lastX = x;
    device.drawLine(x, top, x, top - pitch * rowsOnPage);
    for (int c = 0; c < kTableColumnCount && x < right; ++c) {
        const TableColumn column = tableColumn(c);
        if (!printsColumn(source, column)) continue;
        x = std::min(x + paperWidth(source, column), right);
        device.drawLine(x, top, x, top - pitch * rowsOnPage);
        lastX = x;
    }
    // One line more than there are rows, to close the last row at the bottom. The lines stop at
    // lastX, so a narrow table is not ruled out to the right margin.
    for (int i = 0; i <= rowsOnPage; ++i) {
        device.drawLine(left, top - pitch * i, lastX, top - pitch * i);
    }

    for (int k = 1; k <= rowsOnPage && current <= last; ++k, ++current) {
        const FilmRecord& film = *source.rows[static_cast<std::size_t>(current - 1)];
        // With a line unit of 11 the pitch is 44, so the baselines lie 34, 78 and 122 units below
        // the top for the first three rows.
        const int baseline = device.topOffsetToDeviceY(3 * source.lineUnit + 1 + pitch * (k - 1));
        int cellLeft = left;
        for (int c = 0; c < kTableColumnCount; ++c) {
            const TableColumn column = tableColumn(c);
            if (!printsColumn(source, column)) continue;
            const int width = paperWidth(source, column);
            // cellLeft grows by the full column width, not by the width clipped at the margin, so
            // after a column that reaches the margin this test drops the texts of those that
            // follow.
            if (cellLeft < right) {
                // The view of a number points into this buffer, which therefore has to live until
                // printAt is done.
                CellBuffer buffer;
                const std::string_view text =
                    cellText(film, column, static_cast<std::size_t>(current), buffer);
                if (!trimBlanks(text).empty()) {
                    // A text is cut before its column's right line (the margin for the last
                    // column); a number is printed whole or, past the margin, not at all.
                    const int textX = device.marginToDeviceX(cellLeft - left + kCellTextIndent);
                    const int end =
                        isNumberCell(column) ? right : std::min(cellLeft + width, right);
                    const std::string_view part =
                        device.partBefore(textX, device.marginToDeviceX(end - left), text);
                    // A number with digits cut off would read as another number, 1995 as 199, so a
                    // shortened part is accepted for texts only.
                    if (!part.empty() && (part.size() == text.size() || !isNumberCell(column)))
                        device.printAt(textX, baseline, part);
                }
            }
            cellLeft += width;
        }
    }
    return current;
}

}  // namespace

int tableRowsPerPage(int pageHeight, int lineUnit) {
    // A text height of 2000 with line unit 11 gives 2000 / 44 = 45 rows. The inner max keeps a
    // line unit of 0 from dividing by zero.
    return std::max(1, pageHeight / (kTableRowPitchUnits * std::max(1, lineUnit)));
}

int tablePagesOffered(int rowCount, int rowsPerPage) {
    // At 20 rows a page, 45 rows give 3 pages, and so do 40. printTableDocument limits the last
    // row to the row count, so printing pages 1 to 3 of the 40 rows ends after the second.
    return rowCount / std::max(1, rowsPerPage) + 1;
}

void setTablePrintMargins(PrinterDevice& device) {
    device.setLeftMargin(kTablePrintMargin);
    device.setRightMargin(kTablePrintMargin);
    device.setTopMargin(kTablePrintMargin);
    device.setBottomMargin(kTablePrintMargin);
}

void printTableDocument(PrinterDevice& device, const TablePrintSource& source, int firstPage,
                        int lastPage) {
    const int rowCount = static_cast<int>(source.rows.size());
    const int rowsPerPage = tableRowsPerPage(device.pageSize().height, source.lineUnit);
    device.startDocument();
    // Pages 2 to 3 at 20 rows a page start at row 21 and end at row 60 or the last row, whichever
    // comes first. A range that starts past the last row opens and closes the document without
    // drawing.
    int current = (firstPage - 1) * rowsPerPage + 1;
    const int last = std::min(lastPage * rowsPerPage, rowCount);
    while (current <= last) {
        current = printPage(device, source, rowsPerPage, current, last);
        // The page break comes only when more rows follow, so the document does not end with a
        // blank page.
        if (current <= last) device.newPage();
    }
    device.endDocument();
}

PrintDrawing tableDrawing(const TablePrintSource& source, const FontAttributes& font,
                          const TablePrintRange& range) {
    // The copied source still refers to the caller's rows and settings, and the font is held by
    // reference; the settings must outlive the drawing as well. The range is a true copy.
    return [source, &font, range](PrinterDevice& device) {
        device.setFont(font, PrinterDevice::kDefaultFontSize);
        device.setFontScale(kTableFontScale);
        for (int copy = 1; copy <= range.copies; ++copy) {
            printTableDocument(device, source, range.firstPage, range.lastPage);
        }
    };
}

TablePrintResult printTableJob(PrinterDevice& device, const TablePrintSource& source,
                               const FontAttributes& font, const TablePrintRange& range,
                               JobMonitor* monitor) {
    switch (runPrintJob(device, tableDrawing(source, font, range), monitor)) {
        case PrintOutcome::printed:
            return TablePrintResult::printed;
        case PrintOutcome::cancelled:
            return TablePrintResult::cancelled;
        case PrintOutcome::failed:
            break;
    }
    return TablePrintResult::printerFailed;
}

}  // namespace spulora
