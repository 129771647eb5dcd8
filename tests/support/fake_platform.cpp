#include "support/fake_platform.h"

#include <QFile>
#include <QStandardPaths>

namespace testing_support {

FakePlatform::FakePlatform() {
    // Nothing a test does may reach the user's own data folder.
    QStandardPaths::setTestModeEnabled(true);
    // The file is written only after the temporary data folder exists. If opening it fails, no
    // trivia file is written and no error is raised.
    QFile trivia(triviaFile());
    if (trivia.open(QIODevice::WriteOnly))
        trivia.write("35000,0,0,0\r\n");
    platform.programFolder = programDir.path();
    platform.dataFolder = dataDir.path();
}

platform::MessageAnswer FakeMessageBoxes::show(const QString& text, const QString& title,
                                               platform::MessageIcon icon,
                                               platform::MessageButtons buttons) {
    // `afterBeep` takes the pending flag, and clearing it afterwards means only the first box
    // after a beep is marked.
    shown.push_back({text, title, icon, buttons, beepPending_});
    beepPending_ = false;
    events << "box:" + title;
    if (!answers.empty()) {
        platform::MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Once the script is used up, Yes/No boxes answer Yes, Yes/No boxes with No as default answer
    // No, and every other button set answers Ok.
    switch (buttons) {
    case platform::MessageButtons::YesNo:
        return platform::MessageAnswer::Yes;
    case platform::MessageButtons::YesNoDefaultNo:
        return platform::MessageAnswer::No;
    default:
        return platform::MessageAnswer::Ok;
    }
}

void FakeMessageBoxes::beep() {
    ++beeps;
    beepPending_ = true;
    events << "beep";
}

std::optional<QString> FakeFileDialogs::nextAnswer() {
    // A scripted empty optional is consumed and acts as Cancel. An empty queue also cancels, but
    // leaves nothing to consume.
    if (answers.empty() || !answers.front()) {
        if (!answers.empty())
            answers.pop_front();
        return std::nullopt;
    }
    QString path = *answers.front();
    answers.pop_front();
    return path;
}

std::optional<QString> FakeFileDialogs::openFile(const platform::FileDialogRequest& request) {
    asked.push_back({request, false});
    return nextAnswer();
}

std::optional<QString> FakeFileDialogs::saveFile(const platform::FileDialogRequest& request) {
    asked.push_back({request, true});
    return nextAnswer();
}

bool FakeFileOperations::makeFolder(const QString& path) {
    calls << "makeFolder " + path;
    // The call is logged even when it is refused. The short-circuit `&&` means a refused operation
    // never reaches the disk.
    return !refuseMakeFolder && real_.makeFolder(path);
}

bool FakeFileOperations::copyFile(const QString& from, const QString& to) {
    calls << "copy " + from + " " + to;
    return !refuseCopy && real_.copyFile(from, to);
}

bool FakeFileOperations::removeFile(const QString& path) {
    calls << "remove " + path;
    return !refuseRemove && real_.removeFile(path);
}

} // namespace testing_support
