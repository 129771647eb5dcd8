#pragma once

#include "core/rounds/nine_ratings.h"
#include "ui/app/app_context.h"

#include <QDialog>

namespace ui {

class NineRatingsBoxes;

// Asks the ratings of the nines before the first nine-hole round of a course is saved:
// the course file has none, and the round's handicap differential needs its nine's.
class NineRatingsDialog : public QDialog {
    Q_OBJECT
public:
    NineRatingsDialog(AppContext& context, const core::NineHoleRatings& start,
                      QWidget* parent = nullptr);
    core::NineHoleRatings ratings() const;
    // "OK": closes only on ratings a nine can have.
    void accept() override;

private:
    AppContext& context_;
    NineRatingsBoxes* boxes_ = nullptr;
};

} // namespace ui
