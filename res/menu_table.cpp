/*
 * Holds the main menu bar as constant tables: each menu is an array of items pairing a command id
 * with its text, where & marks the access key and the keys after a tab name the shortcut. MainMenu
 * and FileMenuDeletions hand out views of these tables, which the manual-page code walks together
 * to list the menus as the window shows them.
 */
#include "res/menu_table.h"

#include <array>

#include "document/command_ids.h"

namespace res {
namespace {

// Value-initialised item placed between groups of items.
constexpr MenuItem kSeparator{};

constexpr std::array kFile{
    MenuItem{cmd::FileOpen, "&Open...\tCtrl+O"},
    MenuItem{cmd::FileSave, "&Save\tCtrl+S"},
    MenuItem{cmd::FileLoadHtmlToScratchPad, "&Load HTML to Scratch Pad"},
    kSeparator,
    MenuItem{cmd::FileSaveAsHtml, "Save &As HTML..."},
    kSeparator,
    MenuItem{cmd::FilePrint, "&Print...\tCtrl+P"},
    MenuItem{cmd::FilePrintPreview, "Print Pre&view"},
    MenuItem{cmd::FilePrintSetup, "P&rint Setup..."},
    kSeparator,
    MenuItem{cmd::FileMruFile1, "Recent File"},
    kSeparator,
    MenuItem{cmd::AppExit, "E&xit"},
};

constexpr std::array kEdit{
    MenuItem{cmd::EditCutFromScratchPad, "Cu&t from Scratch Pad"},
    MenuItem{cmd::EditCopy, "&Copy to Clipboard\tCtrl+C"},
    MenuItem{cmd::EditCopyToScratchPad, "Copy to Sc&ratch Pad\tCtrl+R"},
    kSeparator,
    MenuItem{cmd::EditAttributesOfScratchPadChord, "&Attributes of Scratch Pad Chord..."},
};

constexpr std::array kSearch{
    MenuItem{cmd::SearchTonalith, "&Tonalith..."},
    MenuItem{cmd::SearchChordDirectory, "Chord &Directory..."},
    MenuItem{cmd::SearchUserDirectory, "&User Directory..."},
};

constexpr std::array kView{
    MenuItem{cmd::ViewToolbar, "&Toolbar"},
    MenuItem{cmd::ViewStatusBar, "&Status Bar"},
    MenuItem{cmd::ViewChordDisplay, "C&hord Display"},
    MenuItem{cmd::ViewFretboard, "&Fretboard"},
    MenuItem{cmd::ViewScratchPad, "Scratch &Pad"},
    MenuItem{cmd::ViewClear, "&Clear"},
    MenuItem{cmd::ViewClearAll, "Cl&ear All"},
    kSeparator,
    MenuItem{cmd::ViewBack, "&Back"},
    MenuItem{cmd::ViewForward, "F&orward"},
    MenuItem{cmd::ViewStartHistory, "Start &History"},
    MenuItem{cmd::ViewEndHistory, "End H&istory"},
    kSeparator,
    MenuItem{cmd::ViewFirstPage, "First P&age"},
    MenuItem{cmd::ViewPreviousPage, "P&revious Page"},
    MenuItem{cmd::ViewNextPage, "&Next Page"},
    MenuItem{cmd::ViewLastPage, "&Last Page"},
    kSeparator,
    MenuItem{cmd::ViewSize, "Si&ze..."},
};

constexpr std::array kTools{
    MenuItem{cmd::ToolsLanguage, "Language..."},
    kSeparator,
    MenuItem{cmd::ToolsOptions, "&Options..."},
};

constexpr std::array kHelp{
    MenuItem{cmd::HelpFinder, "&Contents and Index"},
    kSeparator,
    MenuItem{cmd::AppAbout, "&About Tonalith..."},
};

// clang-format off
constexpr std::array kMenuBar{
    MenuDef{"&File", kFile},   MenuDef{"&Edit", kEdit},   MenuDef{"&Search", kSearch},
    MenuDef{"&View", kView},   MenuDef{"&Tools", kTools}, MenuDef{"&Help", kHelp},
};
// clang-format on

// Open and Save at the top, then the recent-file entry and its separator.
constexpr std::array kFileDeletions{0, 0, 8, 8};

}  // namespace

// The menus in menu-bar order; ManualWindowSection indexes it in step with the menus that
// ShownMenus copies from it.
std::span<const MenuDef> MainMenu()
{
    return kMenuBar;
}

// Positions are removed one after another, each counted in the list left by the ones before: 0
// takes Open, 0 again takes Save, then 8 takes Recent File and 8 again the separator after it,
// leaving Exit last.
std::span<const int> FileMenuDeletions()
{
    return kFileDeletions;
}

}  // namespace res
