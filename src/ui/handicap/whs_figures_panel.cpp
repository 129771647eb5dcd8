/*
 * Shows the WHS figures in a small grid: the index, the course handicap, a format chooser with the
 * playing handicap it gives, a status line, and a History button whose click only emits
 * historyRequested. showFigures writes the index and course handicap texts and stores the history
 * and course. A later change of format can then recompute the playing handicap alone from the
 * stored values.
 */
#include "ui/handicap/whs_figures_panel.h"

#include "core/handicap/handicap_systems.h"
#include "core/handicap/playing_handicap_figure.h"
#include "platform/three_d_button.h"
#include "ui/app/qt_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace ui {
namespace {

// A centred, sunken label at least 50 pixels wide that shows one value.
QLabel* ValueLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(50);
    return label;
}

} // namespace

WhsFiguresPanel::WhsFiguresPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("WhsFigures");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    QFont heading = font();
    heading.setBold(true);
    auto* indexCaption = new QLabel("WHS Index", this);
    indexCaption->setFont(heading);
    index_ = ValueLabel(this, "WhsIndex");
    auto* courseCaption = new QLabel("WHS Course Handicap", this);
    courseCaption->setFont(heading);
    courseHandicap_ = ValueLabel(this, "WhsCourseHandicap");
    format_ = new QComboBox(this);
    format_->setObjectName("WhsFormat");
    format_->setAccessibleName("Format of play");
    // Item data is the format's enum value, which format() casts back, so the order of the items
    // does not matter.
    for (const core::WhsFormatAllowance& f : core::WhsFormats)
        format_->addItem(QString("%1 (%2 %)").arg(ToQString(f.name)).arg(f.percent),
                         static_cast<int>(f.format));
    playingHandicap_ = ValueLabel(this, "WhsPlayingHandicap");
    auto* playingCaption = new QLabel("Playing Handicap", this);
    playingCaption->setFont(heading);
    playingCaption->setBuddy(format_);
    // The signal is connected only after the items have been added, so filling the list does not
    // trigger a recompute. Until showFigures runs, history_ and course_ hold their default values.
    connect(format_, &QComboBox::currentIndexChanged, this, &WhsFiguresPanel::showPlayingHandicap);
    status_ = new QLabel(this);
    status_->setObjectName("WhsStatus");
    auto* history = new platform::ThreeDButton("History", this);
    history->setObjectName("WhsHistoryButton");
    history->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(history, &QToolButton::clicked, this, &WhsFiguresPanel::historyRequested);
    for (QLabel* index : {indexCaption, index_})
        index->setToolTip(ToQString(core::WhsIndexNote));
    for (QLabel* course : {courseCaption, courseHandicap_})
        course->setToolTip(ToQString(core::WhsCourseHandicapNote));

    layout->addWidget(indexCaption, 0, 0);
    layout->addWidget(index_, 0, 1);
    layout->addWidget(courseCaption, 0, 2);
    layout->addWidget(courseHandicap_, 0, 3);
    layout->addWidget(playingCaption, 1, 0);
    layout->addWidget(playingHandicap_, 1, 1);
    layout->addWidget(format_, 1, 2, 1, 2);
    layout->addWidget(history, 0, 5, 3, 1);
    layout->addWidget(status_, 2, 0, 1, 5);
    layout->setColumnStretch(4, 1);
}

void WhsFiguresPanel::showFigures(const core::WhsFigures& figures,
                                  const std::optional<core::WhsCourse>& course) {
    index_->setText(ToQString(core::WhsIndexText(figures.history.indexTenths)));
    courseHandicap_->setText(ToQString(core::WhsCourseHandicapText(figures.history, course)));
    // These must be stored before showPlayingHandicap runs, because it reads the members and not
    // the arguments; in the other order it would show the playing handicap of the previous
    // figures.
    history_ = figures.history;
    course_ = course;
    showPlayingHandicap();
    std::string status = core::WhsStatusText(figures.history);
    // A non-empty journal reason takes the place of the status derived from the history, and an
    // empty reason leaves WhsStatusText in place.
    if (!figures.journal.reason.empty())
        status = figures.journal.reason;
    status_->setText(ToQString(status));
}

core::WhsFormat WhsFiguresPanel::format() const {
    return static_cast<core::WhsFormat>(format_->currentData().toInt());
}

void WhsFiguresPanel::showPlayingHandicap() {
    playingHandicap_->setText(ToQString(core::WhsPlayingHandicapText(history_, course_, format())));
}

} // namespace ui
