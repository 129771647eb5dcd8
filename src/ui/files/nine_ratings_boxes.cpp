/*
 * Builds a group of four decimal-only boxes, the course rating and slope of the front and the back
 * nine. Typing in any box is passed on as the one `edited` signal. `setRatings` fills the boxes
 * with their signals held back, and `ratings` reads them back as floats.
 */
#include "ui/files/nine_ratings_boxes.h"

#include "core/base/number_text.h"
#include "ui/app/controls.h"
#include "ui/app/key_filters.h"
#include "ui/app/qt_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace ui {

// Row 0 holds the two column headings; rows 1 and 2 each hold one nine's caption, rating and
// slope.
NineRatingsBoxes::NineRatingsBoxes(QWidget* parent) : QGroupBox("Nine-Hole Ratings", parent) {
    setObjectName("NineRatings");
    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeLabel(this, {}, "Course Rating"), 0, 1);
    grid->addWidget(MakeLabel(this, {}, "Slope Rating"), 0, 2);
    // The box pointers are taken by reference so the members themselves are set, with object names
    // such as "FrontNineRating" and "FrontNineSlope".
    auto row = [&](int line, const QString& nine, const QString& name, QLineEdit*& rating,
                   QLineEdit*& slope) {
        rating = MakeBox(this, name + "Rating", 6);
        slope = MakeBox(this, name + "Slope", 6);
        rating->setAccessibleName(nine + " course rating");
        slope->setAccessibleName(nine + " slope rating");
        for (QLineEdit* box : {rating, slope}) {
            FilterDecimal(*box);
            connect(box, &QLineEdit::textEdited, this, &NineRatingsBoxes::edited);
        }
        grid->addWidget(MakeCaption(this, {}, nine, rating), line, 0);
        grid->addWidget(rating, line, 1);
        grid->addWidget(slope, line, 2);
    };
    row(1, "Front 9", "FrontNine", frontRating_, frontSlope_);
    row(2, "Back 9", "BackNine", backRating_, backSlope_);
}

void NineRatingsBoxes::setRatings(const core::NineHoleRatings& ratings) {
    const std::pair<QLineEdit*, float> shown[] = {{frontRating_, ratings.front.rating},
                                                  {frontSlope_, ratings.front.slope},
                                                  {backRating_, ratings.back.rating},
                                                  {backSlope_, ratings.back.slope}};
    for (const auto& [box, value] : shown) {
        // Every signal of the box is held back while its text is set, so filling the boxes is not
        // seen as typing by anything connected to them.
        QSignalBlocker quiet(box);
        box->setText(ToQString(core::PlainText(value)));
    }
}

core::NineHoleRatings NineRatingsBoxes::ratings() const {
    // The value is narrowed to float, the type `setRatings` shows.
    auto value = [](QLineEdit* box) { return static_cast<float>(NumberIn(box->text())); };
    core::NineHoleRatings r;
    r.front = {value(frontRating_), value(frontSlope_)};
    r.back = {value(backRating_), value(backSlope_)};
    return r;
}

} // namespace ui
