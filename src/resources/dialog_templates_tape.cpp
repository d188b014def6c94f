#include "db/cp850_literal.hpp"
#include "resources/dialog_templates.hpp"
#include "resources/ids.hpp"

// The free tape of the cassettes: the assistant that finds a cassette for a new recording and
// the tape length in the preferences.
namespace spulora::resources {

using namespace spulora::literals;
using namespace window;

const std::vector<DialogTemplate>& tapeDialogTemplates() {
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> out;
        // The list follows what is typed; "~Film eingeben" opens the film entry form for the
        // chosen cassette.
        out.push_back(DialogTemplate{
            ids::kSpaceAssistantDialog,
            "Platz finden",
            {tpl::row({tpl::label("Laufzeit der Aufnahme:"),
                       tpl::entry(ids::kSpaceRunningTime, 4, rightAligned, 6), tpl::label("min"),
                       tpl::radioButton(ids::kSpaceShortPlay, "~sp"),
                       tpl::radioButton(ids::kSpaceLongPlay, "~lp"), tpl::stretch()}),
             tpl::staticText(ids::kSpaceHeading, "", plain, 60),
             tpl::listBox(ids::kSpaceCassettes, 10, 60)},
            {tpl::pushButton(ids::kEnterButton, "~Film eingeben", defaultButton),
             tpl::pushButton(ids::kEnd, "~Ende", cancelButton), tpl::helpButton()}});
        out.push_back(DialogTemplate{
            ids::kTapeLengthDialog,
            "Kassetten",
            {tpl::row({tpl::label("Bandlänge bei SP:"_cp),
                       tpl::comboBox(ids::kTapeLengthField, 4, 8), tpl::label("min"),
                       tpl::stretch()}),
             tpl::staticText(0, "Eine Aufnahme in LP braucht die Hälfte ihrer Laufzeit."_cp,
                             wordBreak, 40)},
            {tpl::pushButton(ids::kOk, "~Ok", defaultButton),
             tpl::pushButton(ids::kCancel, "~Abbruch", cancelButton), tpl::helpButton()}});
        return out;
    }();
    return templates;
}

}  // namespace spulora::resources
