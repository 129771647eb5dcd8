/*
 * Shows a card of tour awards by year. A list of the years from FirstAwardsYear to LastAwardsYear
 * sits on the left, and on the right are bold fields, one per Rows entry, filled from
 * FindAwardsYear when a year is selected. Rows gives captions and object names in display order,
 * and FieldOf maps the same index to an AwardsYear member, so the two must stay in step. Each
 * field's width is fixed up front from its widest text over all years.
 */
#include "ui/extras/awards_window.h"

#include "core/extras/reference_cards.h"
#include "platform/three_d_button.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace ui {
namespace {

// One line of the card: caption text, the caption label's object name, the field label's object
// name, and whether a separator follows.
struct Row {
    const char* caption;
    const char* captionName;
    const char* fieldName;
    bool groupEnds; // an etched line follows
};
// Top to bottom: the players of the year, the money lists, the scoring trophies.
constexpr Row Rows[] = {
    {"PGA Player of the Year", "Label2", "PGAYear", false},
    {"LPGA Player of the Year", "Label5", "LPGAYear", true},
    {"Leading Money Winner PGA", "Label3", "MoneyPGA", false},
    {"Leading Money Winner LPGA", "Label6", "MoneyLPGA", false},
    {"Senior Money Winner", "Label8", "SeniorMoney", true},
    {"Vardon Trophy", "Label4", "Vardon", false},
    {"Vare Trophy", "Label7", "Vare", false},
};

// The index follows the order of Rows. Any index above 5 returns the Vare trophy.
std::string FieldOf(const core::AwardsYear& row, int index) {
    switch (index) {
    case 0:
        return row.pgaPlayerOfYear;
    case 1:
        return row.lpgaPlayerOfYear;
    case 2:
        return row.pgaMoneyLeader;
    case 3:
        return row.lpgaMoneyLeader;
    case 4:
        return row.seniorMoneyLeader;
    case 5:
        return row.vardonTrophy;
    default:
        return row.vareTrophy;
    }
}

// An etched separator: a dark line with a light one under it.
QLayout* AddSeparator(QWidget* parent, const char* dark, const char* light) {
    // Zero spacing keeps the two 1-pixel lines touching, so they read as a single etched line.
    auto* pair = new QVBoxLayout;
    pair->setSpacing(0);
    const std::pair<const char*, QColor> lines[] = {{dark, ShadowColor}, {light, LightColor}};
    for (const auto& [name, color] : lines) {
        auto* line = new QFrame(parent);
        line->setObjectName(name);
        line->setFrameShape(QFrame::NoFrame);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, color);
        line->setPalette(palette);
        line->setAutoFillBackground(true);
        line->setFixedHeight(1);
        pair->addWidget(line);
    }
    return pair;
}

// The widest text a field shows over every year of the card.
int WidestField(const QFontMetrics& metrics, int index) {
    int widest = 0;
    // Years that FindAwardsYear does not find are skipped; when no year is found, the width is 0.
    for (int year = core::FirstAwardsYear; year <= core::LastAwardsYear; ++year)
        if (const core::AwardsYear* row = core::FindAwardsYear(year))
            widest = std::max(widest, metrics.horizontalAdvance(ToQString(FieldOf(*row, index))));
    return widest;
}

} // namespace

// The empty string in the list becomes a blank line between the two paragraphs.
QString AwardsWindow::ScoringAveragesText() {
    return QStringList{"The VARDON TROPHY is presented to the PGA",
                       "player with the lowest scoring average.", "",
                       "The LPGA recognizes it's lowest scoring", "average with the VARE TROPHY."}
        .join(LineBreak);
}

AwardsWindow::AwardsWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Form12");
    setWindowTitle("Awards & Trophies - PGA, LPGA & Senior Tours");
    UseLightGrey(*this);
    // The year list is white on the grey face, in any theme.
    UseFixedBackground(*this, Qt::white, QPalette::Base);

    QLabel* yearLabel = MakeLabel(this, "Label1", "Year", Qt::AlignCenter);
    yearBox_ = new QListWidget(this);
    yearBox_->setObjectName("yearbox");
    yearBox_->setAccessibleName("Year");
    yearBox_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int year = core::FirstAwardsYear; year <= core::LastAwardsYear; ++year)
        yearBox_->addItem(QString::number(year));
    // Wide enough for five digits, a scroll bar and 16 pixels of margin.
    yearBox_->setFixedWidth(yearBox_->fontMetrics().horizontalAdvance("00000") +
                            yearBox_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    connect(yearBox_, &QListWidget::itemSelectionChanged, this, &AwardsWindow::yearClicked);
    auto* years = new QVBoxLayout;
    years->addWidget(yearLabel);
    years->addWidget(yearBox_);

    auto* card = new QGridLayout;
    int gridRow = 0;
    // Rows is indexed by the field index, so each field takes its caption and object names from
    // the same position.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Row& row = Rows[i];
        card->addWidget(MakeLabel(this, row.captionName, row.caption), gridRow, 0);
        fields_[i] = MakeLabel(this, row.fieldName, QString());
        QFont bold = fields_[i]->font();
        bold.setBold(true);
        fields_[i]->setFont(bold);
        // The minimum width is the widest text over all years plus one average character. For
        // example, a widest text of 180 pixels with 7-pixel characters gives 187, so changing
        // years never resizes the card.
        fields_[i]->setMinimumWidth(WidestField(fields_[i]->fontMetrics(), int(i)) +
                                    fields_[i]->fontMetrics().averageCharWidth());
        card->addWidget(fields_[i], gridRow++, 1);
        if (row.groupEnds) {
            // Two rows end a group. The separator after row index 1 is named Line1/Line2, and the
            // one after row index 4 is named Line3/Line4.
            bool first = i < 2;
            card->addLayout(
                AddSeparator(this, first ? "Line1" : "Line3", first ? "Line2" : "Line4"), gridRow++,
                0, 1, 2);
        }
    }
    card->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 20);
    // An empty stretching row sits between the last field and the buttons and takes up any spare
    // height.
    card->setRowStretch(gridRow++, 1);

    club_ = MakeThreeDButton(this, "Club", "Club House");
    connect(club_, &QToolButton::clicked, this, &QDialog::accept);
    info_ = MakeThreeDButton(this, "SSCommand1", "Info");
    connect(info_, &QToolButton::clicked, this, &AwardsWindow::showInfo);
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    for (platform::ThreeDButton* button : {club_, info_}) {
        // Both buttons get the same minimum size, measured from the longer caption "Club House".
        button->setMinimumSize(button->fontMetrics().horizontalAdvance("Club House") + 24,
                               button->fontMetrics().height() * 2);
        commands->addWidget(button);
        commands->addStretch();
    }
    card->addLayout(commands, gridRow, 0, 1, 2);

    auto* window = new QHBoxLayout(this);
    window->addLayout(years);
    window->addSpacing(fontMetrics().averageCharWidth() * 2);
    window->addLayout(card);
    window->setSizeConstraint(QLayout::SetFixedSize);
    CenterForm(*this, context_);
}

// A change that leaves nothing selected keeps the fields as they are. A selected year without data
// blanks every field.
void AwardsWindow::yearClicked() {
    const QList<QListWidgetItem*> selected = yearBox_->selectedItems();
    if (selected.isEmpty())
        return;
    year_ = selected.front()->text();
    const core::AwardsYear* row = core::FindAwardsYear(year_.toInt());
    // Every field is written, so nothing of the previous year stays.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(row ? ToQString(FieldOf(*row, int(i))) : QString());
}

// The text comes from ScoringAveragesText and is shown with a single OK button.
void AwardsWindow::showInfo() {
    context_.platform.messages.show(ScoringAveragesText(), "Scoring Averages",
                                    platform::MessageIcon::Information,
                                    platform::MessageButtons::Ok);
}

} // namespace ui
