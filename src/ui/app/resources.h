#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ui {
// Registers the pictures compiled into the program (needed once, before any window).
void InitResources();

// One of the program's own pictures, by name ("new_course" for pictures/new_course.png).
// They are all PNG: read as such, Qt does not look through its image plugins first.
QPixmap Picture(const QString& name);

// The program's icon at every size of the icon theme, so that a dock or a task switcher
// draws it sharp at whatever size it wants.
QIcon ProgramIcon();
} // namespace ui
