#pragma once

#include "ui/app/app_context.h"

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;
class QTableWidget;

namespace ui {

// "My Courses": every course file created or opened, with its course, tee and rounds; a
// file that no longer opens is shown as missing. An entry can be taken off the list; the
// file itself is never touched. objectName "MyCourses".
class MyCoursesWindow : public QDialog {
    Q_OBJECT
public:
    MyCoursesWindow(AppContext& context, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    // Takes the chosen row's file off the list.
    void removeChosen();

private:
    void listCourses();

    AppContext& context_;
    std::vector<std::string> files_;
    QTableWidget* table_ = nullptr;
    QPushButton* removeButton_ = nullptr;
};

} // namespace ui
