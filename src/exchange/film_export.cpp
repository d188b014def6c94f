/*
 * Turns films and a choice of columns into the bytes of a CSV file or an HTML page, and writes
 * such bytes to disk. exportBytes picks filmsCsv or filmsHtml; both take each cell as code page
 * 850 from exchangeCellView, escape it for their format and append it as UTF-8 to one growing
 * string. Special characters are looked for before the conversion, which works because code page
 * 850 has one byte per character and shares the ASCII letters and punctuation with UTF-8.
 * collectionExport and collectionTitle supply the films, columns and title for a whole collection.
 */
#include "exchange/film_export.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "db/codepage850.hpp"
#include "db/safe_file.hpp"
#include "db/text_helpers.hpp"
#include "db/utf8.hpp"
#include "exchange/text_encoding.hpp"

namespace spulora {
namespace {

// Eight bytes at a time: whether any has its high bit set, and whether any is one of the
// bytes a CSV cell must be quoted for.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;
// Nonzero when one of the eight bytes equals byte. The xor turns a matching byte into 0;
// subtracting 1 then sets its high bit, and ~x lets that bit through. For ',' (0x2C) a byte 0x2C
// becomes 0x00, then 0xFF, and leaves 0x80, while 0x2D becomes 0x01, then 0x00, and leaves
// nothing. The borrow from a match can mark its neighbour too, so the result answers only whether
// there is a match, not where.
constexpr std::uint64_t hasByte(std::uint64_t word, unsigned char byte) {
    std::uint64_t x = word ^ (kOnes * byte);
    return (x - kOnes) & ~x & kHighs;
}

struct CellNeeds {
    bool convert = false;  // bytes above ASCII
    bool quote = false;    // a comma, a quote, a line break
};

CellNeeds csvNeeds(std::string_view cell) {
    CellNeeds needs;
    std::size_t i = 0;
    for (; i + 8 <= cell.size(); i += 8) {
        std::uint64_t word;
        // memcpy reads the word at any alignment. Byte order does not matter, since only the
        // presence of a byte counts.
        std::memcpy(&word, cell.data() + i, 8);
        if (word & kHighs) needs.convert = true;
        if (hasByte(word, ',') | hasByte(word, '"') | hasByte(word, '\r') | hasByte(word, '\n'))
            needs.quote = true;
    }
    // The last zero to seven bytes: a cell of 19 bytes has two words above and bytes 16 to 18
    // here.
    for (; i < cell.size(); ++i) {
        char c = cell[i];
        if (static_cast<unsigned char>(c) >= 0x80) needs.convert = true;
        if (c == ',' || c == '"' || c == '\r' || c == '\n') needs.quote = true;
    }
    return needs;
}

void appendCsvCell(std::string& out, std::string_view cell) {
    CellNeeds needs = csvNeeds(cell);
    auto edge = [](char c) { return c == ' ' || c == '\t'; };
    // The empty test must come first, as front() and back() need a character. Blanks and tabs at
    // an edge are quoted because some CSV readers trim unquoted cells.
    if (!cell.empty() && (edge(cell.front()) || edge(cell.back()))) needs.quote = true;
    if (!needs.quote) {
        // Pure ASCII is already UTF-8 and needs no conversion.
        if (needs.convert)
            cp850::appendUtf8(out, cell);
        else
            out += cell;
        return;
    }
    out += '"';
    std::size_t start = 0;
    // Each piece ends with the quote just found, and the added one doubles it: a"b is written as
    // "a""b".
    for (std::size_t q = cell.find('"'); q != std::string_view::npos; q = cell.find('"', start)) {
        cp850::appendUtf8(out, cell.substr(start, q + 1 - start));
        out += '"';
        start = q + 1;
    }
    cp850::appendUtf8(out, cell.substr(start));
    out += '"';
}

void appendHtmlText(std::string& out, std::string_view text) {
    std::size_t start = 0;
    // Converts the pending run from start up to end, so that text without special characters goes
    // out in one piece.
    auto flush = [&](std::size_t end) { cp850::appendUtf8(out, text.substr(start, end - start)); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        std::string_view entity;
        switch (c) {
            case '&':
                entity = "&amp;";
                break;
            case '<':
                entity = "&lt;";
                break;
            case '>':
                entity = "&gt;";
                break;
            case '"':
                entity = "&quot;";
                break;
            case '\'':
                entity = "&#39;";
                break;
            default:
                // Control characters have no place in a page; a tab is kept.
                if ((c < 0x20 && c != '\t') || c == 0x7F) entity = "\xEF\xBF\xBD";
        }
        if (entity.empty()) continue;
        flush(i);
        // Entities bypass the conversion because they are UTF-8 already; the three bytes of the
        // replacement character would be misread as code page 850. For "A&B", flush(1) has written
        // the A, and start becomes 2 for the B.
        out += entity;
        start = i + 1;
    }
    flush(text.size());
}

// A list cell: one entry per line; the line break that only marks how the cell reads back
// as CSV is left out.
void appendHtmlCell(std::string& out, std::string_view cell) {
    // A single entry "Wien; Graz" arrives with a line break at its end and must not get a break
    // tag after it; two entries get one tag between them.
    if (cell.ends_with('\n')) cell.remove_suffix(1);
    std::size_t start = 0;
    for (std::size_t at = cell.find('\n'); at != std::string_view::npos;
         at = cell.find('\n', start)) {
        appendHtmlText(out, cell.substr(start, at - start));
        out += "<br>";
        start = at + 1;
    }
    appendHtmlText(out, cell.substr(start));
}

// The rules depend on what is written elsewhere: td.n on the class filmsHtml gives number cells,
// the arrows on the aria-sort attribute the script sets.
constexpr std::string_view kHtmlStyle = R"(<style>
body{font-family:sans-serif;margin:1em;color:#000;background:#fff}
h1{font-size:1.4em;margin:0 0 .3em}
p{margin:0 0 .8em}
table{border-collapse:collapse;font-size:.9em}
th,td{border:1px solid #999;padding:.2em .4em;vertical-align:top;text-align:left}
th{background:#e8e8e8;cursor:pointer;white-space:nowrap}
td.n{text-align:right}
th[aria-sort=ascending]::after{content:" \25B2"}
th[aria-sort=descending]::after{content:" \25BC"}
@media print{body{margin:0}th{cursor:auto}thead{display:table-header-group}tr{break-inside:avoid}}
</style>
)";

// Sorts by the clicked column, again in the other direction; numbers by value, texts as
// German readers expect. The sort is stable, so a second column orders ties of the first.
constexpr std::string_view kHtmlScript = R"(<script>
(function () {
  var table = document.querySelector("table"), body = table.tBodies[0];
  var collator = new Intl.Collator("de", {numeric: true});
  function sortBy(th) {
    var column = th.cellIndex, number = th.dataset.type === "n";
    var ascending = th.getAttribute("aria-sort") !== "ascending";
    Array.prototype.forEach.call(th.parentNode.cells, function (h) { h.removeAttribute("aria-sort"); });
    th.setAttribute("aria-sort", ascending ? "ascending" : "descending");
    var rows = Array.prototype.slice.call(body.rows);
    rows.sort(function (a, b) {
      var x = a.cells[column].textContent, y = b.cells[column].textContent, d;
      if (number) d = (x === "" ? -Infinity : Number(x)) - (y === "" ? -Infinity : Number(y));
      else d = collator.compare(x, y);
      if (d !== d) d = 0;
      return ascending ? d : -d;
    });
    rows.forEach(function (r) { body.appendChild(r); });
  }
  Array.prototype.forEach.call(table.tHead.rows[0].cells, function (th) {
    th.tabIndex = 0;
    th.addEventListener("click", function () { sortBy(th); });
    th.addEventListener("keydown", function (e) { if (e.key === "Enter") sortBy(th); });
  });
})();
</script>
)";

}  // namespace

std::string filmsCsv(std::span<const FilmRecord* const> films,
                     std::span<const ExchangeField> columns) {
    std::string out = "\xEF\xBB\xBF";
    // Room for a film of the usual size, so that the text is seldom copied as it grows.
    out.reserve(films.size() * 384 + 256);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) out += ',';
        appendCsvCell(out, exchangeFieldName(columns[c]));
    }
    out += "\r\n";
    // exchangeCellView may refill this on each call, so a view must be used up before the next one
    // is asked for.
    std::string scratch;
    for (std::size_t row = 0; row < films.size(); ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0) out += ',';
            // The running number counts from 1, hence row + 1.
            appendCsvCell(out, exchangeCellView(*films[row], columns[c], row + 1, scratch));
        }
        out += "\r\n";
    }
    return out;
}

std::string filmsHtml(std::span<const FilmRecord* const> films,
                      std::span<const ExchangeField> columns, std::string_view title) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n";
    out.reserve(films.size() * 400 + 4096);
    out += "<meta name=\"generator\" content=\"Spulora\">\n<title>";
    appendHtmlText(out, title);
    out += "</title>\n";
    out += kHtmlStyle;
    out += "</head>\n<body>\n<h1>";
    appendHtmlText(out, title);
    out += "</h1>\n<p>";
    out += formatNumber(static_cast<long>(films.size()));
    out += films.size() == 1 ? " Film" : " Filme";
    out += "</p>\n<table>\n<thead><tr>";
    for (ExchangeField field : columns) {
        // The script reads data-type as dataset.type and compares such columns by value, so the
        // mark here and the test there must change together.
        out += cellKind(field) == CellKind::number ? "<th data-type=\"n\">" : "<th>";
        appendHtmlText(out, exchangeFieldName(field));
        out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    std::string scratch;
    for (std::size_t row = 0; row < films.size(); ++row) {
        out += "<tr>";
        for (ExchangeField field : columns) {
            out += cellKind(field) == CellKind::number ? "<td class=\"n\">" : "<td>";
            appendHtmlCell(out, exchangeCellView(*films[row], field, row + 1, scratch));
            out += "</td>";
        }
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    // Must follow the table, because the script runs as soon as it is parsed and looks the table
    // up at once. Empty number cells sort as -Infinity; the difference of two of them is NaN,
    // which the script turns into 0.
    out += kHtmlScript;
    out += "</body>\n</html>\n";
    return out;
}

// The title goes into the HTML page only; CSV has no place for it.
std::string exportBytes(ExportFormat format, std::span<const FilmRecord* const> films,
                        std::span<const ExchangeField> columns, std::string_view title) {
    return format == ExportFormat::csv ? filmsCsv(films, columns)
                                       : filmsHtml(films, columns, title);
}

ExportSource collectionExport(const FilmCollection& films) {
    ExportSource out;
    out.films.reserve(films.size());
    // These are addresses of the collection's own records, so the collection must outlive the
    // source and keep its records where they are.
    for (std::size_t i = 0; i < films.size(); ++i) out.films.push_back(&films.at(i));
    out.columns.assign(filmFields().begin(), filmFields().end());
    return out;
}

std::string collectionTitle(const std::string& nativeFileName) {
    if (nativeFileName.empty()) return "unbenannt";
    // stem() removes only the last extension: Krimis.alt.dat becomes Krimis.alt.
    return displayFileName(std::filesystem::path(nativeFileName).stem().string());
}

// Whatever is not csv counts as HTML, here and in exportBytes, so a further format has to be added
// in both.
std::string_view exportExtension(ExportFormat format) {
    return format == ExportFormat::csv ? ".csv" : ".html";
}

bool writeExportFile(const std::string& fileName, std::string_view bytes) {
    return replaceFile(fileName, [&](int fd) { return writeAll(fd, bytes); });
}

}  // namespace spulora
