/*
 * Shows one hole's results as percentages: a picture beside six labelled values that core computes
 * for the shown course, and an OK button that accepts. The window caption also comes from core.
 */
#include "ui/stats/hole_percentages_window.h"

#include "core/stats/hole_statistics.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/resources.h"
#include "ui/app/window_routines.h"
#include "ui/stats/selection_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ui {

HolePercentagesWindow::HolePercentagesWindow(AppContext& context, int hole, QWidget* parent)
    : QDialog(parent) {
    setObjectName("Form6");
    UseLightGrey(*this);
    QLabel* image = MakeLabel(this, "Image1", "");
    image->setPixmap(Picture("hole"));

    core::HolePercentages percentages = core::ComputeHolePercentages(ShownCourse(context), hole);
    const char* titles[] = {"Double Eagles", "Eagles", "Birdies", "Pars", "Bogeys", "Others"};
    auto* rows = new QGridLayout;
    // Titles are Label1 to Label6 and values Label7 to Label12, one row for each of
    // percentages.values[0] to [5].
    for (int row = 0; row < 6; ++row) {
        rows->addWidget(MakeLabel(this, "Label" + QString::number(row + 1), titles[row]), row, 0);
        QLabel* value =
            MakeLabel(this, "Label" + QString::number(row + 7), ToQString(percentages.values[row]),
                      Qt::AlignRight | Qt::AlignVCenter);
        // The value column is at least as wide as 100.0% plus 8 pixels, so a full percentage fits.
        value->setMinimumWidth(fontMetrics().horizontalAdvance("100.0%") + 8);
        rows->addWidget(value, row, 1);
    }
    QPushButton* ok = MakeButton(this, "Command1", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    rows->addWidget(ok, 6, 0, 1, 2, Qt::AlignHCenter);

    auto* window = new QHBoxLayout(this);
    window->addWidget(image, 0, Qt::AlignTop);
    window->addLayout(rows);
    window->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(ToQString(percentages.caption));
    CenterForm(*this, context);
}

} // namespace ui
