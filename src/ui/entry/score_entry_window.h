#pragma once

#include "core/entry/round_folding.h"
#include "core/rounds/nine_ratings.h"
#include "ui/app/app_context.h"

#include <QDialog>

#include <array>
#include <optional>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class ThreeDButton;
}

namespace ui {

class ConfirmationLine;

// "Add a New Score": one round typed hole by hole, saved into the open course,
// printed as a scorecard and handed to the handicap. objectName "Score2".
class ScoreEntryWindow : public QDialog {
    Q_OBJECT
public:
    ScoreEntryWindow(AppContext& context, QWidget* parent = nullptr);

    // The command buttons. "Done" asks before it discards a typed, unsaved round, and so
    // do Escape and the window's close button.
    void save();
    void nextScore();
    void done();
    void reject() override;
    void printScorecard();
    void handOverToHandicap();
    void nextDay();
    void previousDay();
    void explainSandEntries();

    // "18 Holes", "Front 9" or "Back 9": the holes of the round typed.
    void chooseHoles(core::RoundHoles holes);
    core::RoundHoles holes() const { return round_.Holes; }

    // The round as typed so far.
    const core::ScorecardRound& round() const { return round_; }

    // Fills the window with journaled round `index` (0 = the oldest) to correct it: "Save"
    // then replaces that round, with the same checks and without congratulations.
    void startCorrection(size_t index, const core::ScorecardRound& round);
    bool correctionSaved() const { return correcting_ && savedRound_.has_value(); }
signals:
    // A round has been folded into the course and its file rewritten.
    void roundSaved();
    // The handicap window opened from here has closed; the handicap may have changed.
    void handicapUpdated();

private:
    // Builders of the controls, one for each group, in the order the window creates them.
    void build();
    QHBoxLayout* buildDateRow();
    void buildHolesChoice(QHBoxLayout& row);
    QGridLayout* buildCard();
    void buildHoleBoxes(QGridLayout& card);
    QGridLayout* buildOptionalFigures();
    QFrame* buildAdjustedPanel();
    QFrame* buildStatisticsPanel();
    QHBoxLayout* buildCommands();
    void connectCommands();
    void noteTyping();
    void orderTabs();
    // A right-aligned label wide enough for any total or figure the window shows.
    QLabel* makeFigure(QWidget* parent, const QString& name);

    void scoreChanged(int hole, const QString& text);
    void puttsChanged(int hole, const QString& text);
    void fairwaysChanged(const QString& text);
    void validateRoundDate();
    void showEntryDate();
    void clearRound();
    void showPanels(const core::RoundFigures& figures);
    void congratulate(const core::SaveOutcome& outcome, bool holesInOne);
    // Checks the card as "Save" does, asking about holes without putts, and folds it into
    // `course`; a refused card is reported and leaves `course` as it was.
    core::SaveOutcome checkAndFold(core::CourseState& course);
    void saveCorrection();
    // The ratings of the nines to keep with a first nine-hole round; false when the user
    // cancelled, and nothing is to be saved.
    bool askNineRatings(std::optional<core::NineHoleRatings>& ratings);
    void handOverNine();
    // Asks whether a round typed since the card was cleared or saved may go unsaved.
    bool mayDiscardTypedRound();
    // When no handicap file is chosen: offers to create one for the round. True when one
    // was created, and is now the handicap.
    bool offerNewHandicapFile();

    AppContext& context_;
    core::ScorecardRound round_;
    // The round as it was saved, for the scorecard and the handicap.
    std::optional<core::ScorecardRound> savedRound_;
    core::RoundFigures savedFigures_;
    std::optional<size_t> correcting_; // the journaled round being corrected
    // A box was typed into while the card could still be saved.
    bool typedUnsaved_ = false;
    core::ScorecardRound correctedRound_; // as it was saved

    std::array<QLineEdit*, 19> scoreBoxes_{};    // 1-based
    std::array<QLineEdit*, 19> puttBoxes_{};     // 1-based
    std::array<QRadioButton*, 3> holesChoice_{}; // 18 holes, front, back
    QLineEdit* fairwaysBox_ = nullptr;
    QLineEdit* penaltiesBox_ = nullptr;
    QLineEdit* sandShotsBox_ = nullptr;
    QLineEdit* sandSavesBox_ = nullptr;
    QLineEdit* attemptsBox_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QLabel* frontScoreLabel_ = nullptr;
    QLabel* frontPuttsLabel_ = nullptr;
    QLabel* backScoreLabel_ = nullptr;
    QLabel* backPuttsLabel_ = nullptr;
    QLabel* totalScoreLabel_ = nullptr;
    QLabel* totalPuttsLabel_ = nullptr;
    std::array<QLabel*, 15> statisticsLabels_{}; // Label5..Label19
    std::array<QLabel*, 4> standardLabels_{};    // Label35..Label38
    std::array<QLabel*, 4> usgaLabels_{};        // Label39..Label42
    QPushButton* saveButton_ = nullptr;
    QPushButton* nextScoreButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* updateHandicapButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
    QPushButton* plusButton_ = nullptr;
    QPushButton* minusButton_ = nullptr;
    platform::ThreeDButton* sandHelpButton_ = nullptr;
    ConfirmationLine* confirmation_ = nullptr;
};

} // namespace ui
