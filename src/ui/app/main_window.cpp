/*
 * Builds the hub window: a dark green central surface with a hand-placed toolbar of picture
 * buttons across its top, a menu bar, and a panel of labels giving an account of the open course,
 * handicap file and round selection. Each button and menu item is stored under its object name in
 * buttons_ or actions_, and later code finds it only through action() and button(). The
 * constructor must create the surface, then the toolbar, then the panel, because the panel's
 * margin reads the toolbar's height. startUp() sizes and places the window afterwards, and quit()
 * is the single way out, reached from the menu and from the close event.
 */
#include "ui/app/main_window.h"

#include "core/app/open_files_summary.h"
#include "core/app/program_version.h"
#include "core/app/twips.h"
#include "core/handicap/handicap_systems.h"
#include "core/selections/selection_statistics.h"
#include "platform/three_d_button.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/resources.h"
#include "ui/app/window_routines.h"
#include "ui/stats/selection_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QThread>
#include <QVBoxLayout>

namespace ui {
namespace {

// The surface's fixed background, over which the summary labels are laid.
const QColor DarkGreen{0, 64, 0};

// The items that need an open course.
const QStringList CourseMenuItems = {"AddScoreCmd", "EditCrs",   "Gen_cmd",         "Greens_cmd",
                                     "Avg_cmd",     "Hole_cmd",  "Last20_cmd",      "Gen_stats",
                                     "Hole_stats",  "Bar_stats", "RoundHistoryCmd", "TrendsCmd"};
// The toolbar counterparts of CourseMenuItems; every name in both lists must be one the builders
// register, because setCourseCommandsEnabled uses the looked-up pointer without checking for null.
const QStringList CourseButtons = {"SSCommand2", "SSCommand6", "SSCommand9"};

} // namespace

// context_ is given this window as well as the state and platform, so routines handed the context
// can reach the hub.
MainWindow::MainWindow(core::AppState& state, platform::Platform& platform)
    : context_{state, platform, this} {
    setObjectName("Form1");
    setWindowTitle(ToQString("Tarnwick - " + core::VersionText()));
    setWindowIcon(ProgramIcon());

    // The surface must be the central widget before buildToolbar and buildOpenFilesPanel run, as
    // both parent their controls on centralWidget().
    auto* surface = new QWidget(this);
    surface->setObjectName("Surface");
    UseFixedBackground(*surface, DarkGreen);
    setCentralWidget(surface);

    // buildMenus fills actions_, which startUp's setCourseCommandsEnabled needs;
    // buildOpenFilesPanel must follow buildToolbar since its top margin uses toolbar_->height().
    buildToolbar();
    buildMenus();
    buildOpenFilesPanel();
    // Where commands say what they did (ui/app/confirmation.h).
    statusBar()->setObjectName("StatusBar");
}

void MainWindow::buildOpenFilesPanel() {
    // White on the green, as the surface gives its texts.
    auto label = [this](const QString& name) {
        // Labels start empty; showOpenFiles at the end of the panel's build fills them and hides
        // any that stay empty.
        return MakeLabel(centralWidget(), name, QString(), Qt::AlignLeft | Qt::AlignTop);
    };
    courseSummary_ = label("CourseSummary");
    handicapSummary_ = label("HandicapSummary");
    selectionSummary_ = label("SelectionSummary");
    // The selection line can be long, so it wraps instead of widening the window.
    selectionSummary_->setWordWrap(true);
    // Below the toolbar, which is placed by hand over the top of the green area.
    auto* area = new QVBoxLayout(centralWidget());
    // The top margin clears the toolbar: a toolbar of height h puts the first row of summaries at
    // h + 24.
    area->setContentsMargins(24, toolbar_->height() + 24, 24, 24);
    area->setSpacing(24);
    auto* panel = new QHBoxLayout;
    panel->setSpacing(48);
    panel->addWidget(courseSummary_, 0, Qt::AlignTop);
    panel->addWidget(handicapSummary_, 0, Qt::AlignTop);
    // The stretch keeps both summaries packed to the left instead of spreading across the width.
    panel->addStretch();
    area->addLayout(panel);
    area->addWidget(selectionSummary_);
    // Pushes everything to the top of the green area.
    area->addStretch();
    showOpenFiles();
}

void MainWindow::showOpenFiles() {
    // Writes one summary label and returns whether it has any lines; the heading is only added
    // when there are lines, so an empty file account becomes empty text.
    auto show = [](QLabel* summary, const QString& heading,
                   const std::vector<core::SummaryLine>& lines, const std::string& path) {
        QStringList rows;
        if (!lines.empty())
            rows << heading;
        for (const core::SummaryLine& line : lines)
            rows << ToQString(line.caption) + ": " + ToQString(line.value);
        summary->setText(rows.join('\n'));
        // The tooltip gives the file's path, and only while something is shown.
        summary->setToolTip(lines.empty() ? QString() : PathFromCore(path));
        // What is not open takes no room: the other file's account starts at the left.
        summary->setHidden(lines.empty());
        return !lines.empty();
    };
    show(courseSummary_, "Course file", core::CourseSummary(context_.state.course, courseOpen_),
         context_.state.course.CourseFileName);
    // The index note is appended after the path only when the handicap summary is shown, so a
    // hidden label never gets a tooltip.
    if (show(handicapSummary_, "Handicap file", core::HandicapSummary(context_.state.handicap),
             context_.state.handicap.HandicapFileName))
        handicapSummary_->setToolTip(handicapSummary_->toolTip() +
                                     "\nHandicap index: " + ToQString(core::SlopeIndexNote));
    // Only a selection other than the open course's every round is named.
    const core::ActiveSelection& selection = context_.state.selection;
    QString selected;
    // A default selection leaves the text empty, which hides the label below.
    if (!selection.isDefault()) {
        selected = "Statistics of: " + ToQString(selection.line);
        // The second line is added only when LeftOutText returns something.
        if (const std::string leftOut = core::LeftOutText(selection.statistics.leftOut);
            !leftOut.empty())
            selected += "\n" + ToQString(leftOut);
    }
    selectionSummary_->setText(selected);
    selectionSummary_->setHidden(selected.isEmpty());
}

void MainWindow::buildToolbar() {
    toolbar_ = new QWidget(centralWidget());
    toolbar_->setObjectName("Picture1");
    // One tone with its buttons, in the theme's colour of buttons.
    toolbar_->setBackgroundRole(QPalette::Button);
    toolbar_->setAutoFillBackground(true);
    // The design's height in twips plus 4 pixels; addButton may raise the fixed height for a
    // taller button.
    toolbar_->setGeometry(0, 0, width(), core::TwipsToPixels(855) + 4);
    toolbar_->setFixedHeight(toolbar_->height());

    // Places are in twips and must be added left to right, because each button is shifted by the
    // growth of all the buttons before it.
    addButton("SSCommand10", "New Course", "new_course", 0, 1215);
    addButton("SSCommand1", "Open Course", "open_course", 1200, 1215);
    addButton("SSCommand2", "Edit Specs", "edit_course", 2400, 1095);
    addButton("SSCommand3", "New Hdcp", "new_hdcp", 3480, 1095);
    addButton("SSCommand4", "Open Hdcp", "open_hdcp", 4560, 1215);
    addButton("SSCommand5", "Slope Index", "slope_index", 5760, 1215);
    addButton("SSCommand9", "View Stats", "view_stats", 6960, 1215);
    addButton("SSCommand6", "New Score", "new_score", 8160, 1215);

    // The window is never narrower than its row of buttons.
    const int right = buttons_["SSCommand6"]->geometry().right() + 1;
    centralWidget()->setMinimumWidth(right);
    // The toolbar is widened to at least the row of buttons; startUp widens it again to the
    // screen.
    toolbar_->resize(std::max(toolbar_->width(), right), toolbar_->height());

    connect(buttons_["SSCommand10"], &QToolButton::clicked, this, &MainWindow::openNewCourseWindow);
    connect(buttons_["SSCommand1"], &QToolButton::clicked, this,
            [this] { openCourseCommand(false); });
    connect(buttons_["SSCommand2"], &QToolButton::clicked, this, &MainWindow::openCourseEditWindow);
    connect(buttons_["SSCommand3"], &QToolButton::clicked, this,
            &MainWindow::openNewHandicapWindow);
    connect(buttons_["SSCommand4"], &QToolButton::clicked, this,
            [this] { openHandicapCommand(false); });
    connect(buttons_["SSCommand5"], &QToolButton::clicked, this,
            &MainWindow::openSlopeIndexConverter);
    // View Stats goes through the same guard as the guarded statistics menu items.
    connect(buttons_["SSCommand9"], &QToolButton::clicked, this, [this] {
        if (statisticsGuard())
            openStatisticsWindow();
    });
    connect(buttons_["SSCommand6"], &QToolButton::clicked, this, &MainWindow::openScoreEntryWindow);
}

void MainWindow::addButton(const QString& name, const QString& caption, const QString& picture,
                           int left, int width) {
    // The picture is looked up by its name among the program's resources.
    platform::ThreeDButton* button = MakeThreeDButton(toolbar_, name, caption);
    button->setPicture(Picture(picture));
    // The design's places at the usual font; a larger font widens a button to its caption
    // and moves the buttons after it along.
    QFontMetrics metrics = button->fontMetrics();
    // Caption width plus 8 pixels; height is icon plus one text line plus 8.
    QSize needed(metrics.horizontalAdvance(caption) + 8,
                 button->iconSize().height() + metrics.height() + 8);
    int designWidth = core::TwipsToPixels(width);
    int grownWidth = std::max(designWidth, needed.width());
    int height = std::max(core::TwipsToPixels(855), needed.height());
    // For example, if a design width comes to 81 pixels and the caption needs 95, the button is 95
    // wide and toolbarGrowth_ grows by 14, so every later button moves 14 pixels right.
    button->setGeometry(core::TwipsToPixels(left) + toolbarGrowth_, 0, grownWidth, height);
    toolbarGrowth_ += grownWidth - designWidth;
    // The toolbar stays 4 pixels taller than its tallest button.
    toolbar_->setFixedHeight(std::max(toolbar_->height(), height + 4));
    // Registered for button(); a repeated name would replace the earlier entry.
    buttons_[name] = button;
}

QAction* MainWindow::addItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    // Registered for action(); as with buttons, a repeated name replaces the earlier entry.
    actions_[name] = item;
    return item;
}

void MainWindow::addSeparator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    // Separators are registered too, so they can be found by name like items.
    actions_[name] = separator;
}

void MainWindow::buildMenus() {
    buildCourseMenu();
    buildHandicapMenu();
    buildStatisticsMenu();
    buildReportsMenu();
    buildHelpMenu();
}

QMenu* MainWindow::addMenu(const QString& name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    // The menu's own action carries the name as well, but menus are not put in actions_, so
    // action() does not find them.
    menu->menuAction()->setObjectName(name);
    return menu;
}

void MainWindow::buildCourseMenu() {
    QMenu* course = addMenu("FileCmd", "&Course");
    QAction* newCourse = addItem(course, "NewCourseCmd", "&New Course SetUp");
    newCourse->setShortcut(QKeySequence::New);
    connect(newCourse, &QAction::triggered, this, &MainWindow::openNewCourseWindow);
    addSeparator(course, "sepbar8");
    QAction* openCourse = addItem(course, "Open_cmd", "&Open a Course File");
    openCourse->setShortcut(QKeySequence::Open);
    // The menu and toolbar variants of Open differ only in the flag passed to openCourseCommand.
    connect(openCourse, &QAction::triggered, this, [this] { openCourseCommand(true); });
    connect(addItem(course, "EditCrs", "Edit Course Speci&fications"), &QAction::triggered, this,
            &MainWindow::openCourseEditWindow);
    addSeparator(course, "SepBar2");
    QAction* trivia = addItem(course, "Trv_cmd", "Trivia Enabled");
    trivia->setCheckable(true);
    // Trivia starts checked; toggleTrivia reacts to each click.
    trivia->setChecked(true);
    connect(trivia, &QAction::triggered, this, &MainWindow::toggleTrivia);
    addSeparator(course, "SepBar5");
    QAction* quitItem = addItem(course, "QuitCmd", "&Quit");
    quitItem->setShortcut(QKeySequence::Quit);
    connect(quitItem, &QAction::triggered, this, &MainWindow::quit);
    // The menu must be in recentMenus_ before showRecentFiles, which finds it by kind.
    recentMenus_["crs"] = course;
    showRecentFiles("crs");
}

void MainWindow::buildHandicapMenu() {
    QMenu* handicap = addMenu("Hdcp_cmd", "Han&dicap");
    connect(addItem(handicap, "New_Hdcp", "Crea&te Handicap File"), &QAction::triggered, this,
            &MainWindow::openNewHandicapWindow);
    connect(addItem(handicap, "Open_Hdcp", "Open Handi&cap File"), &QAction::triggered, this,
            [this] { openHandicapCommand(true); });
    connect(addItem(handicap, "Hdcp_Calc", "Slope &Index Converter"), &QAction::triggered, this,
            &MainWindow::openSlopeIndexConverter);
    recentMenus_["hcp"] = handicap;
    showRecentFiles("hcp");
}

void MainWindow::buildStatisticsMenu() {
    QMenu* stats = addMenu("StatsCmd", "&Statistics");
    connect(addItem(stats, "AddScoreCmd", "&Enter Scores"), &QAction::triggered, this,
            &MainWindow::openScoreEntryWindow);
    addSeparator(stats, "sepbar6");
    // Wraps an opener so the item opens its window only when statisticsGuard allows; items
    // connected without it open unconditionally.
    auto guarded = [this](void (MainWindow::*open)()) {
        return [this, open] {
            if (statisticsGuard())
                (this->*open)();
        };
    };
    connect(addItem(stats, "Gen_stats", "General Statistics"), &QAction::triggered, this,
            guarded(&MainWindow::openStatisticsWindow));
    connect(addItem(stats, "Hole_stats", "Hole by Hole Statistics"), &QAction::triggered, this,
            guarded(&MainWindow::openHoleByHoleWindow));
    connect(addItem(stats, "Bar_stats", "Charts and Graphs"), &QAction::triggered, this,
            guarded(&MainWindow::openChartsWindow));
    connect(addItem(stats, "Last20_cmd", "Last 20 Games"), &QAction::triggered, this,
            &MainWindow::openLastTwentyWindow);
    connect(addItem(stats, "RoundHistoryCmd", "Round History"), &QAction::triggered, this,
            &MainWindow::openRoundHistoryWindow);
    connect(addItem(stats, "SelectRoundsCmd", "Select R&ounds..."), &QAction::triggered, this,
            &MainWindow::openSelectRoundsWindow);
    connect(addItem(stats, "MyCoursesCmd", "M&y Courses..."), &QAction::triggered, this,
            &MainWindow::openMyCoursesWindow);
    connect(addItem(stats, "TrendsCmd", "&Trends"), &QAction::triggered, this,
            guarded(&MainWindow::openTrendsWindow));
    addSeparator(stats, "SepBar1");
    connect(addItem(stats, "Awardscmd", "P&GA Awards"), &QAction::triggered, this,
            &MainWindow::openAwardsWindow);
    connect(addItem(stats, "MajorCmd", "The &Majors"), &QAction::triggered, this,
            &MainWindow::openMajorsWindow);
}

void MainWindow::buildReportsMenu() {
    QMenu* reports = addMenu("Report_cmd", "Print &Reports");
    connect(addItem(reports, "Gen_cmd", "General Statistics Report"), &QAction::triggered, this,
            [this] { printReport(Report::General); });
    connect(addItem(reports, "Greens_cmd", "Around the Greens Report"), &QAction::triggered, this,
            [this] { printReport(Report::AroundTheGreens); });
    connect(addItem(reports, "Avg_cmd", "Averages Report"), &QAction::triggered, this,
            [this] { printReport(Report::Averages); });
    connect(addItem(reports, "Hole_cmd", "Hole By Hole Report"), &QAction::triggered, this,
            [this] { printReport(Report::HoleByHole); });
}

void MainWindow::buildHelpMenu() {
    QMenu* help = addMenu("GoHomeCmd", "&Help");
    QAction* contents = addItem(help, "Cont_cmd", "Contents");
    contents->setShortcut(QKeySequence::HelpContents);
    connect(contents, &QAction::triggered, this, &MainWindow::showHelpContents);
    addSeparator(help, "Sepbar3");
    connect(addItem(help, "AboutCmd", "&About"), &QAction::triggered, this,
            &MainWindow::openAboutWindow);
}

QAction* MainWindow::action(const QString& objectName) const {
    auto it = actions_.find(objectName);
    // nullptr for a name no builder registered.
    return it == actions_.end() ? nullptr : it->second;
}

platform::ThreeDButton* MainWindow::button(const QString& objectName) const {
    auto it = buttons_.find(objectName);
    return it == buttons_.end() ? nullptr : it->second;
}

void MainWindow::startUp() {
    QSize screen = context_.platform.screen.size();
    // A large font may need a wider window than 640 pixels for the row of buttons: the
    // layout's minimum holds the window to it, and the window is placed at that width.
    layout()->activate();
    // activate() applies the layout's minimum first, so this 640 by 480 request cannot shrink the
    // window below the row of buttons.
    resize(640, 480);
    // Spans the whole screen width so the toolbar still covers the top once the window is
    // maximized.
    toolbar_->setGeometry(0, 0, std::max(screen.width(), toolbar_->width()), toolbar_->height());
    // Compared in twips: a window within 100 twips of the screen's width or wider is maximized,
    // otherwise centred; for example, a 640-pixel window on an 800-pixel screen is placed at x =
    // 80.
    if (width() * core::TwipsPerPixel + 100 > screen.width() * core::TwipsPerPixel)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        move((screen.width() - width()) / 2, (screen.height() - height()) / 2);

    // Relative paths used from here on resolve against the program folder.
    QDir::setCurrent(context_.platform.programFolder);
    helpFileSetting_ = "tarnwK30.hlp";

    // Also clears courseOpen_, so the summaries treat no course as open until one is.
    setCourseCommandsEnabled(false);
    PlaySoundIfDevice(context_, "teeshot.wav");
    runTriviaStartUp();
}

void MainWindow::setCourseCommandsEnabled(bool enabled) {
    // Recorded first, since showOpenFiles passes this flag to CourseSummary.
    courseOpen_ = enabled;
    for (const QString& name : CourseMenuItems)
        action(name)->setEnabled(enabled);
    for (const QString& name : CourseButtons)
        button(name)->setEnabled(enabled);
}

void MainWindow::disableCourseCommandsAfterNewCourse() {
    // Saved and restored around the general disable so "Last 20 Games" keeps its state.
    bool lastTwenty = action("Last20_cmd")->isEnabled();
    setCourseCommandsEnabled(false);
    action("Last20_cmd")->setEnabled(lastTwenty);
}

bool MainWindow::statisticsGuard() {
    // A chosen selection is read again and checked by the core's refusal rules; only the open
    // course's full set needs a recorded game.
    if (!context_.state.selection.isDefault()) {
        readSelectionAgain();
        return !Refuse(context_, core::StatisticsRefusal(context_.state.selection.statistics));
    }
    if (context_.state.course.GamesRecorded != 0)
        return true;
    // With no recorded games the user hears a beep and sees a message, and nothing opens.
    context_.platform.messages.beep();
    context_.platform.messages.show("You have no scores entered in this file.", "Access Denied",
                                    platform::MessageIcon::Information);
    return false;
}

void MainWindow::quit() {
    // Makes a second call harmless, as when the Quit item hides the window and a close event
    // follows.
    if (quitting_)
        return;
    quitting_ = true;
    PlaySoundIfDevice(context_, "putt.wav");
    // The program ends at once: other windows go without close events, so nothing asks
    // or prints on the way out.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->hide();
    hide();
    // Outside a running event loop, as during start-up, the windows are only hidden.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    quit();
    // The close is always accepted, since quit() has already decided the program ends.
    event->accept();
}

} // namespace ui
