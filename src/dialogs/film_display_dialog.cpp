#include "dialogs/film_display_dialog.hpp"

#include "dialogs/film_form.hpp"
#include "dialogs/film_references.hpp"
#include "dialogs/message_dialog.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"
#include "window/file_dialog.hpp"

namespace spulora {
namespace {

class FilmDisplayDialog : public window::Dialog {
public:
    FilmDisplayDialog(const FilmRecord& film, window::Window* owner)
        : window::Dialog(resources::dialogTemplate(ids::kFilmDisplayDialog), owner), film_(film) {}

protected:
    void onInit() override {
        fillFilmControls(*this, film_);
        showFirstPicture();
        enable(ids::kOpenFileButton, false);
    }

    void onControl(int id, window::Notification what) override {
        if (what != window::Notification::selectionChanged) return;
        if (id == ids::kFilmPictures) {
            showPicture(list(id).selected());
        } else if (id == ids::kFilmFiles) {
            enable(ids::kOpenFileButton, isRegularFile(selectedFilePath()));
        }
    }

    void onCommand(int id) override {
        if (id == ids::kOpenFileButton) {
            openSelectedFile();
            return;
        }
        dismiss(id);
    }

private:
    // The cover: the first picture reference that reads as an image, selected in its list.
    void showFirstPicture() {
        for (std::size_t i = 0; i < film_.listSize(ListField::Pictures); ++i) {
            if (showPicture(static_cast<int>(i))) {
                list(ids::kFilmPictures).select(static_cast<int>(i));
                return;
            }
        }
    }

    // A reference that names no readable image leaves the picture empty; its line says what
    // it names, and that is all.
    bool showPicture(int line) {
        if (line < 0 || static_cast<std::size_t>(line) >= film_.listSize(ListField::Pictures))
            return showImageFile(ids::kFilmCover, "");
        auto i = static_cast<std::size_t>(line);
        return showImageFile(ids::kFilmCover,
                             referencePath(film_.listEntry(ListField::Pictures, i)));
    }

    std::string selectedFilePath() {
        int line = list(ids::kFilmFiles).selected();
        if (line < 0 || static_cast<std::size_t>(line) >= film_.listSize(ListField::Files))
            return {};
        return referencePath(film_.listEntry(ListField::Files, static_cast<std::size_t>(line)));
    }

    // Only on the user's request, and only an existing regular file, which the desktop opens
    // with its program for the file's type; nothing is ever run as a command.
    void openSelectedFile() {
        std::string path = selectedFilePath();
        bool regular = isRegularFile(path);
        enable(ids::kOpenFileButton, regular);
        if (!regular || !window::openWithDesktop(path))
            MessageDialog(ids::kFileNotOpenedDialog, this).run();
    }

    const FilmRecord& film_;
};

}  // namespace

void showFilmDialog(const FilmRecord& film, window::Window* owner) {
    FilmDisplayDialog(film, owner).run();
}

}  // namespace spulora
