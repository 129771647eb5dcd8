#pragma once

#include "core/rounds/nine_ratings.h"

#include <QGroupBox>

class QLineEdit;

namespace ui {

// The course rating and slope of each nine, as four boxes under one heading.
class NineRatingsBoxes : public QGroupBox {
    Q_OBJECT
public:
    explicit NineRatingsBoxes(QWidget* parent = nullptr);

    void setRatings(const core::NineHoleRatings& ratings);
    // As typed: a text that is not a number reads as 0, which the checks refuse.
    core::NineHoleRatings ratings() const;
    // Where the focus goes when the ratings are refused.
    QLineEdit* firstBox() const { return frontRating_; }

signals:
    void edited();

private:
    QLineEdit* frontRating_ = nullptr;
    QLineEdit* frontSlope_ = nullptr;
    QLineEdit* backRating_ = nullptr;
    QLineEdit* backSlope_ = nullptr;
};

} // namespace ui
