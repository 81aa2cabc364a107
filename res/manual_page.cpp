#include "res/manual_page.h"

#include <algorithm>
#include <vector>

#include "res/accelerator_table.h"
#include "res/menu_table.h"
#include "res/string_table.h"
#include "res/toolbar_table.h"

namespace res {
namespace {

// A title's or an item's words as the user reads them: without the "&" that
// marks the access key ("&&" is an ampersand) and the keys after a tab.
std::string Label(std::string_view text)
{
    text = text.substr(0, text.find('\t'));
    std::string label;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        label += text[i];
    }
    return label;
}

// A macro's argument, quoted.
std::string RoffArgument(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : RoffText(text))
        quoted += c == '"' ? std::string("\\(dq") : std::string(1, c);
    return quoted + "\"";
}

// Every key of the accelerator table that runs the command, in table order.
std::string KeysOf(int id)
{
    std::string keys;
    for (const Accelerator& key : MainAccelerators())
        if (key.id == id)
            keys += (keys.empty() ? "" : ", ") + std::string(key.keys);
    return keys;
}

// A tagged paragraph: the command's name in bold with its keys, then its
// prompt as a sentence.
std::string Entry(std::string_view name, int id)
{
    std::string entry = ".TP\n\\fB" + RoffText(name) + "\\fR";
    if (const std::string keys = KeysOf(id); !keys.empty())
        entry += " (" + RoffText(keys) + ")";
    entry += "\n";
    if (const std::string_view prompt = PromptOf(LoadString(id)); !prompt.empty())
        entry += RoffText(prompt) + (prompt.back() == '.' ? "\n" : ".\n");
    return entry;
}

// The menus' items as the window shows them: the File menu without the
// items the frame removes when it is made.
std::vector<std::vector<MenuItem>> ShownMenus()
{
    std::vector<std::vector<MenuItem>> menus;
    for (const MenuDef& menu : MainMenu())
        menus.emplace_back(menu.items.begin(), menu.items.end());
    if (!menus.empty())
        for (const int position : FileMenuDeletions())
            if (position >= 0 && static_cast<std::size_t>(position) < menus.front().size())
                menus.front().erase(menus.front().begin() + position);
    return menus;
}

}  // namespace

std::string RoffText(std::string_view text)
{
    std::string roff;
    for (const char c : text) {
        if (c == '\\')
            roff += "\\e";
        else if (c == '-')
            roff += "\\-";
        else
            roff += c;
    }
    if (!roff.empty() && (roff.front() == '.' || roff.front() == '\''))
        roff.insert(0, "\\&");
    return roff;
}

std::string ManualWindowSection()
{
    std::string roff = ".SH " + RoffArgument(kManualWindowSection) + "\n";
    roff +=
        "The window shows the chords found, the fretboard or the Scratch Pad, with the menus above, the\n"
        "toolbar below them and the status bar at the bottom.\n"
        "Each command of the menus follows, in their order, with the keys that run it and the prompt\n"
        "that the status bar shows for it.\n";

    const std::vector<std::vector<MenuItem>> menus = ShownMenus();
    std::vector<int> inMenus;
    for (std::size_t m = 0; m < menus.size(); ++m) {
        roff += ".SS " + RoffArgument(Label(MainMenu()[m].title)) + "\n";
        for (const MenuItem& item : menus[m]) {
            if (item.IsSeparator())
                continue;
            roff += Entry(Label(item.text), item.id);
            inMenus.push_back(item.id);
        }
    }

    roff +=
        ".SS Toolbar\n"
        "Its buttons run the commands of the menus; each shows its name while the pointer rests on it.\n"
        "Besides them it holds:\n";
    for (std::size_t slot = 0; slot < kToolbarSlots.size(); ++slot) {
        const int id = slot == kSizeBoxSlot ? cmd::ViewSize : kToolbarSlots[slot];
        if (id == 0 || (slot != kSizeBoxSlot && std::find(inMenus.begin(), inMenus.end(), id) != inMenus.end()))
            continue;
        const std::string name(TooltipOf(LoadString(id)));
        roff += Entry(slot == kSizeBoxSlot ? name + " box" : name, id);
    }
    return roff;
}

}  // namespace res
