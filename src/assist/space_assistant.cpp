/*
 * Shows a dialog that finds cassettes with enough free tape for a film of the typed length and
 * enters the film on the selected one. The space per cassette is worked out once, when the dialog
 * is built; a change of running time or recording mode makes refill build the list lines and
 * choices_ anew from it. The two must stay in step, because enterFilm uses the selected line
 * number to look up cassette and position. The caller learns only whether a film was entered.
 */
#include "assist/space_assistant.hpp"

#include <string>
#include <vector>

#include "db/cassette_space.hpp"
#include "db/cp850_literal.hpp"
#include "db/text_helpers.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"

namespace spulora {

using namespace spulora::literals;

namespace {

// One line of the list: where the new film would go.
struct Choice {
    std::int16_t cassette = 0;
    std::int16_t position = 0;
};

class SpaceAssistantDialog : public window::Dialog {
public:
    SpaceAssistantDialog(FilmDocument& document, const DefaultsLists& defaults, int tapeLength,
                         window::Window* owner)
        : Dialog(resources::dialogTemplate(ids::kSpaceAssistantDialog), owner),
          document_(document),
          defaults_(defaults),
          tapeLength_(tapeLength),
          spaces_(cassetteSpaces(document)) {}

    bool entered() const { return entered_; }

protected:
    void onInit() override {
        check(ids::kSpaceShortPlay);
        setFocus(ids::kSpaceRunningTime);
        refill();
    }

    void onControl(int id, window::Notification what) override {
        if ((id == ids::kSpaceRunningTime && what == window::Notification::textChanged) ||
            ((id == ids::kSpaceShortPlay || id == ids::kSpaceLongPlay) &&
             what == window::Notification::clicked)) {
            refill();
        }
    }

    void onCommand(int id) override {
        if (id == ids::kEnterButton) {
            // Returns without dismiss, so the dialog stays open when no film was entered;
            // enterFilm closes it on success.
            enterFilm();
            return;
        }
        dismiss(id);
    }

    void onDoubleClick(int controlId) override {
        if (controlId == ids::kSpaceCassettes) enterFilm();
    }

private:
    bool longPlay() const { return isChecked(ids::kSpaceLongPlay); }

    // The typed running time; 0 when it is no whole number from 1 to 1000.
    int runningTime() const {
        const ParsedNumber typed = parseNumber(getText(ids::kSpaceRunningTime));
        // Zero can mark invalid input because an accepted running time begins at 1.
        return typed.ok && typed.value >= 1 && typed.value <= kMaxRunningTime ? typed.value : 0;
    }

    void refill() {
        // Emptied for invalid input too, so that enterFilm finds no choice left over from an
        // earlier running time.
        choices_.clear();
        std::vector<std::string> lines;
        const int minutes = runningTime();
        const std::string tape = "Bandlänge "_cp + formatNumber(tapeLength_) + " min";
        if (minutes == 0) {
            setText(ids::kSpaceHeading,
                    "Bitte die Laufzeit in Minuten eingeben (1 bis 1000; " + tape + ").");
        } else {
            const bool lp = longPlay();
            for (const CassetteFit& fit : cassettesWithRoom(spaces_, minutes, lp, tapeLength_)) {
                std::string line = "Kassette " + formatNumber(fit.space.cassette) + ": " +
                                   formatNumber(fit.space.freeMinutes(tapeLength_)) +
                                   " min frei, danach " + formatNumber(fit.leftOver) +
                                   " min übrig"_cp;
                if (fit.space.unknownFilms > 0) {
                    line += ", " + unknownFilmsText(fit.space.unknownFilms);
                }
                lines.push_back(std::move(line));
                choices_.push_back({fit.space.cassette, nextFreePosition(document_, fit.space)});
            }
            const std::int16_t fresh = firstUnusedCassette(spaces_);
            // A default CassetteSpace serves as the empty tape. A remainder of 0 still counts as a
            // fit; a negative one means the film is too long even for a new cassette. A fresh
            // number of 0 offers no new cassette either.
            const int leftOnEmpty = CassetteSpace{}.leftOverAfter(minutes, lp, tapeLength_);
            if (fresh != 0 && leftOnEmpty >= 0) {
                lines.push_back("Kassette " + formatNumber(fresh) +
                                " (neu): " + formatNumber(tapeLength_) + " min frei, danach " +
                                formatNumber(leftOnEmpty) + " min übrig"_cp);
                // Nothing is on a new cassette yet, so the film takes position 1.
                choices_.push_back({fresh, 1});
            }
            const std::string wanted =
                formatNumber(minutes) + " min in " + (lp ? "lp" : "sp") + " (" + tape + ")";
            setText(ids::kSpaceHeading, lines.empty()
                                            ? "Keine Kassette hat Platz für "_cp + wanted + "."
                                            : "Kassetten mit Platz für "_cp + wanted + ":");
        }
        window::ListBox list = this->list(ids::kSpaceCassettes);
        list.setLines(lines);
        // The preselected line lets the enter button work without a click in the list.
        if (!lines.empty()) list.select(0);
        enable(ids::kEnterButton, !lines.empty());
    }

    void enterFilm() {
        const int index = list(ids::kSpaceCassettes).selected();
        // A double click does not pass through the enter button and its disabled state, so a
        // missing selection has to be caught here.
        if (index < 0 || static_cast<std::size_t>(index) >= choices_.size()) return;
        const Choice& choice = choices_[static_cast<std::size_t>(index)];
        FilmRecord film;
        film.cassetteNumber = choice.cassette;
        film.position = choice.position;
        // Read again from the field, which matches the list because each edit refills it. Choices
        // exist only for 1 to 1000 minutes, so the value is not 0 and fits 16 bits.
        film.runningTime = static_cast<std::int16_t>(runningTime());
        film.setTextOrAbsent(TextField::RecordingMode, longPlay() ? "lp" : "sp");
        // If this returns false, the dialog stays open with its list as it was, and another line
        // can be tried.
        if (document_.enterFilm(defaults_, this, film)) {
            entered_ = true;
            dismiss(ids::kEnd);
        }
    }

    FilmDocument& document_;
    const DefaultsLists& defaults_;
    int tapeLength_;
    std::vector<CassetteSpace> spaces_;
    std::vector<Choice> choices_;  // one per line of the list
    bool entered_ = false;
};

}  // namespace

bool runSpaceAssistant(FilmDocument& document, const DefaultsLists& defaults, int tapeLength,
                       window::Window* owner) {
    SpaceAssistantDialog dialog(document, defaults, tapeLength, owner);
    dialog.run();
    // The result of run() is not needed, since entered_ becomes true only after the document took
    // the film.
    return dialog.entered();
}

}  // namespace spulora
