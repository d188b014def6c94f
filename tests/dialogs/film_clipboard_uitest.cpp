/*
 * Copies films to the clipboard and pastes them back, then compares the records that return with
 * those that went in. sampleFilm writes its texts as code page 850 bytes, so a paste of the same
 * film in Unicode must be converted to compare equal. Where a message is due, its script is
 * registered before the paste, because the dialog opens inside that call.
 */
#include "dialogs/film_clipboard.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/clipboard_form.hpp"
#include "resources/ids.hpp"
#include "support/unicode_clipboard.hpp"
#include "window/clipboard.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;
using window::ScriptedUser;

FilmRecord sampleFilm(std::string_view title) {
    FilmRecord film;
    film.cassetteNumber = 7;
    film.setText(TextField::Title, title);
    film.setText(TextField::Country, "\x99sterreich");  // Österreich
    film.addActor("J\x81rgen Prochnow", "Kapit\x84n", true);
    film.addCrewMember("Kamera", "Jost Vacano");
    film.year = 1981;
    return film;
}

TEST(FilmClipboard, CopiedFilmsPasteBackUnchanged) {
    FilmRecord one = sampleFilm("Das Boot");
    copyFilmToClipboard(one);
    window::ClipboardText clip = window::clipboardText();
    EXPECT_EQ(clip.status, window::ClipboardText::Status::text);
    EXPECT_EQ(clip.text, filmClipboardText(one));  // no "*END*" after one film
    std::vector<FilmRecord> pasted = pasteFilmsFromClipboard(nullptr);
    // ASSERT ends the test here on a wrong count, so the index below cannot run past an empty
    // vector.
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0], one);

    FilmRecord two = sampleFilm("Die unendliche Geschichte");
    copyFilmsToClipboard({&one, &two});
    EXPECT_EQ(window::clipboardText().text, filmsClipboardText({&one, &two}));
    pasted = pasteFilmsFromClipboard(nullptr);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0], one);
    EXPECT_EQ(pasted[1], two);
}

// A film written in another program: Unicode with LF line ends.
TEST(FilmClipboard, PastesUnicodeTextWithLfLineEnds) {
    // The asterisks around the role carry the lead flag that sampleFilm sets, and U+00FC must
    // arrive as the single byte 0x81.
    test::putUnicodeOnClipboard(
        "*NR*\n7\n*FT*\nDas Boot\n*SS*\nJ\u00FCrgen Prochnow *(Kapit\u00E4n)*\n"
        "*MA*\nKamera: Jost Vacano\n*LA*\n\u00D6sterreich\n*JA*\n1981\n");
    std::vector<FilmRecord> pasted = pasteFilmsFromClipboard(nullptr);
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0], sampleFilm("Das Boot"));
}

TEST(FilmClipboard, TextCodePage850CannotHoldIsReportedAndNothingPasted) {
    // Code page 850 has a byte for U+00D6 but none for the dash U+2013; that one character makes
    // the whole paste fail.
    test::putUnicodeOnClipboard("*FT*\nDas Boot\n*LA*\nBRD \u2013 \u00D6sterreich\n");
    ScriptedUser user;
    user.on(ids::kClipboardUnusableDialog, [](DialogProbe& m) {
        EXPECT_EQ(m.text(ids::kMessageLine1),
                  "Fehler: Der Text in der Zwischenablage enth\x84lt Zeichen, die Spulora nicht "
                  "speichern kann.");
        m.key(window::KeyEvent::virtualKey(window::VirtualKey::f1));
        m.press(ids::kOk);
    });
    EXPECT_TRUE(pasteFilmsFromClipboard(nullptr).empty());
    ASSERT_EQ(user.helpRequests().size(), 1u);
    EXPECT_EQ(user.helpRequests()[0].panel, ids::kDialogHelpPanelBase + 60);
    user.expectAllShown();
}

TEST(FilmClipboard, NoTextOrProseGivesNoFilmAndNoMessage) {
    window::setClipboardText("");
    EXPECT_TRUE(pasteFilmsFromClipboard(nullptr).empty());
    // The literal is split because e is a hex digit and would otherwise be read as part of the
    // escape.
    window::setClipboardText(
        "Liebe Gr\x81\xe1"
        "e,\r\nbis morgen");
    EXPECT_TRUE(pasteFilmsFromClipboard(nullptr).empty());
}

}  // namespace
}  // namespace spulora
