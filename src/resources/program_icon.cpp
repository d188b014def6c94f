/*
 * Keeps a 32 x 32 picture as XPM text and parses it into a window::Image on request. The header
 * string announces 32 columns, 32 rows, 6 colours and one character per pixel, so six colour
 * strings and then 32 strings of 32 characters have to follow it. Pixels marked + have the colour
 * None and stay transparent.
 */
#include "resources/program_icon.hpp"

namespace spulora::resources {
namespace {

// clang-format off
const char* const kIconXpm[] = {
/* columns rows colors chars-per-pixel */
"32 32 6 1 ",
"  c #202320232023",
". c #37D037D037D0",
"X c #F0F0E0E0A0A0",
"o c #FFF8FFF8FFF8",
"O c #97309730E3B0",
"+ c None",
/* pixels */
"++++++++++++++++++++++++++++++++",
"++++++++++++++++++++++++++++++++",
"++++++++++++++++++++++++++++++++",
"++++++++++++++++++++++++++++++++",
"++++++++++++++++++++++++++++++++",
"++++++++++++++++++++++++++++++++",
"+++.                        .+++",
"++                            ++",
"+.   XXXXXXXXXXXXXXXXXXXXXX   .+",
"+    XXXXXXXXXXXXXXXXXXXXXX    +",
"+    XXXXXXXXXXXXXXXXXXXXXX    +",
"+    XXXXXXXXXXXXXXXXXXXXXX    +",
"+    XXXXXXXXXXXXXXXXXXXXXX    +",
"+    XXXXXXXXXXXXXXXXXXXXXX    +",
"+                              +",
"+                              +",
"+       .OoX       .XoO        +",
"+      .oooooOOOOOOooooo.      +",
"+      OoO OoOOOOOOoO OoX      +",
"+      oo   OOOOOOOo   oo      +",
"+      XoX OoOOOOOOoO XoO      +",
"+      .oooooOOOOOOooooo.      +",
"+        OoX.      .OoO.       +",
"+.                            .+",
"++                            ++",
"+++.                        .+++",
"++++++++++++++++++++++++++++++++",
"++++++++++++++++++++++++++++++++",
"++++++++++++++++++++++++++++++++",
"++++++++++++++++++++++++++++++++",
"++++++++++++++++++++++++++++++++",
"++++++++++++++++++++++++++++++++"
};
// clang-format on

}  // namespace

window::Image programIcon() {
    // The array is parsed again on each call and no image is kept here, so a caller that needs the
    // icon often should hold on to the result.
    return window::Image::fromXpm(kIconXpm);
}

}  // namespace spulora::resources
