#pragma once

#include "core/selections/course_reading.h"
#include "core/selections/round_selection.h"
#include "ui/app/app_context.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QRadioButton;
class QSpinBox;

namespace ui {

// "Select Rounds": which courses of My Courses and which of their rounds the statistics
// windows and reports show. objectName "SelectRounds".
class SelectRoundsWindow : public QDialog {
    Q_OBJECT
public:
    SelectRoundsWindow(AppContext& context, QWidget* parent = nullptr);

    QListWidget* courseList() const { return courseList_; }
    QRadioButton* allRounds() const { return allRounds_; }
    QRadioButton* periodRounds() const { return periodRounds_; }
    QRadioButton* lastRounds() const { return lastRounds_; }
    QComboBox* periodChoice() const { return periodChoice_; }
    QDateEdit* fromDate() const { return fromDate_; }
    QDateEdit* toDate() const { return toDate_; }
    QSpinBox* lastCount() const { return lastCount_; }
    QLabel* summary() const { return summary_; }

    // Every listed course that can be read, ticked.
    void tickAllCourses();
    // The open course's every round.
    void chooseDefault();
    // Makes the choice the active selection and closes the window.
    void acceptChoice();

private:
    void listCourses();
    void showChoice(const std::vector<std::string>& files, const core::RoundFilter& filter);
    void showPeriodChoice();
    void showSummary();
    std::vector<std::string> tickedFiles() const;
    std::vector<core::CourseRounds> tickedCourses() const;
    core::RoundFilter filter() const;

    AppContext& context_;
    std::vector<std::string> files_;            // as listed
    std::vector<core::CourseReading> readings_; // one per listed file
    QListWidget* courseList_ = nullptr;
    QRadioButton* allRounds_ = nullptr;
    QRadioButton* periodRounds_ = nullptr;
    QRadioButton* lastRounds_ = nullptr;
    QComboBox* periodChoice_ = nullptr;
    QDateEdit* fromDate_ = nullptr;
    QDateEdit* toDate_ = nullptr;
    QSpinBox* lastCount_ = nullptr;
    QLabel* summary_ = nullptr;
};

} // namespace ui
