/*
 * Edits a user chord list in place, and each edit sets g_bUserDirModified. Modify and delete
 * ignore an index past the end and return before the flag is set, so nothing is marked for saving.
 */
#include "engine/user_directory.h"

bool g_bUserDirModified = false;

namespace engine {

void AddUserChord(UserDirList& list, std::string name, UdirChordValue value)
{
    list.push_back({std::move(name), value});
    g_bUserDirModified = true;
}

void ModifyUserChord(UserDirList& list, std::size_t index, std::string name, UdirChordValue value)
{
    if (index >= list.size())
        return;
    list[index].Set(std::move(name), value);
    g_bUserDirModified = true;
}

void DeleteUserChord(UserDirList& list, std::size_t index)
{
    if (index >= list.size())
        return;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    g_bUserDirModified = true;
}

}  // namespace engine
