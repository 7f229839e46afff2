// Where a program is: its own directory, and programs on the search path,
// found the same way by every program of the toolchain.
#pragma once

#include <string>

namespace files {

// The first regular file `name` in a search-path list (PATH's form: ':'
// between entries, ';' on Windows, an empty entry the current directory);
// on Windows also `name`.exe when the name has no extension. Empty when none.
std::string search_path(const std::string& name, const std::string& list);

// The directory of the running program, resolved through links: the target
// of `self_link` (/proc/self/exe) when it is absolute, else argv[0], found on
// `list` when it has no directory part, as the shell found it. Empty when
// neither tells.
std::string program_directory(const std::string& self_link, const std::string& argv0, const std::string& list);

}  // namespace files
