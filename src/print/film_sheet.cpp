/*
 * Prints one film's data as labelled lines from the device's current line down. printFilmSheet
 * decides field by field what appears, and SheetWriter does the layout: a single value beside its
 * label, a list indented and smaller beneath it. After a list the writer puts the left margin and
 * font scale back, because the labels that follow rely on them.
 */
#include "print/film_sheet.hpp"

#include <string>
#include <vector>

namespace spulora {

namespace {

constexpr int kValueColumn = 500;  // right of the left margin
// Has to equal the left margin startJob sets: list() restores this constant, not the margin it
// found.
constexpr int kNormalMargin = 200;
constexpr int kListMargin = 300;
constexpr int kSecondColumn = 900;  // right of the indented margin
constexpr double kListScale = 0.8;

class SheetWriter {
public:
    explicit SheetWriter(PrinterDevice& device) : device_(device) {}

    void single(std::string_view label, std::string_view value) {
        // The y returned for the label puts the value on the same line; with an empty value the
        // label stands alone.
        const int y = device_.printLine(label);
        if (!value.empty()) device_.printAt(device_.marginToDeviceX(kValueColumn), y, value);
    }
    void number(std::string_view label, long value) { single(label, formatNumber(value)); }

    // With two columns, entries at even indexes start a line and those at odd indexes join it, so
    // five entries take three lines and the last has no neighbour. The label is printed before the
    // margin and scale change, and appears even when entries is empty.
    void list(std::string_view label, const std::vector<std::string>& entries, int columns) {
        device_.printLine(label);
        device_.setLeftMargin(kListMargin);
        device_.setFontScale(kListScale);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (columns == 2 && i % 2 == 1) {
                // The entry before this one went through printLine, so lineY() is still its line.
                device_.printAt(device_.marginToDeviceX(kSecondColumn), device_.lineY(),
                                entries[i]);
            } else {
                device_.printLine(entries[i]);
            }
        }
        device_.setFontScale(1.0);
        device_.setLeftMargin(kNormalMargin);
    }

private:
    PrinterDevice& device_;
};

std::vector<std::string> listEntries(const FilmRecord& film, ListField field) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < film.listSize(field); ++i) {
        entries.emplace_back(film.listEntry(field, i));
    }
    return entries;
}

}  // namespace

void printFilmSheet(PrinterDevice& device, const FilmRecord& film, const PrintSettings& settings) {
    using F = FilmDataField;
    SheetWriter sheet(device);
    // Needs both the field's presence in the film and its switch in the settings.
    const auto text = [&](std::string_view label, TextField field, F flag) {
        if (film.isPresent(field) && settings.prints(flag)) sheet.single(label, film.text(field));
    };
    // Zero counts as no value: a film with a running time of 0 gets no "Laufzeit:" line even when
    // the switch is on.
    const auto number = [&](std::string_view label, long value, F flag) {
        if (value != 0 && settings.prints(flag)) sheet.number(label, value);
    };

    number("Kassetten-Nummer:", film.cassetteNumber, F::CassetteNumber);
    number("Reihenfolge:", film.position, F::Position);
    // The title is printed without any test, so a sheet has at least this line.
    sheet.single("Filmtitel:", film.title());
    text("Produzent:", TextField::Producer, F::Producer);
    text("Regie:", TextField::Director, F::Director);
    // Categories, like the files and pictures further down, depend only on having entries; no
    // switch is asked.
    if (film.listSize(ListField::Categories) > 0) {
        sheet.list("Kategorien:", listEntries(film, ListField::Categories), 1);
    }
    // The count is tested first because list() would print the label over nothing.
    if (film.actorCount() > 0 && settings.prints(F::Actors)) {
        // Name, role and lead mark are joined into one text per actor, since list() places whole
        // entries in its two columns.
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < film.actorCount(); ++i) {
            const ActorEntry actor = film.actor(i);
            lines.push_back(formatActorLine(actor.name, actor.role, actor.isLead != 0));
        }
        sheet.list("Schauspieler:", lines, 2);
    }
    if (film.crewCount() > 0 && settings.prints(F::Crew)) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < film.crewCount(); ++i) {
            const CrewEntry member = film.crewMember(i);
            lines.push_back(formatCrewLine(member.profession, member.name));
        }
        sheet.list("Mitarbeiter:", lines, 2);
    }
    text("Tonart:", TextField::SoundType, F::SoundType);
    text("Bildformat:", TextField::PictureFormat, F::PictureFormat);
    text("sp/lp:", TextField::RecordingMode, F::RecordingMode);
    text("Land:", TextField::Country, F::Country);
    number("Jahr:", film.year, F::Year);
    number("Laufzeit:", film.runningTime, F::RunningTime);
    if (film.listSize(ListField::Files) > 0) {
        sheet.list("Dateien:", listEntries(film, ListField::Files), 1);
    }
    if (film.listSize(ListField::Pictures) > 0) {
        sheet.list("Bilder:", listEntries(film, ListField::Pictures), 1);
    }
}

}  // namespace spulora
