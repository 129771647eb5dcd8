/*
 * Keeps the list of courses free of repeated files by comparing canonical paths. Distinct drops
 * empty entries and later spellings of one file, and fills a parallel list of canonical forms.
 * WithMyCourse and WithoutMyCourse search that list to add a path, in canonical form, or to remove
 * one.
 */
#include "core/selections/my_courses.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace core {
namespace {

// The listed entries, the second and later spellings of one file dropped.
std::vector<std::string> Distinct(const std::vector<std::string>& listed,
                                  std::vector<std::string>& canonical) {
    std::vector<std::string> kept;
    for (const std::string& entry : listed) {
        if (entry.empty())
            continue;
        std::string file = CanonicalCoursePath(entry);
        if (std::find(canonical.begin(), canonical.end(), file) != canonical.end())
            continue;
        canonical.push_back(file);
        kept.push_back(entry);
    }
    return kept;
}

} // namespace

std::string CanonicalCoursePath(const std::string& path) {
    // An empty path stays empty, so WithMyCourse adds nothing for it.
    if (path.empty())
        return {};
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // If absolute fails, the path is returned as given; if weakly_canonical fails, the absolute
    // path is normalised lexically, so a string always comes back.
    if (error)
        return path;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : canonical).string();
}

std::vector<std::string> WithMyCourse(const std::vector<std::string>& listed,
                                      const std::string& path) {
    std::vector<std::string> canonical;
    std::vector<std::string> courses = Distinct(listed, canonical);
    const std::string added = CanonicalCoursePath(path);
    if (!added.empty() && std::find(canonical.begin(), canonical.end(), added) == canonical.end())
        courses.push_back(added);
    return courses;
}

std::vector<std::string> WithoutMyCourse(const std::vector<std::string>& listed,
                                         const std::string& path) {
    std::vector<std::string> canonical;
    std::vector<std::string> courses = Distinct(listed, canonical);
    const std::string removed = CanonicalCoursePath(path);
    // Walks back from the end so that each erase leaves the lower indexes of courses still lined
    // up with canonical, which is never erased.
    for (size_t i = courses.size(); i-- > 0;)
        if (canonical[i] == removed)
            courses.erase(courses.begin() + static_cast<std::ptrdiff_t>(i));
    return courses;
}

} // namespace core
