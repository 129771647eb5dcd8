// The controls of the handicap window and how they are laid out: one builder for each
// group, called in the order the controls are created, which is the order tab follows.
#include "ui/handicap/handicap_window.h"

#include "core/handicap/handicap_entry.h"
#include "core/handicap/handicap_systems.h"
#include "platform/picture_box.h"
#include "platform/three_d_button.h"
#include "ui/app/confirmation.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/handicap/pcc_validator.h"
#include "ui/handicap/whs_figures_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace ui {
namespace {

// Label numbers of a grid row: rows 1..10 start at Label3, rows 11..20 at Label43; the
// four columns are ten labels apart.
int CellLabelNumber(int row, int column) {
    int first = row <= 10 ? 3 + (row - 1) : 43 + (row - 11);
    return first + 10 * column;
}

} // namespace

void HandicapWindow::buildControls() {
    QGridLayout* entry = buildEntryBoxes();
    QGridLayout* commands = buildCommands();
    QHBoxLayout* handicaps = buildHandicaps();
    buildGrid();
    QGridLayout* counts = buildCounts();

    auto* lower = new QHBoxLayout;
    lower->addLayout(entry);
    lower->addSpacing(groupGap());
    lower->addStretch();
    lower->addLayout(commands);

    // The WHS index beside the slope system's, under everything of the old window.
    whs_ = new WhsFiguresPanel(this);
    connect(whs_, &WhsFiguresPanel::historyRequested, this, &HandicapWindow::openHistory);

    confirmation_ = new ConfirmationLine(this);
    auto* window = new QVBoxLayout(this);
    window->addLayout(handicaps);
    window->addWidget(grid_);
    window->addLayout(counts);
    window->addLayout(lower);
    window->addWidget(whs_);
    window->addWidget(confirmation_);
    window->setSizeConstraint(QLayout::SetFixedSize);
}

int HandicapWindow::groupGap() const {
    return fontMetrics().averageCharWidth() * 2;
}

int HandicapWindow::figureWidth() const {
    return fontMetrics().horizontalAdvance(" +00.0 ") + 8;
}

// The boxes of one round: date, scores, ratings and whether it was a tournament.
QGridLayout* HandicapWindow::buildEntryBoxes() {
    auto* entry = new QGridLayout;
    entry->setHorizontalSpacing(groupGap() / 2);
    buildDateBox(*entry);
    buildRatingBoxes(*entry);
    entry->setColumnMinimumWidth(2, groupGap());
    buildTournamentChoice(*entry);
    buildNineAndPcc(*entry);
    return entry;
}

void HandicapWindow::buildDateBox(QGridLayout& entry) {
    date_ = MakeBox(this, "Text1", 10);
    entry.addWidget(MakeCaption(this, "DateCaption", "Date:", date_), 0, 0);
    date_->installEventFilter(this);
    QPushButton* later = MakeStepButton(this, "Command4", "+");
    QPushButton* earlier = MakeStepButton(this, "Command5", "-");
    later->setAccessibleName("Next day");
    earlier->setAccessibleName("Previous day");
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(date_);
    dateRow->addWidget(later);
    dateRow->addWidget(earlier);
    dateRow->addStretch();
    entry.addLayout(dateRow, 0, 1);
    connect(later, &QPushButton::clicked, this, [this] { stepDate(1); });
    connect(earlier, &QPushButton::clicked, this, [this] { stepDate(-1); });
}

// The adjusted gross score and the course's two ratings, kept as they are typed.
void HandicapWindow::buildRatingBoxes(QGridLayout& entry) {
    score_ = MakeBox(this, "Text2", 5);
    entry.addWidget(MakeCaption(this, "ScoreCaption", "Adjusted Gross Score:", score_), 0, 3);
    entry.addWidget(score_, 0, 4);
    rating_ = MakeBox(this, "Text3", 5);
    entry.addWidget(MakeCaption(this, "RatingCaption", "Course Rating:", rating_), 1, 0);
    entry.addWidget(rating_, 1, 1, Qt::AlignLeft);
    slope_ = MakeBox(this, "Text4", 5);
    entry.addWidget(MakeCaption(this, "SlopeCaption", "Slope Rating:", slope_), 1, 3);
    entry.addWidget(slope_, 1, 4);
    connect(score_, &QLineEdit::textChanged, this, [this](const QString& text) {
        context_.state.entry.EntryAdjustedScore = core::EntryScoreValue(ToCore(text));
    });
    connect(rating_, &QLineEdit::textChanged, this, [this](const QString& text) {
        context_.state.entry.EntryCourseRating = core::EntryRatingValue(ToCore(text));
    });
    connect(slope_, &QLineEdit::textChanged, this, [this](const QString& text) {
        context_.state.entry.EntrySlopeRating = core::EntryRatingValue(ToCore(text));
    });
}

// "Tournament Score: Yes" asks for the gross score as well.
void HandicapWindow::buildTournamentChoice(QGridLayout& entry) {
    entry.addWidget(MakeLabel(this, "TournamentCaption", "Tournament Score:"), 2, 0);
    yes_ = new QRadioButton("Yes", this);
    yes_->setObjectName("Option2");
    yes_->setAccessibleName("Tournament Score: Yes");
    no_ = new QRadioButton("No", this);
    no_->setObjectName("Option1");
    no_->setAccessibleName("Tournament Score: No");
    auto* choice = new QHBoxLayout;
    choice->addWidget(yes_);
    choice->addWidget(no_);
    choice->addStretch();
    entry.addLayout(choice, 2, 1);
    connect(yes_, &QRadioButton::clicked, this, [this] {
        grossLabel_->show();
        gross_->show();
        gross_->setFocus();
    });
    gross_ = MakeBox(this, "Text5", 5);
    grossLabel_ = MakeCaption(this, "Label83", "Enter Gross Score", gross_);
    entry.addWidget(grossLabel_, 2, 3);
    entry.addWidget(gross_, 2, 4);
    // The gross score comes and goes; the window keeps its size.
    KeepRoomWhenHidden(*grossLabel_);
    KeepRoomWhenHidden(*gross_);
}

// Beside the ratings: whether they, and the score, are those of a nine; under them the
// playing conditions calculation the club published for the day.
void HandicapWindow::buildNineAndPcc(QGridLayout& entry) {
    nine_ = new QCheckBox("9 holes", this);
    nine_->setObjectName("NineHoles");
    nine_->setToolTip("The score, course rating and slope are those of the nine played");
    entry.addWidget(nine_, 1, 5);
    connect(nine_, &QCheckBox::toggled, this, &HandicapWindow::nineHolesChosen);
    pcc_ = MakeBox(this, "PccBox", 5);
    pcc_->setValidator(new PccValidator(pcc_));
    pcc_->setToolTip("Playing conditions calculation of the day, -1.0 to +3.0, as the club "
                     "published it");
    entry.addWidget(MakeCaption(this, "PccCaption", "PCC:", pcc_), 3, 0);
    entry.addWidget(pcc_, 3, 1, Qt::AlignLeft);
}

QGridLayout* HandicapWindow::buildCommands() {
    save_ = MakeThreeDButton(this, "SSCommand5", "Save Differential");
    next_ = MakeThreeDButton(this, "SSCommand4", "Next Differential");
    auto* print = MakeThreeDButton(this, "SSCommand3", "Print");
    GiveStandardKey(*print, QKeySequence::Print);
    auto* graph = MakeThreeDButton(this, "SSCommand1", "View Graph");
    done_ = MakeThreeDButton(this, "SSCommand6", "Done");
    auto* commands = new QGridLayout;
    commands->addWidget(save_, 0, 0, 1, 3);
    commands->addWidget(next_, 0, 3, 1, 3);
    commands->addWidget(print, 1, 0, 1, 2);
    commands->addWidget(graph, 1, 2, 1, 2);
    commands->addWidget(done_, 1, 4, 1, 2);
    for (platform::ThreeDButton* button : {save_, next_, print, graph, done_})
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(save_, &QToolButton::clicked, this, &HandicapWindow::saveRound);
    connect(next_, &QToolButton::clicked, this, &HandicapWindow::nextDifferential);
    connect(print, &QToolButton::clicked, this, &HandicapWindow::printReport);
    connect(graph, &QToolButton::clicked, this, &HandicapWindow::viewGraph);
    connect(done_, &QToolButton::clicked, this, &HandicapWindow::close);
    return commands;
}

// The handicaps across the top: the pre-slope handicap, the index, the home course
// handicap and the converter.
QHBoxLayout* HandicapWindow::buildHandicaps() {
    QFont heading = font();
    heading.setBold(true);
    auto system = [&](const QString& headingName, const QString& caption,
                      const QString& captionName, const QString& captionText,
                      const QString& valueName) {
        auto* figures = new QGridLayout;
        QLabel* title = MakeLabel(this, headingName, caption);
        title->setFont(heading);
        figures->addWidget(title, 0, 0, 1, 2);
        figures->addWidget(MakeLabel(this, captionName, captionText), 1, 0);
        QLabel* value = MakeLabel(this, valueName, "", Qt::AlignCenter);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        value->setMinimumWidth(figureWidth());
        figures->addWidget(value, 1, 1);
        return std::pair{figures, value};
    };
    auto [preSlope, preSlopeValue] =
        system("Label101", "Pre-Slope System", "Label86", "Handicap", "Label1");
    auto [slope, indexValue] =
        system("Label102", "Slope System", "Label89", "Handicap Index", "Label87");
    preSlope_ = preSlopeValue;
    index_ = indexValue;
    // Two systems stand side by side: each figure says which one it belongs to.
    preSlope_->setToolTip(ToQString(core::PreSlopeHandicapNote));
    index_->setToolTip(ToQString(core::SlopeIndexNote));
    QLabel* home = MakeLabel(this, "Label90", "Home Course           Handicap");
    home->setWordWrap(true);
    home->setFont(heading);
    // Two lines of the heading font, as the caption's blanks break it.
    home->setFixedWidth(QFontMetrics(heading).horizontalAdvance("Home Course") + 4);
    courseHandicap_ = MakeLabel(this, "Label88", "", Qt::AlignCenter);
    courseHandicap_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    courseHandicap_->setMinimumWidth(figureWidth());
    courseHandicap_->setToolTip(ToQString(core::SlopeCourseHandicapNote));
    auto* converter = MakeThreeDButton(this, "SSCommand2", "Index Converter");
    connect(converter, &QToolButton::clicked, this, &HandicapWindow::openIndexConverter);
    auto* handicaps = new QHBoxLayout;
    handicaps->addLayout(preSlope);
    handicaps->addSpacing(groupGap());
    handicaps->addLayout(slope);
    handicaps->addSpacing(groupGap());
    handicaps->addWidget(home);
    handicaps->addWidget(courseHandicap_, 0, Qt::AlignBottom);
    handicaps->addStretch();
    handicaps->addWidget(converter);
    return handicaps;
}

// The grid of the last 20 rounds, two halves of ten rows, each cell in a sunken border
// drawn on the picture box.
void HandicapWindow::buildGrid() {
    grid_ = new platform::PictureBox(this);
    grid_->setObjectName("Picture1");
    auto* cells = new QGridLayout(grid_);
    cells->setHorizontalSpacing(fontMetrics().averageCharWidth());
    cells->setVerticalSpacing(3); // room for the borders between the rows
    buildGridHeadings(*cells);
    cells->setColumnMinimumWidth(0, groupGap());
    cells->setColumnMinimumWidth(5, groupGap());
    const std::array<int, 4> cellWidths = {
        fontMetrics().horizontalAdvance("00/00/0000"), fontMetrics().horizontalAdvance("000"),
        fontMetrics().horizontalAdvance("-00.0"), fontMetrics().horizontalAdvance("-00.0")};
    for (int row = 1; row <= 20; ++row) {
        int left = row <= 10 ? 1 : 6;
        for (int column = 0; column < 4; ++column) {
            QLabel* label =
                MakeLabel(grid_, "Label" + QString::number(CellLabelNumber(row, column)), "",
                          Qt::AlignCenter);
            label->setMinimumWidth(cellWidths[column] + 6);
            cells->addWidget(label, 2 + (row - 1) % 10, left + column);
            cells_[row][column] = label;
            label->installEventFilter(this);
        }
        cells_[row][3]->setAutoFillBackground(true);
    }
}

// Two heading rows over each half of the grid.
void HandicapWindow::buildGridHeadings(QGridLayout& cells) {
    for (int half = 0; half < 2; ++half) {
        int left = 1 + half * 5; // a margin column, then four columns a half
        int n = 103 + half * 6;
        auto headingLabel = [&](int offset, const QString& caption, int row, int column,
                                int columns = 1) {
            cells.addWidget(
                MakeLabel(grid_, "Label" + QString::number(n + offset), caption, Qt::AlignCenter),
                row, left + column, 1, columns);
        };
        headingLabel(0, "Date", 1, 0);
        headingLabel(1, "Adjg", 0, 1);
        headingLabel(2, "Score", 1, 1);
        headingLabel(3, "Differentials", 0, 2, 2);
        headingLabel(4, "Pre-Slp", 1, 2);
        headingLabel(5, "Slope", 1, 3);
        for (int offset : {4, 5})
            grid_->findChild<QLabel*>("Label" + QString::number(n + offset))
                ->setToolTip(ToQString(offset == 4 ? core::PreSlopeDifferentialNote
                                                   : core::SlopeDifferentialNote));
    }
}

// Under the grid: the legend of a tournament score, and how many differentials count.
QGridLayout* HandicapWindow::buildCounts() {
    // A sample of a white cell of the grid: as high as a line of text and wider than
    // high, sunken like the cells, so that it reads as a cell and not as a box to tick.
    auto* legend = MakeLabel(this, "Label84", "");
    const int lineHeight = fontMetrics().height();
    legend->setFixedSize(lineHeight * 2, lineHeight);
    legend->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setSlopeCellColour(legend, true);
    auto* counts = new QGridLayout;
    counts->addWidget(legend, 0, 0, 2, 1, Qt::AlignVCenter);
    counts->addWidget(MakeLabel(this, "Label100", "Tournament Score"), 0, 1, 2, 1);
    counts->setColumnMinimumWidth(2, groupGap());
    counts->addWidget(MakeLabel(this, "Label98", "Number of Differentials Currently Counting:"), 0,
                      3);
    counting_ = MakeLabel(this, "Label91", "");
    counting_->setMinimumWidth(figureWidth());
    counts->addWidget(counting_, 0, 4);
    counts->addWidget(MakeLabel(this, "Label99", "Highest Differential Used:"), 1, 3);
    highest_ = MakeLabel(this, "Label92", "");
    highest_->setMinimumWidth(figureWidth());
    counts->addWidget(highest_, 1, 4);
    counts->setColumnStretch(5, 1);
    return counts;
}

} // namespace ui
