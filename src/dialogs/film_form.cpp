/*
 * Moves a film between its record and the controls of a form, driven by two tables that pair each
 * control with a record field and a limit. Setting up widens the limits and offers suggestions
 * before it fills the controls. On the way back the two checks have to pass before the reading
 * functions store anything, since those take what they find. Lists go one way only, from the
 * record to the list box, so code that edits a list must refill its box.
 */
#include "dialogs/film_form.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "db/stored_text.hpp"
#include "db/text_helpers.hpp"
#include "dialogs/stored_text_input.hpp"
#include "resources/ids.hpp"

namespace spulora {
namespace {

// One row per text field. Limits, suggestions, filling, checking and storing all loop over these
// rows, so a field added to the table takes part in each of them.
struct TextControl {
    int id;
    TextField field;
    int limit;  // 0: a drop-down list, which takes any text and has no limit
    DefaultsList DefaultsLists::*suggestions = nullptr;  // the values a combo box offers
};
// The order counts: filmTextFieldsAcceptable stops at the first row it refuses, so this decides
// which of several faults is reported.
constexpr TextControl kTextControls[] = {
    {ids::kFilmTitle, TextField::Title, kFilmTitleLimit},
    {ids::kFilmProducer, TextField::Producer, kFilmTextLimit},
    {ids::kFilmDirector, TextField::Director, kFilmTextLimit},
    {ids::kFilmSoundType, TextField::SoundType, kFilmTextLimit, &DefaultsLists::soundTypes},
    {ids::kFilmPictureFormat, TextField::PictureFormat, kFilmTextLimit,
     &DefaultsLists::pictureFormats},
    {ids::kFilmCountry, TextField::Country, kFilmTextLimit, &DefaultsLists::countries},
    {ids::kFilmRecordingMode, TextField::RecordingMode, 0},
};

// The pointer to member lets one loop read and write different fields of the record. A maximum
// must not exceed 32767, because the field it guards has 16 bits.
struct NumberControl {
    int id;
    std::int16_t FilmRecord::*field;
    int maximum;  // the largest acceptable value
};
constexpr NumberControl kNumberControls[] = {
    {ids::kFilmCassetteNumber, &FilmRecord::cassetteNumber, INT16_MAX},
    {ids::kFilmPosition, &FilmRecord::position, kMaxFilmPosition},
    {ids::kFilmYear, &FilmRecord::year, kMaxFilmYear},
    {ids::kFilmRunningTime, &FilmRecord::runningTime, kMaxRunningTime},
};

// Appends without clearing, so a second call on the same box would offer every entry twice.
void insertAll(window::Dialog& dialog, int id, const DefaultsList& list) {
    window::ListBox box = dialog.list(id);
    for (const auto& entry : list.entries) box.insert(entry);
}

// Clearing first makes line i stand for entry i again, which callers rely on when they use a
// selected line as an index. The box loses its selection.
void replaceLines(window::Dialog& dialog, int id, const std::vector<std::string>& lines) {
    window::ListBox box = dialog.list(id);
    box.clear();
    for (const auto& line : lines) box.insert(line);
}

}  // namespace

void setTextLimitFitting(window::Dialog& dialog, int id, int limit, std::string_view text) {
    dialog.setTextLimit(id, std::max(limit, static_cast<int>(text.size())));
}

void setUpFilmControls(window::Dialog& dialog, const FilmRecord& film,
                       const DefaultsLists& suggestions) {
    // The film's text and every suggestion fit whole.
    for (const auto& c : kTextControls) {
        // A limit of 0 means the control has none, not that it takes no characters.
        if (c.limit == 0) continue;
        std::size_t longest = film.text(c.field).size();
        if (c.suggestions != nullptr) {
            for (const auto& entry : (suggestions.*c.suggestions).entries)
                longest = std::max(longest, entry.size());
        }
        // The limit only ever grows: with a limit of 40, a film text of 12 bytes and a longest
        // suggestion of 46, the field gets 46.
        dialog.setTextLimit(c.id, std::max(c.limit, static_cast<int>(longest)));
    }
    for (const auto& c : kNumberControls) {
        std::int16_t value = film.*c.field;
        // Measures the same string that fillFilmControls will show, so 0 counts as empty. A value
        // of 12345 has five characters and raises the limit from 4 to 5.
        setTextLimitFitting(dialog, c.id, kFilmNumberLimit, value != 0 ? formatNumber(value) : "");
    }
    // Suggestions first: filling afterwards leaves each entry showing the film's own text.
    for (const auto& c : kTextControls) {
        if (c.suggestions != nullptr) insertAll(dialog, c.id, suggestions.*c.suggestions);
    }
    window::ListBox modes = dialog.list(ids::kFilmRecordingMode);
    modes.insert("sp");
    modes.insert("lp");
    fillFilmControls(dialog, film);
}

void fillFilmControls(window::Dialog& dialog, const FilmRecord& film) {
    for (const auto& c : kNumberControls) {
        std::int16_t value = film.*c.field;
        dialog.setText(c.id, value != 0 ? formatNumber(value) : std::string());
    }
    for (const auto& c : kTextControls) dialog.setText(c.id, film.text(c.field));
    fillActorList(dialog, ids::kFilmActors, film);
    fillCrewList(dialog, ids::kFilmCrew, film);
    for (ListField list : {ListField::Categories, ListField::Files, ListField::Pictures}) {
        int id = plainListControl(list);
        // A form whose template lacks one of these lists is still filled; only that list is
        // skipped.
        if (dialog.hasControl(id)) fillPlainList(dialog, id, film, list);
    }
}

int plainListControl(ListField list) {
    switch (list) {
        case ListField::Categories:
            return ids::kFilmCategories;
        case ListField::Files:
            return ids::kFilmFiles;
        case ListField::Pictures:
            break;
    }
    // Pictures leaves the switch to end here, which gives the function a result on every path.
    return ids::kFilmPictures;
}

std::vector<std::string> plainListLines(const FilmRecord& film, ListField list) {
    std::vector<std::string> lines;
    lines.reserve(film.listSize(list));
    for (std::size_t i = 0; i < film.listSize(list); ++i)
        lines.emplace_back(film.listEntry(list, i));
    return lines;
}

void fillPlainList(window::Dialog& dialog, int listId, const FilmRecord& film, ListField list) {
    replaceLines(dialog, listId, plainListLines(film, list));
}

std::vector<std::string> actorLines(const FilmRecord& film) {
    std::vector<std::string> lines;
    lines.reserve(film.actorCount());
    for (std::size_t i = 0; i < film.actorCount(); ++i) {
        ActorEntry a = film.actor(i);
        // Any nonzero isLead marks a lead, not just 1.
        lines.push_back(formatActorLine(a.name, a.role, a.isLead != 0));
    }
    return lines;
}

std::vector<std::string> crewLines(const FilmRecord& film) {
    std::vector<std::string> lines;
    lines.reserve(film.crewCount());
    for (std::size_t i = 0; i < film.crewCount(); ++i) {
        CrewEntry c = film.crewMember(i);
        lines.push_back(formatCrewLine(c.profession, c.name));
    }
    return lines;
}

void fillActorList(window::Dialog& dialog, int listId, const FilmRecord& film) {
    replaceLines(dialog, listId, actorLines(film));
}

void fillCrewList(window::Dialog& dialog, int listId, const FilmRecord& film) {
    replaceLines(dialog, listId, crewLines(film));
}

void readFilmTextFields(const window::Dialog& dialog, FilmRecord& film) {
    for (const auto& c : kTextControls)
        film.setTextOrAbsent(c.field, trimBlanks(dialog.getText(c.id)));
}

// Takes the parsed value without asking whether parsing succeeded, so filmNumberFieldsValid has to
// be true for the dialog first.
void readFilmNumberFields(const window::Dialog& dialog, FilmRecord& film) {
    for (const auto& c : kNumberControls)
        film.*c.field = parseNumber(trimBlanks(dialog.getText(c.id))).value;
}

bool filmTextFieldsAcceptable(window::Dialog& dialog) {
    for (const auto& c : kTextControls) {
        std::string text(trimBlanks(dialog.getText(c.id)));
        if (!acceptStoredText(dialog, c.id, checkStoredText(storedTextOf(c.field), text)))
            return false;
    }
    return true;
}

bool filmNumberFieldsValid(const window::Dialog& dialog) {
    return std::all_of(std::begin(kNumberControls), std::end(kNumberControls), [&](auto& c) {
        // Digits only, compared by their full value: a field widened for a long number from a
        // file must not take "65537" as the 16-bit 1.
        std::string text(trimBlanks(dialog.getText(c.id)));
        // Only a view, so text must stay alive and unchanged while the digits are examined.
        std::string_view digits = text;
        bool negative = !digits.empty() && digits.front() == '-';
        if (negative) digits.remove_prefix(1);
        // A lone minus sign is refused, whereas an empty field passes: the loop below does not run
        // and the value stays 0.
        if (negative && digits.empty()) return false;
        long value = 0;
        for (char digit : digits) {
            if (digit < '0' || digit > '9') return false;
            // Capping at 32768, one above the largest maximum in the table, keeps long input from
            // overflowing and still too large. For "65537" the value runs 6, 65, 655, 6553 and
            // then 32768 instead of 65537, and further digits leave it there.
            value = std::min(value * 10 + (digit - '0'), long{INT16_MAX} + 1);
        }
        // "-0" is accepted because its value is 0; "-5" is refused although 5 is below every
        // maximum.
        return value <= c.maximum && (!negative || value == 0);
    });
}

}  // namespace spulora
