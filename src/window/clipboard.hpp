#pragma once

#include <string>
#include <string_view>

// Plain-text clipboard. The system side holds Unicode; the program side code page 850.
namespace spulora::window {

struct ClipboardText {
    enum class Status {
        text,            // `text` holds the clipboard's text
        empty,           // the clipboard holds no text
        notConvertible,  // it holds text with characters code page 850 cannot hold; `text` empty
    };
    Status status = Status::empty;
    std::string text;
};

ClipboardText clipboardText();
void setClipboardText(std::string_view cp850Text);

}  // namespace spulora::window
