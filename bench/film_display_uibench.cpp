// "~Anzeigen" of a film with a cover as the user waits for it: the display dialog opened on
// the offscreen platform with a 3000 x 2000 JPEG as its first picture (the scripted user ends
// the dialog as soon as it shows). Beside it: the same dialog without a picture, and the
// cover decoded whole and then scaled, as a display that did not decode at its own size would.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <filesystem>
#include <string>

#include "dialogs/film_display_dialog.hpp"
#include "dialogs/film_references.hpp"
#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

// A photo-like cover: every pixel from a fixed-seed generator over a smooth gradient, so the
// JPEG is as hard to decode as a real photograph, and the same on every run. Its folder goes
// when the program ends.
class CoverFile {
public:
    CoverFile()
        : folder_(std::filesystem::temp_directory_path() /
                  ("spulora-cover-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_);
        QImage image(3000, 2000, QImage::Format_RGB32);
        std::uint32_t state = 4711;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                state = state * 1664525u + 1013904223u;
                int noise = static_cast<int>(state >> 27);  // 0 .. 31
                line[x] = qRgb((x / 12 + noise) & 255, (y / 8 + noise) & 255, (x + y) / 20 & 255);
            }
        }
        path_ = (folder_ / "cover.jpg").string();
        image.save(QString::fromStdString(path_), "JPEG", 90);
    }
    ~CoverFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
};

const std::string& coverFile() {
    static const CoverFile cover;
    return cover.path();
}

FilmRecord filmWithCover(bool withCover) {
    FilmRecord film;
    film.setText(TextField::Title, "Rio Bravo");
    film.addCategory("Western");
    if (withCover) film.addPicture(coverFile());
    return film;
}

void showFilm(benchmark::State& state, bool withCover) {
    FilmRecord film = filmWithCover(withCover);
    window::ScriptedUser user;
    user.onEvery(ids::kFilmDisplayDialog, [](window::DialogProbe& d) { d.press(ids::kOk); });
    for (auto _ : state) showFilmDialog(film, nullptr);
    state.counters["bytes"] =
        withCover ? static_cast<double>(std::filesystem::file_size(coverFile())) : 0.0;
}

void BM_ShowFilm_WithCover3000x2000(benchmark::State& state) {
    showFilm(state, true);
}
void BM_ShowFilm_WithoutPicture(benchmark::State& state) {
    showFilm(state, false);
}

// The cover decoded whole, then scaled to the picture's room (300 x 400): what the display
// would cost without decoding at its own size.
void BM_DecodeCoverWholeThenScale(benchmark::State& state) {
    QString file = QString::fromStdString(coverFile());
    for (auto _ : state) {
        QImage image = QImageReader(file).read();
        benchmark::DoNotOptimize(image.scaled(300, 400, Qt::KeepAspectRatio).width());
    }
}

BENCHMARK(BM_ShowFilm_WithCover3000x2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowFilm_WithoutPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeCoverWholeThenScale)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spulora
