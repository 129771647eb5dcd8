/*
 * Shows the text fields of one round in a form, prefilled from a core::RoundEditTexts, and reads
 * them back as texts. The constructor creates each box and check box with its own object name,
 * lays them out in labelled rows and wires Ok and Cancel to accept and reject. texts() copies
 * every control back into a fresh struct and does no parsing itself.
 */
#include "ui/handicap/round_edit_dialog.h"
#include "ui/app/qt_text.h"
#include "ui/handicap/pcc_validator.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace ui {
namespace {

// Creates a line edit owned by parent, filled with the core text and given an object name that
// identifies it among the dialog's children.
QLineEdit* Box(QWidget* parent, const char* name, const std::string& text) {
    auto* box = new QLineEdit(ToQString(text), parent);
    box->setObjectName(name);
    return box;
}

} // namespace

RoundEditDialog::RoundEditDialog(const core::RoundEditTexts& t, QWidget* parent) : QDialog(parent) {
    setObjectName("RoundEdit");
    setWindowTitle("Correct a Round");
    auto* form = new QFormLayout(this);
    date_ = Box(this, "EditDate", t.date);
    adjusted_ = Box(this, "EditAdjustedScore", t.adjustedScore);
    rating_ = Box(this, "EditCourseRating", t.courseRating);
    slope_ = Box(this, "EditSlopeRating", t.slopeRating);
    tournament_ = new QCheckBox(this);
    tournament_->setObjectName("EditTournament");
    tournament_->setChecked(t.tournament);
    gross_ = Box(this, "EditGrossScore", t.grossScore);
    whsAdjusted_ = Box(this, "EditWhsAdjustedScore", t.whsAdjustedScore);
    par_ = Box(this, "EditPar", t.par);
    nine_ = new QCheckBox(this);
    nine_->setObjectName("EditNineHoles");
    nine_->setChecked(t.nineHoles);
    nine_->setToolTip("The scores, course rating, slope and par are those of the nine played");
    pcc_ = Box(this, "EditPcc", t.pcc);
    // Parenting the validator to the box ties its lifetime to the box, and any typing that the PCC
    // classifier refuses is rejected as it is typed.
    pcc_->setValidator(new PccValidator(pcc_));
    pcc_->setPlaceholderText("0");
    form->addRow("Date (mm/dd/yyyy):", date_);
    form->addRow("Adjusted Gross Score:", adjusted_);
    form->addRow("Course Rating:", rating_);
    form->addRow("Slope Rating:", slope_);
    form->addRow("Tournament Score:", tournament_);
    form->addRow("Gross Score:", gross_);
    form->addRow("WHS Adjusted Gross Score:", whsAdjusted_);
    form->addRow("Par:", par_);
    form->addRow("9 holes:", nine_);
    form->addRow("PCC:", pcc_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Reads every control as it stands, so a box left empty yields an empty string and not the
// placeholder 0.
core::RoundEditTexts RoundEditDialog::texts() const {
    core::RoundEditTexts t;
    t.date = ToCore(date_->text());
    t.adjustedScore = ToCore(adjusted_->text());
    t.courseRating = ToCore(rating_->text());
    t.slopeRating = ToCore(slope_->text());
    t.tournament = tournament_->isChecked();
    t.grossScore = ToCore(gross_->text());
    t.whsAdjustedScore = ToCore(whsAdjusted_->text());
    t.par = ToCore(par_->text());
    t.nineHoles = nine_->isChecked();
    t.pcc = ToCore(pcc_->text());
    return t;
}

} // namespace ui
