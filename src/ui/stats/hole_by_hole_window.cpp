/*
 * Builds the hole-by-hole statistics dialog out of labels named by number: two nine-hole blocks of
 * figures with a button for each hole, a best-to-worst ranking panel, and Print and OK buttons.
 * The build methods create empty labels under fixed names, and fillTable and fillRanking later
 * find them with findChild and write core's texts into them, so the numbering must match in both
 * places. A hole button opens that hole's percentages window modally, and Print sends core's
 * printout of the course to the platform printer.
 */
#include "ui/stats/hole_by_hole_window.h"

#include "core/stats/hole_statistics.h"
#include "core/stats/statistics_reports.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"
#include "ui/stats/hole_percentages_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ui {
namespace {

constexpr int RowCount = 8; // par, five result classes, others, average

// First label of a row of the front block (holes 1..9) and of the back block.
int FirstLabelOfRow(bool back, int row) {
    // Row 0, the par row, is numbered like the holes, from 1 at the front and 10 at the back; each
    // later row is a run of nine that starts from 19 at the front or 100 at the back, so back row
    // 3 starts at 100 + 9*2 = 118.
    if (row == 0)
        return back ? 10 : 1;
    return (back ? 100 : 19) + 9 * (row - 1);
}

QLabel* Cell(QWidget* window, int hole, int row) {
    // Holes 1 to 9 are in the front block and 10 to 18 in the back, and (hole - 1) % 9 gives the
    // column; for example, hole 12 in row 1 is Label 100 + 2 = Label102.
    bool back = hole > 9;
    int number = FirstLabelOfRow(back, row) + (hole - 1) % 9;
    return window->findChild<QLabel*>("Label" + QString::number(number));
}

} // namespace

HoleByHoleWindow::HoleByHoleWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Form2");
    setWindowTitle("Hole By Hole Statistics");
    UseLightGrey(*this);

    QGridLayout* holes = buildHoleTable();
    QFrame* ranking = buildRanking();
    QHBoxLayout* commands = buildCommands();
    auto* window = new QGridLayout(this);
    window->addLayout(holes, 0, 0, Qt::AlignTop);
    window->addWidget(ranking, 0, 1);
    window->addWidget(MakeLabel(this, "Label219", "Click on Hole button for Percentage Breakdowns"),
                      1, 0);
    window->addLayout(commands, 1, 1);
    window->setSizeConstraint(QLayout::SetFixedSize);

    CenterForm(*this, context_);
    fillTable();
    fillRanking();
}

// Each nine: a row of hole buttons, then a titled row of cells for each figure.
QGridLayout* HoleByHoleWindow::buildHoleTable() {
    // A column is as wide as the text 00.00 plus 6 pixels, and the hole buttons use the same width
    // so the cells line up under them.
    const int columnWidth = fontMetrics().horizontalAdvance("00.00") + 6;
    const char* rowTitles[RowCount] = {"Par",  "Db Eag", "Eagles", "Birdies",
                                       "Pars", "Bogeys", "Others", "Avg."};
    auto* holes = new QGridLayout;
    holes->setVerticalSpacing(2);
    for (bool back : {false, true}) {
        // The back block starts at row 10, after the front block's heading row, its RowCount
        // figure rows and one spacer row.
        const int top = back ? 1 + RowCount + 1 : 0;
        holes->addWidget(MakeLabel(this, back ? "Label99" : "Label98", back ? "Back 9" : "Front 9"),
                         top, 0);
        for (int i = 0; i < 9; ++i) {
            int hole = (back ? 10 : 1) + i;
            // Hole buttons are named Command3 to Command20 (hole + 2), which leaves Command1 and
            // Command2 for OK and Print.
            QPushButton* button =
                MakeButton(this, "Command" + QString::number(hole + 2), QString::number(hole));
            button->setFixedWidth(columnWidth);
            button->setAccessibleName(QString("Hole %1 percentages").arg(hole));
            holes->addWidget(button, top, 1 + i);
            connect(button, &QPushButton::clicked, this,
                    [this, hole] { showHolePercentages(hole); });
        }
        for (int row = 0; row < RowCount; ++row) {
            holes->addWidget(
                MakeLabel(this, "Label" + QString::number((back ? 90 : 82) + row), rowTitles[row]),
                top + 1 + row, 0);
            for (int i = 0; i < 9; ++i) {
                QLabel* cell =
                    MakeLabel(this, "Label" + QString::number(FirstLabelOfRow(back, row) + i), "",
                              Qt::AlignCenter);
                cell->setMinimumWidth(columnWidth);
                holes->addWidget(cell, top + 1 + row, 1 + i);
            }
        }
    }
    // The spacer row between the blocks, row 9, is kept one text line high.
    holes->setRowMinimumHeight(1 + RowCount, fontMetrics().height());
    return holes;
}

// The holes from best to worst: hole, hole handicap and strokes against par.
QFrame* HoleByHoleWindow::buildRanking() {
    const QFontMetrics metrics = fontMetrics();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    QFrame* ranking = MakeSunkenPanel(this, "Picture2");
    auto* ranks = new QGridLayout(ranking);
    ranks->setVerticalSpacing(2);
    ranks->addWidget(MakeLabel(ranking, "Label218", "Best to Worst", Qt::AlignCenter), 0, 0, 1, 3);
    ranks->addWidget(MakeLabel(ranking, "Label217", " Hole    Hdcp        +/-"), 1, 0, 1, 3);
    for (int r = 1; r <= core::HoleCount; ++r) {
        // For rank r, the hole goes in Label(161+2r), the handicap in Label(198+r) and +/- in
        // Label(162+2r); rank 1 uses Label163, Label199 and Label164, and fillRanking uses the
        // same formulas.
        ranks->addWidget(MakeLabel(ranking, "Label" + QString::number(161 + 2 * r), "", right),
                         1 + r, 0);
        ranks->addWidget(MakeLabel(ranking, "Label" + QString::number(198 + r), "", right), 1 + r,
                         1);
        ranks->addWidget(MakeLabel(ranking, "Label" + QString::number(162 + 2 * r), "", right),
                         1 + r, 2);
    }
    ranks->setColumnMinimumWidth(0, metrics.horizontalAdvance(" Hole"));
    ranks->setColumnMinimumWidth(1, metrics.horizontalAdvance("    Hdcp"));
    ranks->setColumnMinimumWidth(2, metrics.horizontalAdvance("        +/-"));
    ranks->setRowStretch(2 + core::HoleCount, 1);
    return ranking;
}

QHBoxLayout* HoleByHoleWindow::buildCommands() {
    QPushButton* print = MakeButton(this, "Command2", "Print");
    GiveStandardKey(*print, QKeySequence::Print);
    connect(print, &QPushButton::clicked, this, &HoleByHoleWindow::printTable);
    QPushButton* ok = MakeButton(this, "Command1", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* commands = new QHBoxLayout;
    commands->addWidget(print);
    commands->addWidget(ok);
    return commands;
}

void HoleByHoleWindow::fillTable() {
    core::HoleTable table = core::ComputeHoleTable(context_.state.course);
    for (int h = 1; h <= core::HoleCount; ++h) {
        const core::HoleColumn& column = table[h];
        // Row 0 is par, rows 1 to ResultClassCount are the result classes, row 6 is others and row
        // 7 the average, so these rows line up with RowCount only when ResultClassCount is 5.
        Cell(this, h, 0)->setText(ToQString(column.par));
        for (int k = 0; k < core::ResultClassCount; ++k)
            Cell(this, h, 1 + k)->setText(ToQString(column.results[k]));
        Cell(this, h, 6)->setText(ToQString(column.others));
        Cell(this, h, 7)->setText(ToQString(column.average));
    }
}

void HoleByHoleWindow::fillRanking() {
    core::OneBased<core::RankingRow, core::HoleCount> rows =
        core::ComputeRankingRows(context_.state.course);
    for (int r = 1; r <= core::HoleCount; ++r) {
        findChild<QLabel*>("Label" + QString::number(161 + 2 * r))
            ->setText(ToQString(rows[r].hole));
        // A hole without a handicap rating keeps its empty cell.
        if (!rows[r].handicap.empty())
            findChild<QLabel*>("Label" + QString::number(198 + r))
                ->setText(ToQString(rows[r].handicap));
        findChild<QLabel*>("Label" + QString::number(162 + 2 * r))
            ->setText(ToQString(rows[r].plusMinus));
    }
}

void HoleByHoleWindow::showHolePercentages(int hole) {
    // A local window run with exec: this dialog waits until it closes, and it is destroyed on
    // return.
    HolePercentagesWindow percentages(context_, hole, this);
    percentages.exec();
}

void HoleByHoleWindow::printTable() {
    // The printout is built from the course state, not from the labels shown in this window.
    context_.platform.printer.print(core::BuildHoleByHolePrintout(context_.state.course));
}

} // namespace ui
