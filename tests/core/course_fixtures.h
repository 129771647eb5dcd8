#pragma once

#include "core/files/course_file.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <string>

// Fixture courses copied into a scratch folder and opened as the program opens them.
namespace course_fixtures {

inline std::string StatsFixture(const std::string& name) {
    return std::string(TARNWICK_FIXTURES) + "/stats/" + name;
}

// The stats fixture `name` as links.crs in `folder`, opened.
inline core::CourseState OpenCopy(const file_fixtures::TempFolder& folder,
                                  const std::string& name) {
    const std::string path = folder.file("links.crs");
    file_fixtures::WriteBytes(path, file_fixtures::ReadBytes(StatsFixture(name)));
    core::CourseState course;
    EXPECT_TRUE(core::LoadCourseFile(path, course).ok);
    return course;
}

} // namespace course_fixtures
