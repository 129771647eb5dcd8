#include "ui/extras/majors_window.h"

#include "core/extras/reference_cards.h"
#include "platform/picture_box.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

const QColor TitleColor{255, 0, 0};
const QColor CaptionColor{0, 0, 255};

// Result fields in pixels inside the panel: two columns, two blocks of three rows.
constexpr int LeftColumn = 80;
constexpr int RightColumn = 290;
constexpr int FieldWidth = 128;
constexpr int UpperRows[3] = {26, 46, 66};
constexpr int LowerRows[3] = {152, 172, 192};
// Rows are 20 pixels apart; one-line fields leave room for the borders between them.
constexpr int LineHeight = 18;
constexpr int FieldIndent = 2;

struct Block {
    const char* prefix;
    int column;
    const int* rows;
};
// In the table's order: The Masters, British Open, US Open, PGA.
constexpr Block Blocks[core::MajorCount] = {{"Mast", LeftColumn, UpperRows},
                                            {"BO", LeftColumn, LowerRows},
                                            {"US", RightColumn, UpperRows},
                                            {"PGA", RightColumn, LowerRows}};

struct Embossed {
    const char* text;
    int x;
    int y;
    bool title;
};
// Positions in twips from the panel's corner.
constexpr Embossed Texts[] = {
    {"THE MASTERS", 1250, 200, true}, {"BRITISH OPEN", 1250, 2080, true},
    {"US OPEN", 4500, 200, true},     {"PGA", 4500, 2080, true},
    {"Winner", 440, 430, false},      {"Winner", 440, 2330, false},
    {"Winner", 3570, 430, false},     {"Winner", 3570, 2330, false},
    {"Score", 510, 730, false},       {"Course", 450, 2630, false},
    {"Course", 3580, 730, false},     {"Course", 3580, 2630, false},
    {"Runner Up", 150, 1030, false},  {"Runner Up", 150, 2930, false},
    {"Runner Up", 3280, 1030, false}, {"Runner Up", 3280, 2930, false},
};

// Several runners-up share one text; each gets a line of its own whatever the font.
QString RunnerUpText(const std::string& text) {
    QStringList names;
    for (const std::string& name : core::RunnerUpNames(text))
        names << ToQString(name);
    return names.join('\n');
}

// The widest line any year shows in the fields.
int WidestFieldLine(const QFontMetrics& metrics) {
    int widest = 0;
    for (int year = core::FirstMajorsYear; year <= core::LastMajorsYear; ++year) {
        const core::MajorsYear* row = core::FindMajorsYear(year);
        if (!row)
            continue;
        for (const core::MajorResult& r : row->results)
            for (const QString& line :
                 {ToQString(r.winner), ToQString(r.scoreOrCourse), RunnerUpText(r.runnerUp)})
                for (const QString& part : line.split('\n'))
                    widest = std::max(widest, metrics.horizontalAdvance(part));
    }
    return widest;
}

} // namespace

MajorsWindow::MajorsWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Form5");
    setWindowTitle("THE MAJORS");
    UseLightGrey(*this);
    // The year list is white on the grey face, in any theme.
    UseFixedBackground(*this, Qt::white, QPalette::Base);

    // The panel keeps its design at the usual font and grows with a larger one, so that
    // the longest name of any year stays whole.
    QFontMetrics metrics(font());
    const double scale =
        std::max({1.0, double(metrics.height() + 2) / LineHeight,
                  double(WidestFieldLine(metrics) + 2 * FieldIndent + 4) / FieldWidth});
    auto scaled = [scale](int pixels) { return int(std::lround(pixels * scale)); };

    picture_ = new platform::PictureBox(this);
    picture_->setObjectName("Picture1");
    picture_->setFixedSize(scaled(440), scaled(262));

    int runnerUpHeight = 3 * metrics.lineSpacing() + 6;
    for (int t = 0; t < core::MajorCount; ++t) {
        const Block& block = Blocks[t];
        const QString prefix = block.prefix;
        QRect place(scaled(block.column), 0, scaled(FieldWidth), scaled(LineHeight));
        fields_[t][0] =
            addField(qPrintable(prefix + "_Win"), place.translated(0, scaled(block.rows[0])));
        fields_[t][1] =
            addField(qPrintable(prefix + "_Sc"), place.translated(0, scaled(block.rows[1])));
        place.setHeight(runnerUpHeight);
        fields_[t][2] =
            addField(qPrintable(prefix + "_RU"), place.translated(0, scaled(block.rows[2])));
        fields_[t][2]->setWordWrap(true);
        fields_[t][2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    QLabel* yearLabel = MakeLabel(this, "Label7", "Year", Qt::AlignCenter);
    yearBox_ = new QListWidget(this);
    yearBox_->setObjectName("Yearbox");
    yearBox_->setAccessibleName("Year");
    yearBox_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int year = core::FirstMajorsYear; year <= core::LastMajorsYear; ++year)
        yearBox_->addItem(QString::number(year));
    yearBox_->setFixedWidth(metrics.horizontalAdvance("00000") +
                            yearBox_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    connect(yearBox_, &QListWidget::itemSelectionChanged, this, &MajorsWindow::yearClicked);

    clubHouse_ = MakeButton(this, "Command1", "ClubHouse");
    clubHouse_->setDefault(true);
    connect(clubHouse_, &QPushButton::clicked, this, &QDialog::accept);

    auto* years = new QVBoxLayout;
    years->addWidget(yearLabel);
    years->addWidget(yearBox_, 1);
    years->addWidget(clubHouse_);
    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8);
    window->addWidget(picture_, 0, Qt::AlignTop);
    window->addLayout(years);
    window->setSizeConstraint(QLayout::SetFixedSize);
    CenterForm(*this, context_);

    // Drawn once into the panel's kept image, so it stays for the life of the window.
    DrawInsetFrame(*picture_);
    for (auto& tournament : fields_)
        for (QLabel* field : tournament)
            DrawControlBorder(*field, *picture_);
    for (const Embossed& text : Texts)
        DrawShadowText(*picture_, text.text, int(std::lround(text.x * scale)),
                       int(std::lround(text.y * scale)), text.title ? TitleColor : CaptionColor);
}

QLabel* MajorsWindow::addField(const char* name, const QRect& place) {
    auto* field = new QLabel(picture_);
    field->setObjectName(name);
    field->setGeometry(place);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setIndent(FieldIndent);
    return field;
}

void MajorsWindow::yearClicked() {
    const QList<QListWidgetItem*> selected = yearBox_->selectedItems();
    if (selected.isEmpty())
        return;
    year_ = selected.front()->text();
    if (year_.toInt() > 1930) {
        moreWinners();
        return;
    }
    showYear(core::FindMajorsYear(year_.toInt()));
}

void MajorsWindow::moreWinners() {
    int year = year_.toInt();
    showYear(year > 1930 ? core::FindMajorsYear(year) : nullptr);
}

void MajorsWindow::showYear(const core::MajorsYear* row) {
    // Every field is written, so nothing of the previous year stays.
    for (int t = 0; t < core::MajorCount; ++t) {
        const core::MajorResult* r = row ? &row->results[t] : nullptr;
        fields_[t][0]->setText(r ? ToQString(r->winner) : QString());
        fields_[t][1]->setText(r ? ToQString(r->scoreOrCourse) : QString());
        fields_[t][2]->setText(r ? RunnerUpText(r->runnerUp) : QString());
    }
}

} // namespace ui
