// Main-window commands of the extras: trivia, help and about.
#include "core/app/help_search.h"
#include "core/extras/trivia.h"
#include "ui/app/about_window.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_text.h"
#include "ui/extras/trivia_file.h"
#include "ui/extras/trivia_window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

namespace ui {

// StartTrivia looks at the trivia file's contents, today's date and the trivia state. From them it
// decides whether a file must be created, whether the menu item is checked, and whether today's
// question is asked.
void MainWindow::runTriviaStartUp() {
    QString path = ResolveTriviaFile(context_);
    core::TriviaStartUp start = core::StartTrivia(
        ReadTriviaFile(path), context_.platform.clock.today(), context_.state.trivia);
    // The file is written only when StartTrivia hands back a record to create.
    if (start.create)
        WriteTriviaFile(context_, path, *start.create);
    QAction* item = action("Trv_cmd");
    item->setChecked(start.checked);
    item->setText(ToQString(core::TriviaSwitchCaption(start.checked)));
    // The question comes over the main window, never in its place.
    show();
    if (start.askToday)
        OpenTriviaWindowModal(context_, this);
}

// Runs after the menu item has turned its own check mark over.
void MainWindow::toggleTrivia() {
    QAction* item = action("Trv_cmd");
    const bool checked = item->isChecked();
    QString path = ResolveTriviaFile(context_);
    // SwitchTrivia builds the record from the file as read and the new check state. The record is
    // written back on every toggle.
    core::TriviaRecord record = core::SwitchTrivia(
        ReadTriviaFile(path), checked, context_.platform.clock.today(), context_.state.trivia);
    WriteTriviaFile(context_, path, record);
    item->setText(ToQString(core::TriviaSwitchCaption(checked)));
}

// Core searches from the program folder and the PATH directories. Reading PATH and testing whether
// a file exists are handed to it as functions. On success, both the help path and its setting are
// set; on failure, both keep their earlier values.
bool MainWindow::FindHelpFile() {
    std::optional<std::string> found = core::FindHelpFile(
        PathForCore(context_.platform.programFolder),
        [] { return ToCore(qEnvironmentVariable("PATH")); },
        [](const std::string& file) { return QFileInfo(PathFromCore(file)).isFile(); });
    if (!found)
        return false;
    helpFilePath_ = PathFromCore(*found);
    helpFileSetting_ = helpFilePath_;
    return true;
}

void MainWindow::showHelpContents() {
    // The search runs again each time help is asked for, so a help file copied into PATH since the
    // last request is found.
    if (!FindHelpFile()) {
        context_.platform.messages.show(
            QString("Tarnwk30.HLP not found in your path.") + "\n\n" +
                "Tarnwick searches your PATH environment variable for help files, " +
                "so you need to copy Tarnwk30.HLP to a directory included in your " +
                "PATH if you wish to obtain help while running TARNWICK.",
            "Tarnwick Help not available", platform::MessageIcon::Exclamation);
        return;
    }
    context_.platform.help.showContents(this, helpFilePath_);
}

void MainWindow::openAboutWindow() {
    AboutWindow window(context_, this);
    window.exec();
}

} // namespace ui
