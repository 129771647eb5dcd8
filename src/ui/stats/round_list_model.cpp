/*
 * Builds the row model behind the Round History list. Each row pairs a round's display texts with
 * the numbers that its columns sort by. The columns show the texts from RoundListRowOf but sort on
 * the figures, date, fairways and penalties kept beside them, so a numeric column sorts by value
 * rather than by its text.
 */
#include "ui/stats/round_list_model.h"

namespace ui {
namespace {

// Right alignment for the numeric columns; Date keeps the default alignment.
constexpr Qt::Alignment Number = Qt::AlignRight | Qt::AlignVCenter;

std::vector<RowColumn<ListedRound>> Columns() {
    using R = const ListedRound&;
    return {
        {"Date", [](R r) { return r.texts.date; }, [](R r) { return r.date; }},
        {"Front", [](R r) { return r.texts.front; },
         [](R r) { return double(r.figures.FrontScore); }, Number},
        {"Back", [](R r) { return r.texts.back; }, [](R r) { return double(r.figures.BackScore); },
         Number},
        {"Total", [](R r) { return r.texts.total; },
         [](R r) { return double(r.figures.TotalScore()); }, Number},
        {"Putts", [](R r) { return r.texts.putts; },
         [](R r) { return double(r.figures.TotalPutts()); }, Number},
        {"Fairways", [](R r) { return r.texts.fairways; }, [](R r) { return double(r.fairways); },
         Number},
        {"Greens", [](R r) { return r.texts.greens; },
         [](R r) { return double(r.figures.RoundGreens); }, Number},
        {"Penalties", [](R r) { return r.texts.penalties; },
         [](R r) { return double(r.penalties); }, Number},
        // "9" marks a nine-hole round; it is not in the course's statistics.
        {"Holes", [](R r) { return r.texts.holes; },
         [](R r) { return r.texts.holes.empty() ? 18.0 : 9.0; }, Number},
    };
}

} // namespace

RoundListModel* NewRoundListModel(QObject* parent) {
    return new RoundListModel(Columns(), parent);
}

void ShowRounds(RoundListModel& model, const core::CourseState& course,
                const std::vector<core::ScorecardRound>& rounds) {
    // The figures depend on the course's pars: a copy keeps the rows as they were read.
    model.setRows(rounds.size(), [course, &rounds](size_t row) {
        // Rows run newest first. With 5 rounds, row 0 shows journal index 4 and row 4 shows index
        // 0. The index is kept in the row texts so that actions reach the right journal entry.
        const size_t index = rounds.size() - 1 - row;
        const core::ScorecardRound& round = rounds[index];
        const core::RoundFigures figures = core::ComputeRoundFigures(course, round);
        return ListedRound{core::RoundListRowOf(index, round, figures), figures, round.EntryDate,
                           round.RoundFairways, round.RoundPenalties};
    });
}

} // namespace ui
