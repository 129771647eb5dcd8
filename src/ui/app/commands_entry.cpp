// Main-window command of the score-entry window.
#include "ui/app/main_window.h"

#include "ui/entry/score_entry_window.h"

namespace ui {

void MainWindow::openScoreEntryWindow() {
    ScoreEntryWindow window(context_, this);
    connect(&window, &ScoreEntryWindow::roundSaved, this, &MainWindow::showOpenFiles);
    connect(&window, &ScoreEntryWindow::handicapUpdated, this, &MainWindow::showOpenFiles);
    window.exec();
}

} // namespace ui
