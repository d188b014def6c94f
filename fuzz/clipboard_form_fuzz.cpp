// Clipboard text is outside input: any bytes must read without a crash, a hang or a leak,
// and the films read, copied as text and pasted again, must be exactly the same films.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/clipboard_form.hpp"

using namespace spulora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    ClipboardLineReader lines(text);
    std::size_t count = 0;
    while (!lines.atEnd()) {
        if (lines.next().size() > 255) __builtin_trap();
        ++count;
    }
    if (count > size) __builtin_trap();  // every line but the empty text costs a byte

    std::vector<FilmRecord> films = readClipboardFilms(text);
    std::vector<const FilmRecord*> refs;
    for (const FilmRecord& f : films) {
        if (f.isEmpty()) __builtin_trap();
        refs.push_back(&f);
    }
    std::vector<FilmRecord> again = readClipboardFilms(filmsClipboardText(refs));
    if (again != films) __builtin_trap();
    return 0;
}
