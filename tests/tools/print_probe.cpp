// A small program for the end-to-end print test: lists the print queues as the program sees
// them and prints a film data sheet on the default queue.
//
//   spulora_print_probe list           one line per queue: index, queue name, label; then
//                                      "default <index> <queue name>"
//   spulora_print_probe sheet [FILE]   prints a data sheet on the default queue (on the PDF
//                                      queue into FILE); exit status 0 when the print system
//                                      took the job
//   spulora_print_probe table [FILE]   the same with a table of 200 rows (running number,
//                                      cassette number 1001 ..., title "Film 1" ...), all pages

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "db/film_record.hpp"
#include "print/film_sheet.hpp"
#include "print/print_settings.hpp"
#include "print/printer_device.hpp"
#include "print/qt_print_spooler.hpp"
#include "table/table_layout.hpp"

namespace {

spulora::FilmRecord sampleFilm() {
    spulora::FilmRecord film;
    film.setText(spulora::TextField::Title, "Metropolis");
    film.cassetteNumber = 12;
    film.position = 3;
    film.setText(spulora::TextField::Director, "Fritz Lang");
    film.addActor("Brigitte Helm", "Maria", true);
    film.addActor("Gustav Fr\x94hlich", "Freder", false);
    film.year = 1927;
    return film;
}

int list(spulora::PrinterDevice& device) {
    for (int i = 1; i <= device.queueCount(); ++i) {
        std::printf("%d\t%s\t%s\n", i, device.queue(i).queueName.c_str(),
                    device.queueLabel(i).c_str());
    }
    const int chosen = device.selectDefaultQueue();
    std::printf("default %d %s\n", chosen, device.queueName().c_str());
    return 0;
}

int sheet(spulora::PrinterDevice& device, const spulora::QtPrintSpooler& spooler) {
    if (device.selectDefaultQueue() == 0 || !device.prepare() || !device.beginJob()) {
        std::fprintf(stderr, "Fehler: Der Drucker konnte nicht initialisiert werden. %s\n",
                     spooler.lastError().c_str());
        return 1;
    }
    const spulora::PrintSettings settings;
    device.setFont(settings.longListFont(), 140);
    device.setLeftMargin(200);
    device.setRightMargin(200);
    device.setTopMargin(200);
    device.setBottomMargin(200);
    device.startDocument();
    spulora::printFilmSheet(device, sampleFilm(), settings);
    device.endDocument();
    if (!device.close()) {
        std::fprintf(stderr, "print job refused: %s\n", spooler.lastError().c_str());
        return 1;
    }
    std::printf("printed on %s\n", device.queueName().c_str());
    return 0;
}

int table(spulora::PrinterDevice& device, const spulora::QtPrintSpooler& spooler) {
    using namespace spulora;
    if (device.selectDefaultQueue() == 0 || !device.prepare()) {
        std::fprintf(stderr, "Fehler: Der Drucker konnte nicht initialisiert werden. %s\n",
                     spooler.lastError().c_str());
        return 1;
    }
    setTablePrintMargins(device);
    std::deque<FilmRecord> films;
    std::vector<FilmRecord*> rows;
    for (int i = 1; i <= 200; ++i) {
        FilmRecord& film = films.emplace_back();
        film.setText(TextField::Title, "Film " + std::to_string(i));
        film.cassetteNumber = static_cast<std::int16_t>(1000 + i);
        rows.push_back(&film);
    }
    const TableSettings settings;
    const TablePrintSource source{rows, settings, {40, 50, 0, 200}, 11};
    const int pages = tablePagesOffered(200, tableRowsPerPage(device.pageSize().height, 11));
    if (printTableJob(device, source, PrintSettings{}.longListFont(), {1, pages, 1}) !=
        TablePrintResult::printed) {
        std::fprintf(stderr, "print job refused: %s\n", spooler.lastError().c_str());
        return 1;
    }
    std::printf("printed on %s\n", device.queueName().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto spooler = std::make_shared<spulora::QtPrintSpooler>();
    const std::string file = argc > 2 ? argv[2] : "";
    spooler->setPdfFileNameProvider([file]() -> std::optional<std::string> {
        if (file.empty()) return std::nullopt;
        return file;
    });
    spulora::PrinterDevice device(spooler);
    if (argc >= 2 && std::strcmp(argv[1], "list") == 0) return list(device);
    if (argc >= 2 && std::strcmp(argv[1], "sheet") == 0) return sheet(device, *spooler);
    if (argc >= 2 && std::strcmp(argv[1], "table") == 0) return table(device, *spooler);
    std::fprintf(stderr, "usage: %s list | sheet [FILE] | table [FILE]\n", argv[0]);
    return 2;
}
