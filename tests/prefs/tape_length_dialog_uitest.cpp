/*
 * Runs the tape length dialog with a scripted user and checks what it offers, accepts and refuses.
 * The script has to be registered before editTapeLength is called, since the dialog's handlers act
 * during that call. The function reports whether a length was taken and changes the caller's
 * variable only then.
 */
#include "prefs/tape_length_dialog.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resources/ids.hpp"
#include "window/scripted_user.hpp"

namespace spulora {
namespace {

using window::DialogProbe;

constexpr int kField = ids::kTapeLengthField;

TEST(TapeLengthDialog, OffersTheCommonLengthsAndTakesAnyOtherLength) {
    struct Case {
        const char* what;
        std::function<void(DialogProbe&)> act;
        bool taken;
        // After a cancel this is the starting value 120, although 300 had been typed.
        int expected;
    } cases[] = {
        {"a length from the list",
         [](DialogProbe& d) {
             // Entries count from 0, so 3 picks 180 from 60, 90, 120, 180.
             d.choose(kField, 3);
             d.press(ids::kOk);
         },
         true, 180},
        {"a typed length, blanks around it",
         [](DialogProbe& d) {
             d.type(kField, " 250");
             d.press(ids::kOk);
         },
         true, 250},
        {"four digits at most",
         [](DialogProbe& d) {
             d.type(kField, "99999");
             // The field itself drops the fifth digit, before OK is pressed.
             EXPECT_EQ(d.text(kField), "9999");
             d.press(ids::kOk);
         },
         true, 9999},
        {"cancelled",
         [](DialogProbe& d) {
             d.type(kField, "300");
             d.press(ids::kCancel);
         },
         false, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window::ScriptedUser user;
        user.on(ids::kTapeLengthDialog, [&](DialogProbe& d) {
            EXPECT_EQ(d.title(), "Kassetten");
            EXPECT_EQ(d.text(kField), "120");
            EXPECT_EQ(d.items(kField), (std::vector<std::string>{"60", "90", "120", "180", "195",
                                                                 "240", "260", "280", "300"}));
            c.act(d);
        });
        int tapeLength = 120;
        EXPECT_EQ(editTapeLength(tapeLength, nullptr), c.taken);
        EXPECT_EQ(tapeLength, c.expected);
        user.expectAllShown();
    }
}

TEST(TapeLengthDialog, ALengthThatIsNoWholeNumberFromOneOnIsRefusedWithAMessage) {
    for (const char* wrong : {"0", "-5", "   ", "zwei", "1.5"}) {
        SCOPED_TRACE(wrong);
        window::ScriptedUser user;
        // The message opens while OK is being handled, so it needs a handler of its own.
        user.on(ids::kBadNumberDialog, [](DialogProbe& d) { d.press(ids::kOk); });
        user.on(ids::kTapeLengthDialog, [&](DialogProbe& d) {
            d.type(kField, wrong);
            d.press(ids::kOk);
            // A refused value leaves the dialog open, and the same dialog then accepts 195.
            EXPECT_FALSE(d.isDismissed());
            d.type(kField, "195");
            d.press(ids::kOk);
        });
        int tapeLength = 240;
        EXPECT_TRUE(editTapeLength(tapeLength, nullptr));
        EXPECT_EQ(tapeLength, 195);
        user.expectAllShown();
    }
}

}  // namespace
}  // namespace spulora
