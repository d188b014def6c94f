/*
 * Tests the plain text lists of a film, which are its categories, files and pictures, mostly by
 * way of the entry form, a list dialog and a dialog for one entry. kLists gives the controls and
 * texts of each list, so a test can repeat the same steps for all three. A list dialog stays open
 * while entry dialogs run on top of it, and scripts for one dialog are used in the order of
 * registration. That order must therefore match the presses in the list script.
 */
#include "dialogs/film_list_editor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/clipboard_form.hpp"
#include "db/database_file.hpp"
#include "db/stored_text.hpp"
#include "dialogs/film_entry_dialog.hpp"
#include "resources/ids.hpp"
#include "support/temp_dir.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;
using window::KeyEvent;
using window::ScriptedUser;
using window::VirtualKey;

using Lines = std::vector<std::string>;

constexpr int kEntryField = ids::kListEntryField;
// The list dialogs and the entry dialogs show the entries under this same id, which the cast
// dialogs use too.
constexpr int kLines = ids::kCastList;

// Returns the entries in their stored order, which for these lists is the order of entry and not a
// sorted one.
Lines entries(const FilmRecord& film, ListField list) {
    Lines out;
    for (std::size_t i = 0; i < film.listSize(list); ++i) out.emplace_back(film.listEntry(list, i));
    return out;
}

FilmRecord titled(std::string_view title) {
    FilmRecord film;
    film.setText(TextField::Title, title);
    return film;
}

// One plain list with its controls in the entry form and its two dialogs.
struct PlainList {
    const char* name;
    ListField list;
    // Opens listDialog from the entry form.
    int button;
    // Shows the entries in the entry form itself; a double click there goes straight to
    // entryDialog.
    int control;
    int listDialog;
    int entryDialog;
    const char* buttonText;
    const char* listTitle;
    const char* entryTitle;
};
// The positions matter: two tests below keep their own data in arrays that are indexed in step
// with this one.
const PlainList kLists[] = {
    {"categories", ListField::Categories, ids::kCategoriesButton, ids::kFilmCategories,
     ids::kCategoryListDialog, ids::kCategoryEntryDialog, "~Kategorien", "Kategorien bearbeiten",
     "Kategorie Eingabe"},
    {"files", ListField::Files, ids::kFilesButton, ids::kFilmFiles, ids::kFileListDialog,
     ids::kFileEntryDialog, "~Dateien", "Dateien bearbeiten", "Datei Eingabe"},
    {"pictures", ListField::Pictures, ids::kPicturesButton, ids::kFilmPictures,
     ids::kPictureListDialog, ids::kPictureEntryDialog, "~Bilder", "Bilder bearbeiten",
     "Bild Eingabe"},
};

// The entry dialog: type the text and confirm.
ScriptedUser::DialogScript enter(std::string text) {
    // The text is captured by value because the script runs long after this function has returned.
    return [text](DialogProbe& d) {
        d.type(kEntryField, text);
        d.press(ids::kOk);
    };
}

// Each list of the entry form: entered in order, edited at its place, deleted, trimmed,
// an empty entry never stored; the film gets the list on "~Ok" only.
TEST(FilmListEditor, EachListIsEditedInTheEntryFormInTheOrderGiven) {
    for (const PlainList& c : kLists) {
        SCOPED_TRACE(c.name);
        FilmRecord film = titled("Alien");
        ScriptedUser user;
        user.on(ids::kFilmEntryDialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.text(c.button), c.buttonText);
            d.press(c.button);
            EXPECT_EQ(d.items(c.control), (Lines{"Zweite", "Dritte"}));
            d.press(ids::kOk);
        });
        // This single script spans five entry dialogs, four opened by Enter and one by Edit; the
        // five entry scripts below answer them in turn.
        user.on(c.listDialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.title(), c.listTitle);
            EXPECT_EQ(d.items(kLines), Lines{});
            d.press(ids::kEnterButton);  // "  Erste  "
            d.press(ids::kEnterButton);  // "Zweit"
            d.press(ids::kEnterButton);  // only blanks: nothing
            d.press(ids::kEnterButton);  // "Dritte"
            EXPECT_EQ(d.items(kLines), (Lines{"Erste", "Zweit", "Dritte"}));
            EXPECT_EQ(d.selected(kLines), 2);  // the new entry
            d.select(kLines, 1);
            d.press(ids::kEditButton);  // "Zweite"
            EXPECT_EQ(d.items(kLines), (Lines{"Erste", "Zweite", "Dritte"}));
            d.select(kLines, 0);
            d.press(ids::kDeleteButton);
            EXPECT_EQ(d.items(kLines), (Lines{"Zweite", "Dritte"}));
            EXPECT_EQ(d.selected(kLines), 0);  // the line that followed
            d.press(ids::kEnd);
        });
        user.on(c.entryDialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.title(), c.entryTitle);
            EXPECT_EQ(d.textLimit(kEntryField), 254);  // with its blank, a line of the file
            EXPECT_EQ(d.focused(), kEntryField);
            d.type(kEntryField, "  Erste  ");
            d.press(ids::kOk);
        });
        user.on(c.entryDialog, enter("Zweit"));
        user.on(c.entryDialog, enter("   "));
        user.on(c.entryDialog, [](DialogProbe& d) {
            EXPECT_EQ(d.items(kLines), (Lines{"Erste", "Zweit"}));  // for orientation
            d.type(kEntryField, "Dritte");
            d.press(ids::kOk);
        });
        user.on(c.entryDialog, [](DialogProbe& d) {
            EXPECT_EQ(d.text(kEntryField), "Zweit");
            d.type(kEntryField, "Zweite");
            d.press(ids::kOk);
        });
        EXPECT_TRUE(editFilmDialog(film, DefaultsLists{}, nullptr));
        EXPECT_EQ(entries(film, c.list), (Lines{"Zweite", "Dritte"}));
        // The other two lists must stay empty, which catches a button or dialog wired to the wrong
        // list.
        for (ListField other : {ListField::Categories, ListField::Files, ListField::Pictures}) {
            if (other != c.list) {
                EXPECT_EQ(film.listSize(other), 0u);
            }
        }
        user.expectAllShown();
    }
}

TEST(FilmListEditor, CancellingTheFormLeavesTheCallersFilmWithoutTheChanges) {
    FilmRecord film = titled("Alien");
    film.addCategory("Horror");
    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(ids::kFilmCategories), Lines{"Horror"});
        d.press(ids::kCategoriesButton);
        // The deletion was confirmed with End in the list dialog, but it reached only the form,
        // and Cancel discards it there.
        d.press(ids::kCancel);
    });
    user.on(ids::kCategoryListDialog, [](DialogProbe& d) {
        d.select(kLines, 0);
        d.press(ids::kDeleteButton);
        d.press(ids::kEnd);
    });
    // The form gets a copy because a cancelled edit does not hand the old film back in its
    // argument.
    FilmRecord working = film;
    EXPECT_FALSE(editFilmDialog(working, DefaultsLists{}, nullptr));
    EXPECT_EQ(entries(film, ListField::Categories), Lines{"Horror"});
    user.expectAllShown();
}

// A double click on a line of a plain list in the form edits that entry; clearing it deletes
// it. Editing or deleting without a selected line does nothing.
TEST(FilmListEditor, DoubleClickEditsALineAndAClearedTextDeletesIt) {
    FilmRecord film = titled("Alien");
    for (auto p : {"a.jpg", "b.jpg", "c.jpg"}) film.addPicture(p);
    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        d.doubleClick(ids::kFilmPictures, 1);
        EXPECT_EQ(d.items(ids::kFilmPictures), (Lines{"a.jpg", "bilder/b.jpg", "c.jpg"}));
        d.doubleClick(ids::kFilmPictures, 0);
        EXPECT_EQ(d.items(ids::kFilmPictures), (Lines{"bilder/b.jpg", "c.jpg"}));
        d.press(ids::kPicturesButton);
        d.press(ids::kOk);
    });
    user.on(ids::kPictureEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.text(kEntryField), "b.jpg");
        d.type(kEntryField, "bilder/b.jpg");
        d.press(ids::kOk);
    });
    user.on(ids::kPictureEntryDialog, [](DialogProbe& d) {
        // One typed character replaces the old name and the backspace removes it, which leaves the
        // field empty for OK.
        d.type(kEntryField, "x");
        d.key(kEntryField, KeyEvent::virtualKey(VirtualKey::backspace));
        d.press(ids::kOk);
    });
    user.on(ids::kPictureListDialog, [](DialogProbe& d) {
        d.press(ids::kEditButton);  // no line selected: no entry dialog
        d.press(ids::kDeleteButton);
        EXPECT_EQ(d.items(kLines), (Lines{"bilder/b.jpg", "c.jpg"}));
        d.press(ids::kEnd);
    });
    EXPECT_TRUE(editFilmDialog(film, DefaultsLists{}, nullptr));
    EXPECT_EQ(entries(film, ListField::Pictures), (Lines{"bilder/b.jpg", "c.jpg"}));
    user.expectAllShown();
}

// The category entry offers the category suggestions; a chosen one is taken as it is.
TEST(FilmListEditor, TheCategoryEntryOffersTheCategorySuggestions) {
    DefaultsLists suggestions;
    suggestions.categories.entries = {"Western", "Film noir", "Krimi"};
    // Set only to show that the category entry does not offer suggestions that belong to another
    // field.
    suggestions.countries.entries = {"USA"};
    FilmRecord film = titled("Rio Bravo");
    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [](DialogProbe& d) {
        d.press(ids::kCategoriesButton);
        d.press(ids::kOk);
    });
    user.on(ids::kCategoryListDialog, [](DialogProbe& d) {
        d.press(ids::kEnterButton);
        d.press(ids::kEnterButton);
        d.press(ids::kEnd);
    });
    user.on(ids::kCategoryEntryDialog, [](DialogProbe& d) {
        EXPECT_EQ(d.items(kEntryField), (Lines{"Western", "Film noir", "Krimi"}));
        // The suggestions are only offered: the field starts empty, with none of them filled in.
        EXPECT_EQ(d.text(kEntryField), "");
        d.choose(kEntryField, 0);
        d.press(ids::kOk);
    });
    user.on(ids::kCategoryEntryDialog, [](DialogProbe& d) {
        d.choose(kEntryField, 1);
        d.press(ids::kOk);
    });
    EXPECT_TRUE(editFilmDialog(film, suggestions, nullptr));
    EXPECT_EQ(entries(film, ListField::Categories), (Lines{"Western", "Film noir"}));
    user.expectAllShown();
}

// What a pasted film could not give back (a tag of the film form ends the list there) is
// refused with the message of the text rule; the entry dialog stays open for a better text.
TEST(FilmListEditor, ATextTheFilmCannotGiveBackIsRefusedAndTheEntryStaysOpen) {
    // Case i belongs to kLists[i]; kind and label are needed to build the message expected for
    // that list.
    const struct {
        const char* tag;  // typed with blanks around
        StoredText kind;
        const char* label;
    } cases[] = {{"*FT*", StoredText::category, "Kategorie"},
                 {"*END*", StoredText::file, "Datei"},
                 {"*BI*", StoredText::picture, "Bild"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.tag);
        FilmRecord film = titled("Alien");
        ScriptedUser user;
        user.on(kLists[i].listDialog, [](DialogProbe& d) {
            d.press(ids::kEnterButton);
            EXPECT_EQ(d.items(kLines), (Lines{"*Kult*"}));
            d.press(ids::kEnd);
        });
        user.on(kLists[i].entryDialog, [&](DialogProbe& d) {
            // The blanks must not hide the tag: the message expected below is built from the bare
            // tag, so the text has to be trimmed before it is checked.
            d.type(kEntryField, std::string(" ") + c.tag + " ");
            d.press(ids::kOk);
            EXPECT_FALSE(d.isDismissed());
            d.type(kEntryField, "*Kult*");  // shaped like a tag, but none of the film form
            d.press(ids::kOk);
        });
        user.on(ids::kTextRefusedDialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.text(ids::kMessageLine1),
                      refusalMessage(checkStoredText(c.kind, c.tag), c.label));
            // The line above compares with the output of refusalMessage itself, so this one checks
            // separately that the message names the field in quotes.
            EXPECT_NE(d.text(ids::kMessageLine1).find(std::string("\"") + c.label + "\""),
                      std::string::npos);
            d.press(ids::kOk);
        });
        // Called directly, without the entry form, so the film has the entry as soon as the list
        // dialog ends.
        editFilmList(kLists[i].list, film, DefaultsList{}, nullptr);
        EXPECT_EQ(entries(film, kLists[i].list), (Lines{"*Kult*"}));
        user.expectAllShown();
    }
}

// Entered through the dialogs, the three lists come back unchanged from a database file and
// from the clipboard form, and a film without them is written as before.
TEST(FilmListEditor, EnteredListsSurviveTheFileAndTheClipboard) {
    const Lines typed[] = {
        {"Western", "*Favorit*", "Sp\x84twestern"},             // Spätwestern
        {"/home/anna/Filme/rio bravo.txt", "notizen/rio.txt"},  // files
        {"cover.jpg", "*bilder*/szene 1.png"},                  // pictures
    };
    FilmRecord film = titled("Rio Bravo");
    ScriptedUser user;
    user.on(ids::kFilmEntryDialog, [&](DialogProbe& d) {
        for (const PlainList& c : kLists) d.press(c.button);
        d.press(ids::kOk);
    });
    for (std::size_t l = 0; l < 3; ++l) {
        // l is copied because the loop has moved on by the time the script runs; typed outlives
        // the dialog and may be captured by reference.
        user.on(kLists[l].listDialog, [&, l](DialogProbe& d) {
            for (std::size_t i = 0; i < typed[l].size(); ++i) d.press(ids::kEnterButton);
            d.press(ids::kEnd);
        });
        // One entry script for each text, matching the number of Enter presses in the list script
        // above.
        for (const std::string& text : typed[l]) user.on(kLists[l].entryDialog, enter(text));
    }
    ASSERT_TRUE(editFilmDialog(film, DefaultsLists{}, nullptr));
    for (std::size_t l = 0; l < 3; ++l) EXPECT_EQ(entries(film, kLists[l].list), typed[l]);
    user.expectAllShown();

    testsupport::TempDir dir;
    FilmCollection saved, loaded;
    saved.insertFilm(film);
    saved.insertFilm(titled("Ohne Listen"));
    ASSERT_TRUE(saveDatabase(saved, dir.file("FILME.VDB")));
    ASSERT_TRUE(loadDatabase(loaded, dir.file("FILME.VDB")));
    ASSERT_EQ(loaded.size(), 2u);
    // The films do not come back in the order of insertion: the one inserted first is at 1, the
    // second at 0.
    EXPECT_EQ(loaded.at(1), film);
    EXPECT_EQ(loaded.at(0), titled("Ohne Listen"));

    // The clipboard form is read back directly from the string, so this step does not touch the
    // clipboard.
    std::vector<FilmRecord> pasted = readClipboardFilms(filmClipboardText(film));
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0], film);
}

}  // namespace
}  // namespace spulora
