#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "db/film_record.hpp"
#include "print/print_job.hpp"
#include "print/printer_device.hpp"
#include "table/table_rows.hpp"

namespace spulora {

// What a table print takes from its table window: the rows as shown (filtered and sorted),
// the window's settings (which columns are shown), its column widths in screen units and its
// line unit (half the screen row pitch).
struct TablePrintSource {
    std::span<FilmRecord* const> rows;
    const TableSettings& settings;
    ColumnWidths columnWidths{};
    int lineUnit = 11;
};

// The pages of a print, 1-based and inclusive, and how often the range is printed.
struct TablePrintRange {
    int firstPage = 1;
    int lastPage = 1;
    int copies = 1;
};

// Page margins of every table print, on all four sides.
inline constexpr int kTablePrintMargin = 200;
// A row on paper is four line units high; a column twice its screen width.
inline constexpr int kTableRowPitchUnits = 4;
inline constexpr int kTablePaperWidthFactor = 2;

// Rows that fit on a page of the given text height; at least one, so that a page too low for a
// single row still makes progress.
int tableRowsPerPage(int pageHeight, int lineUnit);
// The pages a print dialog offers: one more than the full pages, so a table of 0 rows still
// offers page 1.
int tablePagesOffered(int rowCount, int rowsPerPage);
// Sets the four margins of the table print on a prepared device.
void setTablePrintMargins(PrinterDevice& device);

// One document of the table on a device whose job is open and whose font and margins are set:
// the rows of the page range as a ruled grid, one page after the other. Every column that
// starts inside the right margin is printed, the last one cut at the margin; a cell's text is
// cut before its column's right line, a number is printed whole or (past the margin) not at all.
void printTableDocument(PrinterDevice& device, const TablePrintSource& source, int firstPage,
                        int lastPage);

enum class TablePrintResult {
    printed,
    printerFailed,  // the job could not be opened, or the print system refused it
    cancelled,      // the user declined a question of the print system (the PDF file name)
                    // or stopped the job
};

// What a table print draws on its open job: the table font (the given record at 14 point,
// scale 0.8), then the range copies times, each copy as its own document. The rows and the
// font must outlive the drawing.
PrintDrawing tableDrawing(const TablePrintSource& source, const FontAttributes& font,
                          const TablePrintRange& range);

// The whole job on a prepared device with the table margins set: opens the job, draws
// tableDrawing and closes the job; the monitor follows it and may stop it (cancelled).
TablePrintResult printTableJob(PrinterDevice& device, const TablePrintSource& source,
                               const FontAttributes& font, const TablePrintRange& range,
                               JobMonitor* monitor = nullptr);

}  // namespace spulora
