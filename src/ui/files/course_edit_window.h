#pragma once

#include "core/files/course_edit.h"
#include "core/files/course_state.h"
#include "core/rounds/course_changes.h"
#include "ui/app/app_context.h"

#include <QDialog>

#include <optional>

class QLineEdit;

namespace platform {
class PictureBox;
}

namespace ui {

class ConfirmationLine;
class NineRatingsBoxes;

// "Edit Course Specifications" (objectName "Form9"): corrects the holes, ratings and
// names of the open course and rewrites its file. Every box changes the open course
// as it is typed into; "Cancel" (or Escape) puts back the course as it was last read or
// saved, and "OK" saves what is left unsaved before it closes. The ratings of the nines,
// which the course file has no room for, are kept with the course's round journal.
class CourseEditWindow : public QDialog {
    Q_OBJECT
public:
    CourseEditWindow(AppContext& context, QWidget* parent = nullptr);

    // "Save": true when the file was written.
    bool save();
    // "OK": closes once nothing typed is left unsaved.
    void ok();
    void reject() override;

signals:
    // The course file was rewritten with the edits.
    void courseSaved();

private:
    enum class FoldAgain { NotDone, Written, Failed };
    // The box a refused value was typed into.
    QLineEdit* boxOf(const core::CourseEditRefusal& refusal) const;
    platform::PictureBox* addFrame(const QString& name);
    platform::PictureBox* buildRatings();
    platform::PictureBox* buildNames();
    void keepTypedValues();
    QLineEdit* addBox(QWidget* frame, int number, int characters = 0);
    void buildNine(platform::PictureBox* frame, int firstHole, int firstBox);
    void load();
    void fillBoxes();
    // The ratings of the nines as the boxes hold them, when they differ from those the
    // journal keeps (or, before any is kept, from those the boxes started with).
    std::optional<core::NineHoleRatings> editedNineRatings() const;
    // Refuses ratings a nine cannot have; true when they can be kept.
    bool checkNineRatings();
    bool saveNineRatingsAfterRebuild();
    // Saves the course as edited, with `nines`, through its journal and adopts it; says
    // `failure` and why when it cannot.
    bool saveEdit(const std::optional<core::NineHoleRatings>& nines, const QString& failure);
    // After a par or a yardage was corrected: offers to fold the journaled rounds again
    // with it, and does so when the user agrees.
    FoldAgain offerToFoldRoundsAgain();

    AppContext& context_;
    std::optional<core::CourseEditSession> session_;
    ConfirmationLine* confirmation_ = nullptr;
    core::OneBased<QLineEdit*, core::HoleCount> par_{};
    core::OneBased<QLineEdit*, core::HoleCount> yards_{};
    core::OneBased<QLineEdit*, core::HoleCount> handicap_{};
    QLineEdit* rating_ = nullptr;
    QLineEdit* slope_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* courseName_ = nullptr;
    QLineEdit* tee_ = nullptr;
    NineRatingsBoxes* nines_ = nullptr;
    core::NineRatingsForCourse ninesLoaded_;
};

} // namespace ui
