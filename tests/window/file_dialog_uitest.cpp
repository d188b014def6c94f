/*
 * Runs the file dialog with a scripted user in place of a person. A handler registered for dialog
 * id 7 has to be in place before runFileDialog is called, because it answers while that call is
 * still running. One test copies the visible texts inside the handler and checks them afterwards;
 * the other compares typed names with the names returned.
 */
#include "window/file_dialog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "window/scripted_user.hpp"

namespace spulora::window {
namespace {

using Kind = FileDialogRequest::Kind;

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The brackets keep empty texts and stray spaces visible in a failure message.
std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& t : texts) out += "[" + t + "] ";
    return out;
}

// The toolkit's own texts of the file dialog are German, whatever the locale the test runs in.
TEST(FileDialog, TheToolkitsTextsAreGerman) {
    ScriptedUser user;
    std::vector<std::string> texts;
    user.onFileDialog(7, [&](FileDialogProbe& f) {
        texts = f.shownTexts();
        f.cancel();
    });
    // Cancelling gives a result that tests as false. The handler has filled texts by the time this
    // returns.
    EXPECT_FALSE(runFileDialog({7, Kind::save, "Datei speichern unter", "Speichern", "*.VDB"}));
    for (const char* german : {"Suchen in:", "Dateiname:", "Dateien des Typs:", "Abbrechen"}) {
        EXPECT_TRUE(contains(texts, german)) << german << " in " << joined(texts);
    }
    EXPECT_TRUE(contains(texts, "Speichern")) << joined(texts);  // our own button text
    EXPECT_FALSE(contains(texts, "Cancel")) << joined(texts);
    user.expectAllShown();
}

TEST(FileDialog, ASaveDialogAddsItsExtensionToANameWithoutOne) {
    // The extension is what follows "*" in the pattern, so "*.VDB" makes "/daten/FILME" into
    // "/daten/FILME.VDB". A last name part that already has an extension is kept, even a different
    // one.
    struct Case {
        Kind kind;
        const char* pattern;
        const char* typed;
        const char* chosen;
    };
    const Case cases[] = {
        {Kind::save, "*.VDB", "/daten/FILME", "/daten/FILME.VDB"},
        {Kind::save, "*.VDB", "/daten/filme.vdb", "/daten/filme.vdb"},
        {Kind::save, "*.VDB", "/daten/SAMMLUNG.DATEN", "/daten/SAMMLUNG.DATEN"},
        {Kind::save, "*.VDB", "/daten.alt/FILME", "/daten.alt/FILME.VDB"},  // the folder's "."
        {Kind::save, "/daten/*.VDB", "FILME", "FILME.VDB"},
        {Kind::save, "*.pdf", "/tmp/liste", "/tmp/liste.pdf"},
        {Kind::save, "*", "/tmp/liste", "/tmp/liste"},          // no single extension
        {Kind::save, "FILME.VDB", "/tmp/liste", "/tmp/liste"},  // a name, no pattern
        {Kind::open, "*.VDB", "/daten/FILME", "/daten/FILME"},  // opens any name
    };
    for (const Case& c : cases) {
        ScriptedUser user;
        user.onFileDialog(7, [&](FileDialogProbe& f) { f.choose(c.typed); });
        auto chosen = runFileDialog({7, c.kind, "Datei", "OK", c.pattern});
        // Stops here on an empty result, since the next line dereferences it.
        ASSERT_TRUE(chosen);
        EXPECT_EQ(*chosen, c.chosen) << c.pattern << " " << c.typed;
    }
}

}  // namespace
}  // namespace spulora::window
