#pragma once

#include "ui/app/app_context.h"

#include <QMainWindow>
#include <QPointer>

#include <map>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace platform {
class ThreeDButton;
}

namespace ui {

// The hub: toolbar and menus that open every other window. objectName "Form1".
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(core::AppState& state, platform::Platform& platform);

    // The load event: sizes and places the window, disables the course commands,
    // greets, and runs the trivia start-up, which shows the window.
    void startUp();

    AppContext& context() { return context_; }

    // The course-dependent commands. Opening a course enables them all; saving a new
    // course disables them again, leaving "Last 20 Games" as it was.
    void setCourseCommandsEnabled(bool enabled);
    void disableCourseCommandsAfterNewCourse();

    // The green area's account of the open course and handicap file.
    void showOpenFiles();

    QAction* action(const QString& objectName) const;
    platform::ThreeDButton* button(const QString& objectName) const;

    QString helpFilePath() const { return helpFilePath_; }
    QString helpFileSetting() const { return helpFileSetting_; }

    // Course and handicap files. The open commands ask for a file; the others open the
    // file they are given as the commands would, and list it among the recent files.
    void openCourseCommand(bool menuVariant);
    void openHandicapCommand(bool menuVariant);
    bool openCourseFile(const QString& path, bool menuVariant);
    bool openHandicapFile(const QString& path, bool menuVariant);
    // A file named on the command line: a handicap file by its extension ".hcp", a
    // course file otherwise.
    void openFileAtStartUp(const QString& path);
    // A file handed over by a later start of the program (none: it only asked for the
    // window): the window comes forward, and the file opens once no modal window is
    // open, so that nothing changes under a window the user is working in.
    void takeHandedOverFile(const QString& path);
    void openNewCourseWindow();
    void openCourseEditWindow();
    void openNewHandicapWindow();

    // Handicap.
    void openHandicapWindow();
    void openSlopeIndexConverter();

    // Score entry.
    void openScoreEntryWindow();

    // Statistics. The guard refuses while no round is recorded.
    bool statisticsGuard();
    void openStatisticsWindow();
    void openHoleByHoleWindow();
    void openChartsWindow();
    void openLastTwentyWindow();
    void openRoundHistoryWindow();
    // The active selection: chosen in "Select Rounds", read again before every statistics
    // window and report, as rounds may have been saved since.
    void openSelectRoundsWindow();
    void openTrendsWindow();
    void openMyCoursesWindow();
    enum class Report { General, AroundTheGreens, Averages, HoleByHole };
    void printReport(Report report);

    // Extras.
    void runTriviaStartUp();
    void toggleTrivia();
    void openMajorsWindow();
    void openAwardsWindow();
    void showHelpContents();
    bool FindHelpFile();
    void openAboutWindow();

    void quit();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    // The menu bar, one builder a menu, in the bar's order.
    void buildMenus();
    QMenu* addMenu(const QString& name, const QString& caption);
    void buildCourseMenu();
    void buildHandicapMenu();
    void buildStatisticsMenu();
    void buildReportsMenu();
    void buildHelpMenu();
    void buildOpenFilesPanel();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption);
    void addSeparator(QMenu* menu, const QString& name);
    void addButton(const QString& name, const QString& caption, const QString& picture, int left,
                   int width);
    // The most recent files of a kind, listed under a menu's own items.
    void showRecentFiles(const QString& kind);
    void rememberRecentFile(const QString& kind, const QString& path);
    void rememberMyCourse(const QString& path);
    void readSelectionAgain();
    void forgetRecentFile(const QString& kind, const QString& path);
    void openHandedOverFiles();

    AppContext context_;
    QWidget* toolbar_ = nullptr;
    int toolbarGrowth_ = 0; // how far a larger font has pushed the next toolbar button
    QLabel* courseSummary_ = nullptr;
    QLabel* handicapSummary_ = nullptr;
    QLabel* selectionSummary_ = nullptr;
    std::map<QString, QAction*> actions_;
    std::map<QString, platform::ThreeDButton*> buttons_;
    std::map<QString, QMenu*> recentMenus_; // by kind: "crs", "hcp"
    std::map<QString, QList<QAction*>> recentItems_;
    QString helpFilePath_;
    QString helpFileSetting_;
    bool quitting_ = false;
    bool courseOpen_ = false; // the course commands are enabled for the course in the state
    QStringList handedOverFiles_;
    QTimer* handedOverRetry_ = nullptr;

    // Modeless windows, refreshed in place when asked to open again.
    QPointer<QWidget> handicapWindow_;
    QPointer<QWidget> slopeConverterWindow_;
};

} // namespace ui
