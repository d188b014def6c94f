// A small program for the end-to-end clipboard test: films through the real system clipboard,
// with the conversion between code page 850 and Unicode that the program uses.
//
//   spulora_clipboard_probe copy    puts a film with umlauts on the clipboard, prints "copied"
//                                   and keeps serving it until another program takes the
//                                   clipboard (at most 30 s)
//   spulora_clipboard_probe paste   prints what pasting films would get: "empty",
//                                   "notConvertible", or "films N" and each film's clipboard
//                                   form as UTF-8 with LF line ends, each followed by "--"

#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include "db/clipboard_form.hpp"
#include "db/codepage850.hpp"
#include "dialogs/film_clipboard.hpp"
#include "window/clipboard.hpp"

namespace {

spulora::FilmRecord sampleFilm() {
    using spulora::TextField;
    spulora::FilmRecord film;
    film.cassetteNumber = 7;
    film.setText(TextField::Title, "Das Boot");
    film.setText(TextField::Producer, "G\x81nter Rohrbach");  // Günter
    film.addActor("J\x81rgen Prochnow", "Kapit\x84n", true);  // Jürgen, Kapitän
    film.addCrewMember("Kamera", "Jost Vacano");
    film.setText(TextField::Country, "Deutschland");
    film.year = 1981;
    return film;
}

int copy(QApplication& app) {
    spulora::copyFilmToClipboard(sampleFilm());
    QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, &app,
                     [] { QApplication::exit(0); });
    QTimer::singleShot(30000, &app, [] { QApplication::exit(1); });
    std::printf("copied\n");
    std::fflush(stdout);
    return app.exec();
}

int paste() {
    spulora::window::ClipboardText clip = spulora::window::clipboardText();
    if (clip.status == spulora::window::ClipboardText::Status::empty) {
        std::printf("empty\n");
        return 0;
    }
    if (clip.status == spulora::window::ClipboardText::Status::notConvertible) {
        std::printf("notConvertible\n");
        return 0;
    }
    std::vector<spulora::FilmRecord> films = spulora::readClipboardFilms(clip.text);
    std::printf("films %zu\n", films.size());
    for (const auto& film : films) {
        std::string text = spulora::cp850::toUtf8(spulora::filmClipboardText(film));
        std::string lines;
        for (char c : text)
            if (c != '\r') lines += c;
        std::printf("%s\n--\n", lines.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "copy") == 0) return copy(app);
    if (argc == 2 && std::strcmp(argv[1], "paste") == 0) return paste();
    std::fprintf(stderr, "usage: spulora_clipboard_probe copy|paste\n");
    return 2;
}
