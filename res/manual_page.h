#pragma once
#include <string>
#include <string_view>

namespace res {

// Text as the manual page prints it: roff's escape character and hyphens
// escaped, and a guard before a leading dot or quote, which would make the
// line a request.
std::string RoffText(std::string_view text);

// The manual page's section on the window, made from the program's own
// menu, accelerator, toolbar and string tables so that it cannot drift from
// them: its heading, then each menu as the window shows it with every
// command, the keys that run it and its status-bar prompt, then what only
// the toolbar holds. The page's template goes on with the mouse.
std::string ManualWindowSection();

}  // namespace res
