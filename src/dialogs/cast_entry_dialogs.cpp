#include "dialogs/cast_entry_dialogs.hpp"

#include <string>
#include <utility>
#include <vector>

#include "db/stored_text.hpp"
#include "db/text_helpers.hpp"
#include "dialogs/film_form.hpp"
#include "dialogs/stored_text_input.hpp"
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
    enum class Cast { actor, crew };

    CastEntryDialog(Cast cast, int templateId, window::Window* owner)
        : window::Dialog(resources::dialogTemplate(templateId), owner), cast_(cast) {}

    String255 first;
    String255 second;
    bool lead = false;
    std::vector<std::string> lines;

protected:
    void onInit() override {
        // Names read from a file may be longer than the field's usual limit.
        for (auto [id, text] :
             {std::pair{ids::kCastFirstField, &first}, std::pair{ids::kCastSecondField, &second}}) {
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
        String255 newFirst = first, newSecond = second;
        if (hasControl(ids::kCastFirstField)) newFirst = trimBlanks(getText(ids::kCastFirstField));
        if (hasControl(ids::kCastSecondField))
            newSecond = trimBlanks(getText(ids::kCastSecondField));
        bool newLead = hasControl(ids::kCastLead) ? isChecked(ids::kCastLead) : lead;
        if (!acceptable(newFirst, newSecond, newLead)) return;
        first = std::move(newFirst);
        second = std::move(newSecond);
        lead = newLead;
        dismiss(ids::kOk);
    }

private:
    // An entry with a name must come back unchanged from the film's file and the clipboard;
    // one without name is not stored (it deletes the entry being edited).
    bool acceptable(const String255& a, const String255& b, bool isLead) {
        if (cast_ == Cast::actor) {
            if (a.empty()) return true;
            TextCheck check = checkActorEntry(a, b, isLead);
            int field =
                check.kind == StoredText::actorName ? ids::kCastFirstField : ids::kCastSecondField;
            return acceptStoredText(*this, field, check);
        }
        if (b.empty()) return true;
        TextCheck check = checkCrewEntry(a, b);
        int field =
            check.kind == StoredText::crewProfession ? ids::kCastFirstField : ids::kCastSecondField;
        return acceptStoredText(*this, field, check);
    }

    Cast cast_;
};

bool validIndex(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

int actorEntryDialog(ActorValues& values, const FilmRecord& film, window::Window* owner,
                     int templateId) {
    CastEntryDialog dialog(CastEntryDialog::Cast::actor, templateId, owner);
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
    CastEntryDialog dialog(CastEntryDialog::Cast::crew, templateId, owner);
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
