#pragma once

#include "core/files/course_state.h"
#include "core/files/new_course.h"
#include "ui/app/app_context.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace ui {

// "New Course Information" (objectName "setup2"): the holes and ratings of a new course,
// written to a new course file. The window works on a course of its own, so the open
// course stays as it was until the new file has been written.
class NewCourseWindow : public QDialog {
    Q_OBJECT
public:
    NewCourseWindow(AppContext& context, QWidget* parent = nullptr);

    void save();     // "Save"
    void showHelp(); // "Help"

signals:
    // A new course file has been written and is now the shared course.
    void courseWritten();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGridLayout* buildIdentity();
    QGridLayout* buildHoles();
    void keepTypedIdentity();
    QLabel* addSum(QGridLayout& holes, const QString& name, int row);
    // One nine's rows of the hole grid, from grid row `top` (0 for the front nine).
    void buildNine(QGridLayout& holes, int top, const std::array<int, 9>& parBoxes,
                   const std::array<int, 9>& yardBoxes, const std::array<int, 9>& handicapBoxes);
    void showSums();
    void takeValuesFromBoxes();
    // Shows the refusal, if there is one, and says so.
    bool refuse(const std::optional<core::NewCourseRefusal>& refusal);
    void emptyBoxes();

    AppContext& context_;
    core::CourseState course_;

    QLineEdit* name_ = nullptr;
    QLineEdit* courseName_ = nullptr;
    QComboBox* tees_ = nullptr;
    QLineEdit* rating_ = nullptr;
    QLineEdit* slope_ = nullptr;
    core::OneBased<QLineEdit*, core::HoleCount> par_{};
    core::OneBased<QLineEdit*, core::HoleCount> yards_{};
    core::OneBased<QLineEdit*, core::HoleCount> handicap_{};
    QLabel* frontPar_ = nullptr;   // Label21
    QLabel* backPar_ = nullptr;    // Label22
    QLabel* frontYards_ = nullptr; // Label23
    QLabel* backYards_ = nullptr;  // Label24
};

} // namespace ui
