#pragma once

#include <string>
#include <vector>

// My Courses: every course file the user has created or opened, kept in the settings in
// the order first seen. A file that no longer opens stays listed as missing; only the user
// takes an entry off the list, and never the file itself.
namespace core {

// One spelling per file: absolute, with "." and ".." and symbolic links resolved as far
// as the file system lets (a missing file keeps the rest of its path as given).
std::string CanonicalCoursePath(const std::string& path);

// The list with `path` at its end, unless the same file is already listed under any
// spelling. Empty entries are dropped.
std::vector<std::string> WithMyCourse(const std::vector<std::string>& listed,
                                      const std::string& path);
// The list without `path` under any spelling.
std::vector<std::string> WithoutMyCourse(const std::vector<std::string>& listed,
                                         const std::string& path);

} // namespace core
