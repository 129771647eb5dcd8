/*
 * Builds the slope index converter: a group holding the handicap index box, an editable slope list
 * and a format chooser, above a row of Calculate, Clear and Quit buttons. calculate reads both
 * inputs as typed and writes into its own panel each of the two texts core returns for them, the
 * course handicap and the playing handicap for the chosen format. clear empties the index and both
 * panels. Pressing Enter in either box runs calculate, and so does a change of format while a
 * result is shown.
 */
#include "ui/handicap/slope_index_converter.h"

#include "core/handicap/handicap_systems.h"
#include "core/handicap/slope.h"
#include "core/handicap/slope_converter.h"
#include "platform/three_d_button.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/resources.h"
#include "ui/app/window_routines.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ui {
namespace {

// A sunken frame that groups controls, as the window's engraved lines do.
QFrame* AddGroup(QWidget* parent, const QString& name) {
    auto* group = new QFrame(parent);
    group->setObjectName(name);
    group->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return group;
}

} // namespace

SlopeIndexConverter::SlopeIndexConverter(AppContext& context, QWidget* parent) : QDialog(parent) {
    setObjectName("Form8");
    setWindowTitle("Slope Index Converter");

    QFrame* figures = AddGroup(this, "Figures");
    auto* picture = new QLabel(figures);
    picture->setObjectName("Image1");
    picture->setPixmap(Picture("converter"));

    index_ = MakeBox(figures, "Text1", 6);
    slope_ = new QComboBox(figures);
    slope_->setObjectName("Combo1");
    // Editable, so that a slope missing from the list can be typed; NoInsert keeps typed values
    // out of the item list.
    slope_->setEditable(true);
    slope_->setInsertPolicy(QComboBox::NoInsert);
    result_ = new platform::ThreeDPanel(figures);
    result_->setObjectName("SSPanel1");
    result_->setMinimumHeight(fontMetrics().height() + 12);

    auto* grid = new QGridLayout(figures);
    grid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    QLabel* indexCaption = MakeLabel(figures, "Label1", "Your Handicap Index");
    indexCaption->setBuddy(index_);
    index_->setToolTip(ToQString(core::SlopeIndexNote));
    grid->addWidget(indexCaption, 0, 1);
    grid->addWidget(index_, 0, 2);
    QLabel* slopeCaption = MakeLabel(figures, "Label2", "Slope Rating of Golf course");
    slopeCaption->setBuddy(slope_);
    slope_->setAccessibleName("Slope Rating of Golf course");
    grid->addWidget(slopeCaption, 1, 1);
    grid->addWidget(slope_, 1, 2);
    grid->addWidget(MakeLabel(figures, "Label3", "Your Handicap for this course"), 2, 1);
    grid->addWidget(result_, 2, 2);
    format_ = new QComboBox(figures);
    format_->setObjectName("FormatCombo");
    // Each item carries the format's enum value as its data, so calculate casts currentData back
    // to core::WhsFormat whatever the order of the items.
    for (const core::WhsFormatAllowance& f : core::WhsFormats)
        format_->addItem(QString("%1 (%2 %)").arg(ToQString(f.name)).arg(f.percent),
                         static_cast<int>(f.format));
    QLabel* formatCaption = MakeLabel(figures, "FormatCaption", "Format of play");
    formatCaption->setBuddy(format_);
    grid->addWidget(formatCaption, 3, 1);
    grid->addWidget(format_, 3, 2);
    playing_ = new platform::ThreeDPanel(figures);
    playing_->setObjectName("PlayingPanel");
    playing_->setMinimumHeight(fontMetrics().height() + 12);
    grid->addWidget(MakeLabel(figures, "PlayingCaption", "Your Playing Handicap"), 4, 1);
    grid->addWidget(playing_, 4, 2);
    grid->setColumnStretch(1, 1);

    QFrame* commands = AddGroup(this, "Commands");
    auto* row = new QHBoxLayout(commands);
    auto addButton = [commands, row](const QString& name, const QString& caption) {
        platform::ThreeDButton* button = MakeThreeDButton(commands, name, caption);
        // Every button is one and a half times the width of the word Calculate and three text
        // lines tall, so all three come out the same size.
        button->setMinimumSize(button->fontMetrics().horizontalAdvance("Calculate") * 3 / 2,
                               button->fontMetrics().height() * 3);
        row->addWidget(button);
        return button;
    };
    connect(addButton("SSCommand1", "Calculate"), &QToolButton::clicked, this,
            &SlopeIndexConverter::calculate);
    connect(addButton("SSCommand2", "Clear"), &QToolButton::clicked, this,
            &SlopeIndexConverter::clear);
    connect(addButton("SSCommand3", "Quit"), &QToolButton::clicked, this,
            &SlopeIndexConverter::close);

    auto* window = new QVBoxLayout(this);
    window->addWidget(figures);
    window->addWidget(commands);
    // SetFixedSize keeps the dialog at its layout's size hint, so the user cannot resize it.
    window->setSizeConstraint(QLayout::SetFixedSize);

    // Enter in either box calculates: both are read as they stand.
    connect(index_, &QLineEdit::returnPressed, this, &SlopeIndexConverter::calculate);
    connect(slope_->lineEdit(), &QLineEdit::returnPressed, this, &SlopeIndexConverter::calculate);
    // Another format changes only the playing handicap of a result already shown.
    connect(format_, &QComboBox::currentIndexChanged, this, [this] {
        // An empty result caption means nothing has been calculated yet or Clear was pressed, and
        // in that case a change of format does nothing.
        if (!result_->caption().isEmpty())
            calculate();
    });

    CenterForm(*this, context);
    index_->setText(ToQString(core::ConverterIndexText(context.state.handicap.HandicapIndex)));
    // One item for each whole slope from LowestSlope to HighestSlope inclusive; the next line then
    // selects the item whose text is StandardSlope.
    for (int slope = core::LowestSlope; slope <= core::HighestSlope; ++slope)
        slope_->addItem(QString::number(slope));
    slope_->setCurrentIndex(slope_->findText(QString::number(core::StandardSlope)));
    index_->setFocus();
}

void SlopeIndexConverter::calculate() {
    // Both inputs go to core as raw text, so checking them is left to the core conversion
    // functions.
    const std::string index = ToCore(index_->text());
    const std::string slope = ToCore(slope_->currentText());
    result_->setCaption(ToQString(core::ConvertedHandicapText(index, slope)));
    playing_->setCaption(ToQString(core::ConvertedPlayingHandicapText(
        index, slope, static_cast<core::WhsFormat>(format_->currentData().toInt()))));
}

void SlopeIndexConverter::clear() {
    // Only the index is cleared: the slope and the format keep their selection, and focus goes
    // back to the index.
    index_->clear();
    result_->setCaption(QString());
    playing_->setCaption(QString());
    index_->setFocus();
}

} // namespace ui
