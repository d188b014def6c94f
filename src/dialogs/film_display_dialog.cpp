#include "dialogs/film_display_dialog.hpp"

#include "dialogs/film_form.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {
namespace {

class FilmDisplayDialog : public window::Dialog {
public:
    FilmDisplayDialog(const FilmRecord& film, window::Window* owner)
        : window::Dialog(resources::dialogTemplate(ids::kFilmDisplayDialog), owner), film_(film) {}

protected:
    void onInit() override { fillFilmControls(*this, film_); }

private:
    const FilmRecord& film_;
};

}  // namespace

void showFilmDialog(const FilmRecord& film, window::Window* owner) {
    FilmDisplayDialog(film, owner).run();
}

}  // namespace spulora
