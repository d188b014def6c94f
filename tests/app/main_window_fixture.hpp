#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.hpp"
#include "support/film_dump.hpp"
#include "support/temp_dir.hpp"
#include "window/scripted_user.hpp"
#include "window/window_probe.hpp"

// A main window set up as the program sets it up, shown on the offscreen screen, with a
// scripted user and a folder of its own, which is the current folder while the test runs (the
// settings file lives there).
namespace spulora::test {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : previousFolder_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir.path());
    }
    ~MainWindowTest() override { std::filesystem::current_path(previousFolder_); }
    void TearDown() override { user.expectAllShown(); }

    void start(std::vector<std::string> arguments = {}) {
        main = std::make_unique<MainWindow>("Spulora");
        main->setupFrame();
        main->setupWindow(arguments);
        main->show();
        frame = std::make_unique<window::FrameProbe>(*main);
    }

    // A copy of a fixture database in the test folder, under `name`.
    std::string copyFixture(const std::string& fixture, const std::string& name) {
        std::string path = dir.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::copy_file(fixture, path);
        return path;
    }
    static std::string fixture(const std::string& name) {
        return std::string(SPULORA_TEST_DATA) + "/db/" + name;
    }
    static std::string sampleCollection() {
        return std::string(SPULORA_SAMPLE_DATA) + "/SAMMLUNG.VDB";
    }

    // A change as the film commands make it: entering a film, and editing one (the edited
    // version goes in as a new film, then the old one is removed).
    FilmRecord* enterFilm(std::string_view title) {
        FilmRecord* entered = nullptr;
        main->runFilmChange([&] {
            FilmRecord film;
            if (!title.empty()) film.setText(TextField::Title, title);
            entered = main->document().insertFilm(film);
            main->document().recordChange(entered, nullptr, nullptr, UndoKind::enter);
            return true;
        });
        return entered;
    }
    FilmRecord* editFilm(FilmRecord* old, std::int16_t newYear) {
        FilmRecord* edited = nullptr;
        main->runFilmChange([&] {
            FilmRecord copy;
            copy.assign(*old);
            copy.year = newYear;
            edited = main->document().insertFilm(copy);
            auto saved = std::make_unique<FilmRecord>();
            saved->assign(*old);
            main->document().recordChange(edited, std::move(saved), old, UndoKind::edit);
            main->document().removeFilm(old);
            return true;
        });
        return edited;
    }

    testsupport::TempDir dir;
    window::ScriptedUser user;
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<window::FrameProbe> frame;

private:
    std::filesystem::path previousFolder_;
};

}  // namespace spulora::test
