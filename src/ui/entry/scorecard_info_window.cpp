/*
 * Builds the optional scorecard information dialog: three partner boxes, a weather box, and a
 * tournament name and result. Each box copies its text into context_.state.scorecard as it is
 * typed, so the texts are there whatever way the dialog closes. The constructor clears
 * PartnersGiven and WeatherGiven. Only print() sets these two flags and TournamentGiven, from
 * whether the boxes hold text, before it accepts.
 */
#include "ui/entry/scorecard_info_window.h"

#include "platform/three_d_button.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ui {

namespace {

// An untitled group box that carries the given object name.
QGroupBox* MakeGroup(QWidget* parent, const QString& name) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

ScorecardInfoWindow::ScorecardInfoWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Form10");
    setWindowTitle("Optional Scorecard Information");

    QGroupBox* partners = buildPartners();
    QGroupBox* weather = buildWeather();
    QGroupBox* tournament = buildTournament();
    printButton_ = MakeThreeDButton(this, "SSCommand1", "Print");
    // The button is three "Print" widths wide and two text lines plus 8 pixels high.
    printButton_->setMinimumSize(fontMetrics().horizontalAdvance("Print") * 3,
                                 fontMetrics().height() * 2 + 8);

    auto* window = new QVBoxLayout(this);
    window->addWidget(partners);
    window->addWidget(weather);
    window->addWidget(tournament);
    window->addWidget(printButton_, 0, Qt::AlignHCenter);
    // The dialog keeps the size its contents ask for and cannot be resized.
    window->setSizeConstraint(QLayout::SetFixedSize);

    ChainTabOrder({partner1_, partner2_, partner3_, weather_, tournamentName_, tournamentResult_,
                   printButton_});
    keepTypedTexts();
    connect(printButton_, &QToolButton::clicked, this, &ScorecardInfoWindow::print);

    CenterForm(*this, context_);
    core::ScorecardInfo& info = context_.state.scorecard;
    // These two flags are cleared each time the window opens, so choices from an earlier print do
    // not carry over unless Print is pressed again.
    info.PartnersGiven = 0;
    info.WeatherGiven = 0;
}

QGroupBox* ScorecardInfoWindow::buildPartners() {
    // Each partner box is at least 48 average characters wide.
    const int boxWidth = fontMetrics().averageCharWidth() * 48;
    QGroupBox* partners = MakeGroup(this, "Frame1");
    partner1_ = MakeBox(partners, "Text1");
    partner2_ = MakeBox(partners, "Text2");
    partner3_ = MakeBox(partners, "Text3");
    auto* partnerRows = new QVBoxLayout(partners);
    partnerRows->addWidget(MakeLabel(partners, "Label2", "Playing Partners:"));
    int partner = 0;
    for (QLineEdit* b : {partner1_, partner2_, partner3_}) {
        b->setMinimumWidth(boxWidth);
        // The pre-increment numbers the boxes 1 to 3.
        b->setAccessibleName(QString("Playing partner %1").arg(++partner));
        partnerRows->addWidget(b);
    }
    return partners;
}

QGroupBox* ScorecardInfoWindow::buildWeather() {
    QGroupBox* weather = MakeGroup(this, "Frame2");
    weather_ = MakeBox(weather, "Text4");
    auto* weatherRows = new QVBoxLayout(weather);
    weatherRows->addWidget(MakeCaption(weather, "Label4", "Weather Conditions:", weather_));
    weatherRows->addWidget(weather_);
    return weather;
}

QGroupBox* ScorecardInfoWindow::buildTournament() {
    QGroupBox* tournament = MakeGroup(this, "Frame3");
    tournamentName_ = MakeBox(tournament, "Text5");
    tournamentResult_ = MakeBox(tournament, "Text6");
    auto* tournamentRows = new QGridLayout(tournament);
    tournamentRows->addWidget(
        MakeLabel(tournament, "Label5", "If a Tournament add the following Information:"), 0, 0, 1,
        2);
    tournamentRows->addWidget(
        MakeCaption(tournament, "Label1", "Tournament Name:", tournamentName_), 1, 0);
    tournamentRows->addWidget(tournamentName_, 1, 1);
    tournamentRows->addWidget(MakeCaption(tournament, "Label3", "Your Result:", tournamentResult_),
                              2, 0);
    tournamentRows->addWidget(tournamentResult_, 2, 1);
    return tournament;
}

// Every box keeps its text in the shared scorecard information as it is typed.
void ScorecardInfoWindow::keepTypedTexts() {
    core::ScorecardInfo& info = context_.state.scorecard;
    // The connection uses this window as its context, so it is dropped together with the window.
    // The string is written through the reference on every edit.
    auto keep = [this](QLineEdit* b, std::string& text) {
        connect(b, &QLineEdit::textChanged, this,
                [&text](const QString& typed) { text = ToCore(typed); });
    };
    keep(partner1_, info.PlayingPartner1);
    keep(partner2_, info.PlayingPartner2);
    keep(partner3_, info.PlayingPartner3);
    keep(weather_, info.WeatherConditions);
    keep(tournamentName_, info.TournamentName);
    keep(tournamentResult_, info.TournamentResult);
}

void ScorecardInfoWindow::print() {
    core::ScorecardInfo& info = context_.state.scorecard;
    // One non-empty partner box is enough to set the flag. The flags are read from the boxes'
    // current text.
    info.PartnersGiven =
        !partner1_->text().isEmpty() || !partner2_->text().isEmpty() || !partner3_->text().isEmpty()
            ? 1
            : 0;
    info.WeatherGiven = weather_->text().isEmpty() ? 0 : 1;
    info.TournamentGiven =
        !tournamentName_->text().isEmpty() || !tournamentResult_->text().isEmpty() ? 1 : 0;
    accept();
}

} // namespace ui
