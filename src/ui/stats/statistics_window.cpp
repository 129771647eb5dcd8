/*
 * Builds the statistics dialog from three parts: a picture with the covered period written under
 * it, a three-column table of labels, and a row of buttons that each fill the table with one view.
 * The constructor lays out these parts, then sets the caption and the period lines from
 * ShownCourse. The table stays empty until a view button calls showView. Column widths are fixed
 * up front by measuring the text of all four views, so switching views never resizes the
 * fixed-size window.
 */
#include "ui/stats/statistics_window.h"

#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/resources.h"
#include "ui/app/window_routines.h"
#include "ui/stats/selection_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace ui {
namespace {

// Rows 1..14 of each column are Label<first>..Label<first + 13>; row 15 came later
// and has a number of its own.
QString CellName(int firstOfColumn, int lastRowNumber, int row) {
    // Rows 0..13 count on from the column's first number, and row 14 takes the separate number. In
    // the value column, CellName(15, 46, 3) gives Label18 and row 14 gives Label46.
    int number = row < 14 ? firstOfColumn + row : lastRowNumber;
    return "Label" + QString::number(number);
}

// The four views measured by WidestColumns; buildCommands gives the same four their own buttons.
constexpr core::StatisticsView Views[] = {
    core::StatisticsView::General1, core::StatisticsView::General2, core::StatisticsView::Averages,
    core::StatisticsView::AroundTheGreen};

// The widest text of each column over every view shown.
std::array<int, 3> WidestColumns(const AppContext& context, const QFontMetrics& metrics) {
    // Zero-initialized, so an empty table leaves every width at 0 and the minimums in buildTable
    // take over.
    std::array<int, 3> widest{};
    for (core::StatisticsView view : Views) {
        core::StatisticsTable table = ShownStatisticsView(context, view);
        for (const auto& row : table) {
            widest[0] = std::max(widest[0], metrics.horizontalAdvance(ToQString(row.title)));
            widest[1] = std::max(widest[1], metrics.horizontalAdvance(ToQString(row.value)));
            widest[2] = std::max(widest[2], metrics.horizontalAdvance(ToQString(row.percentage)));
        }
    }
    return widest;
}

} // namespace

StatisticsWindow::StatisticsWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Stats2");
    setWindowTitle("Golf Statistics");
    UseLightGrey(*this);

    QLabel* picture = buildPeriodPicture();
    QFrame* table = buildTable();
    QHBoxLayout* commands = buildCommands();
    // The grid puts the picture and the table side by side in row 0, and spans the buttons across
    // both columns of row 1.
    auto* window = new QGridLayout(this);
    window->addWidget(picture, 0, 0);
    window->addWidget(table, 0, 1);
    window->addLayout(commands, 1, 0, 1, 2);
    // The window takes its layout's size hint and cannot be resized.
    window->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the caption names player and tees; the date lines give the period covered.
    CenterForm(*this, context_);
    const core::CourseState& course = ShownCourse(context_);
    setWindowTitle(SelectionTitle(context_, ToQString(core::StatisticsCaption(course))));
    core::StatisticsDateLines dates = core::ComputeStatisticsDateLines(
        course, context_.platform.clock.today(), context_.platform.clock.now());
    fromLine_->setText(ToQString(dates.from));
    toLine_->setText(ToQString(dates.to));
}

// The picture, with the period the statistics cover written under it.
QLabel* StatisticsWindow::buildPeriodPicture() {
    auto* picture = MakeLabel(this, "Picture1", "", Qt::AlignHCenter | Qt::AlignTop);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setMargin(6);
    picture->setPixmap(Picture("stats"));
    // The date lines are children of the picture label itself, laid over it by the layout below.
    fromLine_ = MakeLabel(picture, "Label43", "");
    toLine_ = MakeLabel(picture, "Label44", "");
    auto* dateLines = new QVBoxLayout(picture);
    // The top margin skips the pixmap height plus 12, so the lines sit below the picture rather
    // than on it.
    dateLines->setContentsMargins(12, picture->pixmap().height() + 12, 12, 12);
    dateLines->addStretch();
    dateLines->addWidget(fromLine_);
    dateLines->addWidget(toLine_);
    // The period lines read " From: mmm dd, yyyy" and "    To: mmm dd, yyyy". A label
    // measures itself by its picture alone: the lines under it are counted here.
    picture->setMinimumWidth(
        std::max(picture->pixmap().width() + 12,
                 fontMetrics().horizontalAdvance("    To: Www 00, 0000") + 24));
    const int lineHeight = fontMetrics().height();
    for (QLabel* line : {fromLine_, toLine_})
        line->setMinimumHeight(lineHeight);
    // The minimum height is the sum of the pixmap, the 12-pixel top and bottom margins, two text
    // lines and the one spacing between them.
    picture->setMinimumHeight(picture->pixmap().height() + 24 + 2 * lineHeight +
                              dateLines->spacing());
    return picture;
}

// Fifteen rows of a title, a value and a percentage, wide enough for every view.
QFrame* StatisticsWindow::buildTable() {
    QFrame* table = MakeSunkenPanel(this, "Picture2");
    auto* cells = new QGridLayout(table);
    cells->setVerticalSpacing(1);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 0; row < core::StatisticsRowCount; ++row) {
        titles_[row] = MakeLabel(table, CellName(1, 45, row), "");
        // Values and percentages are right-aligned so their digits line up down each column.
        values_[row] = MakeLabel(table, CellName(15, 46, row), "", right);
        percentages_[row] = MakeLabel(table, CellName(29, 47, row), "", right);
        cells->addWidget(titles_[row], row, 0);
        cells->addWidget(values_[row], row, 1);
        cells->addWidget(percentages_[row], row, 2);
    }
    // Measured once here; showView later only sets text into columns already wide enough for it.
    std::array<int, 3> widest = WidestColumns(context_, fontMetrics());
    // The gap of two average characters is added to the value and percentage columns only; the
    // title column gets at least thirty characters.
    const int gap = fontMetrics().averageCharWidth() * 2;
    cells->setColumnMinimumWidth(0, std::max(widest[0], fontMetrics().averageCharWidth() * 30));
    cells->setColumnMinimumWidth(1,
                                 std::max(widest[1], fontMetrics().averageCharWidth() * 6) + gap);
    cells->setColumnMinimumWidth(2,
                                 std::max(widest[2], fontMetrics().averageCharWidth() * 6) + gap);
    return table;
}

// A button for each view, and "OK".
QHBoxLayout* StatisticsWindow::buildCommands() {
    struct ViewButton {
        const char* name;
        const char* caption;
        core::StatisticsView view;
    };
    const ViewButton buttons[] = {
        {"Command2", "General Statistics 1", core::StatisticsView::General1},
        {"Command9", "General Statistics 2", core::StatisticsView::General2},
        {"Command8", "Averages", core::StatisticsView::Averages},
        {"Command7", "Around the Green", core::StatisticsView::AroundTheGreen},
    };
    auto* commands = new QHBoxLayout;
    for (const ViewButton& b : buttons) {
        QPushButton* button = MakeButton(this, b.name, b.caption);
        // The view is copied out so the lambda holds its own value rather than a reference into
        // the local array.
        core::StatisticsView view = b.view;
        connect(button, &QPushButton::clicked, this, [this, view] { showView(view); });
        commands->addWidget(button);
    }
    QPushButton* ok = MakeButton(this, "Command6", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    commands->addWidget(ok);
    return commands;
}

void StatisticsWindow::showView(core::StatisticsView view) {
    core::StatisticsTable table = ShownStatisticsView(context_, view);
    // All StatisticsRowCount rows are written, so no text from the previous view remains.
    for (int row = 0; row < core::StatisticsRowCount; ++row) {
        titles_[row]->setText(ToQString(table[row].title));
        values_[row]->setText(ToQString(table[row].value));
        percentages_[row]->setText(ToQString(table[row].percentage));
    }
}

} // namespace ui
