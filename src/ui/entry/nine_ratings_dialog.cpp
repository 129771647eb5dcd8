/*
 * Dialog that collects the ratings of both nines through a NineRatingsBoxes group seeded from the
 * caller's values. The caller reads ratings() after the dialog closes. accept closes it only when
 * the core's NineRatingsProblem has nothing to say about the boxes. Otherwise it beeps, shows the
 * core's text and puts focus back on the first box.
 */
#include "ui/entry/nine_ratings_dialog.h"

#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"
#include "ui/files/nine_ratings_boxes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ui {

NineRatingsDialog::NineRatingsDialog(AppContext& context, const core::NineHoleRatings& start,
                                     QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("NineRatingsDialog");
    setWindowTitle("Nine-Hole Ratings");
    auto* intro = new QLabel(
        "This is the first nine-hole round of this course. Enter the course rating and slope "
        "of each nine, from the scorecard or the golf association. They are kept with the "
        "course's rounds and can be changed in Edit Course Specifications.",
        this);
    intro->setWordWrap(true);
    boxes_ = new NineRatingsBoxes(this);
    boxes_->setRatings(start);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &NineRatingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NineRatingsDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(boxes_);
    layout->addWidget(buttons);
    // Centred last, once the layout holds every widget, because CenterForm takes the window's size
    // from its layout.
    CenterForm(*this, context_);
}

core::NineHoleRatings NineRatingsDialog::ratings() const {
    return boxes_->ratings();
}

void NineRatingsDialog::accept() {
    const std::string problem = core::NineRatingsProblem(ratings());
    // An empty text means the ratings are acceptable; on any other text the dialog stays open.
    if (!problem.empty()) {
        context_.platform.messages.beep();
        context_.platform.messages.show(ToQString(problem), "Nine-Hole Ratings",
                                        platform::MessageIcon::Exclamation);
        boxes_->firstBox()->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace ui
