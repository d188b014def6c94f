#include "dialogs/cast_entry_dialogs.hpp"

#include <string>
#include <utility>
#include <vector>

#include "db/text_helpers.hpp"
#include "dialogs/film_form.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"
#include "window/dialog.hpp"
#include "window/dialog_template.hpp"

namespace spulora {
namespace {

// Both entry dialogs: two entry fields (102, 103), for dialog 7 the lead check box, and the
// film's lines in list 105. The criterion forms (27, 26) lack the role or profession field:
// a field the template does not have keeps its value.
class CastEntryDialog : public window::Dialog {
public:
    CastEntryDialog(int templateId, window::Window* owner)
        : window::Dialog(resources::dialogTemplate(templateId), owner) {}

    String255 first;
    String255 second;
    bool lead = false;
    std::vector<std::string> lines;

protected:
    void onInit() override {
        // Names read from a file may be longer than the field's usual limit.
        for (auto [id, text] : {std::pair{ids::kCastFirstField, &first},
                                std::pair{ids::kCastSecondField, &second}}) {
            if (!hasControl(id)) continue;
            setTextLimitFitting(*this, id, window::kDefaultTextLimit, *text);
            setText(id, *text);
        }
        if (hasControl(ids::kCastLead)) check(ids::kCastLead, lead);
        window::ListBox box = list(ids::kCastList);
        for (const auto& line : lines) box.insert(line);
        setFocus(hasControl(ids::kCastFirstField) ? ids::kCastFirstField : ids::kCastSecondField);
    }

    void onCommand(int id) override {
        if (id != ids::kOk) {
            dismiss(ids::kCancel);
            return;
        }
        if (hasControl(ids::kCastFirstField)) first = trimBlanks(getText(ids::kCastFirstField));
        if (hasControl(ids::kCastSecondField)) second = trimBlanks(getText(ids::kCastSecondField));
        if (hasControl(ids::kCastLead)) lead = isChecked(ids::kCastLead);
        dismiss(ids::kOk);
    }
};

bool validIndex(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

int actorEntryDialog(ActorValues& values, const FilmRecord& film, window::Window* owner,
                     int templateId) {
    CastEntryDialog dialog(templateId, owner);
    dialog.first = values.name;
    dialog.second = values.role;
    dialog.lead = values.isLead;
    dialog.lines = actorLines(film);
    if (dialog.run() != ids::kOk) return ids::kCancel;
    values = {dialog.first, dialog.second, dialog.lead};
    return ids::kOk;
}

int crewEntryDialog(CrewValues& values, const FilmRecord& film, window::Window* owner,
                    int templateId) {
    CastEntryDialog dialog(templateId, owner);
    dialog.first = values.profession;
    dialog.second = values.name;
    dialog.lines = crewLines(film);
    if (dialog.run() != ids::kOk) return ids::kCancel;
    values = {dialog.first, dialog.second};
    return ids::kOk;
}

// The entry is taken by its place in the list, not by parsing its line back: a name that
// holds "(" or "*" would not parse to itself, and its entry could then be neither edited
// nor deleted.
bool editActor(FilmRecord& film, int index, window::Window* owner, int templateId) {
    if (!validIndex(index, film.actorCount())) return false;
    auto i = static_cast<std::size_t>(index);
    ActorEntry old = film.actor(i);
    ActorValues values{String255(old.name), String255(old.role), old.isLead != 0};
    if (values.name.empty()) return false;
    if (actorEntryDialog(values, film, owner, templateId) != ids::kOk) return false;
    film.removeActor(i);
    if (!values.name.empty()) film.addActor(values.name, values.role, values.isLead);
    return true;
}

bool editCrewMember(FilmRecord& film, int index, window::Window* owner, int templateId) {
    if (!validIndex(index, film.crewCount())) return false;
    auto i = static_cast<std::size_t>(index);
    CrewEntry old = film.crewMember(i);
    CrewValues values{String255(old.profession), String255(old.name)};
    if (values.name.empty()) return false;
    if (crewEntryDialog(values, film, owner, templateId) != ids::kOk) return false;
    film.removeCrewMember(i);
    if (!values.name.empty()) film.addCrewMember(values.profession, values.name);
    return true;
}

}  // namespace spulora
