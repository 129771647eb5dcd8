// "Edit Course Specifications" on a course with journaled rounds: a corrected par or
// yardage can be folded into every round saved since the journal began.
#include "core/app/open_files_summary.h"
#include "core/rounds/course_changes.h"
#include "ui/app/confirmation.h"
#include "ui/app/qt_text.h"
#include "ui/files/course_edit_window.h"
#include "ui/files/file_change_question.h"

namespace ui {

// Returns NotDone when no journaled round needs refolding or the user answers No, Failed when the
// rebuild cannot be saved, and Written when the rebuilt course and its new stamp are in the shared
// state.
CourseEditWindow::FoldAgain CourseEditWindow::offerToFoldRoundsAgain() {
    platform::MessageBoxes& messages = context_.platform.messages;
    core::CourseState& course = context_.state.course;
    const int rounds = core::RoundsToFoldAgain(course);
    if (rounds == 0)
        return FoldAgain::NotDone;
    // For example, rounds = 3 gives "the 3 rounds"; the same text is reused in the confirmation
    // line.
    const QString which = rounds == 1 ? QString("the round") : QString("the %1 rounds").arg(rounds);
    if (messages.show("The pars or yardages of this course have changed." + LineBreak + LineBreak +
                          "Do you wish to rebuild the statistics of " + which +
                          " in the round history with the corrected hole data?" + LineBreak +
                          LineBreak +
                          "Rounds saved before the history began stay as they were counted.",
                      "Rebuild Statistics", platform::MessageIcon::Question,
                      platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return FoldAgain::NotDone;
    // The rebuild works on a copy, so a failure leaves the open course exactly as it was; only a
    // successful result is moved in.
    core::CourseState rebuiltCourse = course;
    core::ChangeResult rebuilt = core::RebuildWithHoleData(rebuiltCourse);
    if (!rebuilt) {
        messages.beep();
        messages.show("Unable to save the course file." + LineBreak + LineBreak +
                          ToQString(rebuilt.error),
                      "Course File Error", platform::MessageIcon::Critical);
        return FoldAgain::Failed;
    }
    course = std::move(rebuiltCourse);
    // The stamp of the file just written is kept so that the next save hands ChangeAskingFirst the
    // current stamp.
    context_.state.courseFileStamp = rebuilt.stamp;
    ShowChangeNotice(context_, rebuilt, "Rebuild Statistics");
    Confirm(context_, confirmation_,
            QString("Statistics of %1 rebuilt and saved in %2.")
                .arg(which, PathFromCore(core::FileNameOf(course.CourseFileName))));
    return FoldAgain::Written;
}

} // namespace ui
