#include "ui/handicap/handicap_history_model.h"

#include "core/handicap/handicap_systems.h"

#include <memory>

namespace ui {
namespace {

// Rows with no figure (no index yet) have no key, and come last going up.
template <typename Number> std::optional<double> KeyOf(const std::optional<Number>& figure) {
    if (!figure)
        return std::nullopt;
    return static_cast<double>(*figure);
}

// An 18-hole round has no nine-hole differential: it comes last going up.
std::optional<double> NineKey(const ListedHandicapRound& r) {
    if (r.shown.nineDifferential.empty())
        return std::nullopt;
    return r.shown.nineDifferentialValue;
}

// The notes in the order a nine goes through them.
std::optional<double> NoteKey(const ListedHandicapRound& r) {
    static const std::string order[] = {"waiting", "paired", "estimated", "dropped"};
    for (size_t i = 0; i < std::size(order); ++i)
        if (r.shown.whsMark == order[i])
            return double(i);
    return std::nullopt;
}

std::vector<RowColumn<ListedHandicapRound>> Columns() {
    using R = const ListedHandicapRound&;
    constexpr Qt::Alignment Centre = Qt::AlignCenter;
    return {
        {"Date", [](R r) { return r.shown.date; }, [](R r) { return r.round.date; }, Centre},
        {"Adj Score", [](R r) { return r.shown.adjustedScore; },
         [](R r) { return double(r.round.adjustedScore); }, Centre},
        {"Rating", [](R r) { return r.shown.courseRating; },
         [](R r) { return double(r.round.courseRating); }, Centre},
        {"Slope", [](R r) { return r.shown.slopeRating; },
         [](R r) { return double(r.round.slopeRating); }, Centre},
        {"T", [](R r) { return r.shown.tournament; },
         [](R r) { return r.round.tournament ? 1.0 : 0.0; }, Centre},
        {"WHS Adj", [](R r) { return r.shown.whsAdjustedScore; },
         [](R r) { return double(r.round.whsAdjustedScore); }, Centre},
        {"Slope Diff", [](R r) { return r.shown.slopeDifferential; },
         [](R r) { return double(r.shown.slopeDifferentialValue); }, Centre,
         ToQString(core::SlopeDifferentialNote)},
        {"Index", [](R r) { return r.shown.handicapIndex; },
         [](R r) { return KeyOf(r.shown.handicapIndexValue); }, Centre,
         ToQString(core::SlopeIndexNote)},
        {"WHS Diff", [](R r) { return r.shown.whsDifferential; },
         [](R r) { return double(r.shown.whsDifferentialTenths); }, Centre,
         ToQString(core::WhsDifferentialNote)},
        {"WHS Index", [](R r) { return r.shown.whsIndex; },
         [](R r) { return KeyOf(r.shown.whsIndexTenths); }, Centre, ToQString(core::WhsIndexNote)},
        // A nine's own differential and how it came to an 18-hole one ("estimated",
        // "paired", "waiting") follow the columns every round has.
        {"Holes", [](R r) { return r.shown.holes; },
         [](R r) { return r.round.nineHoles ? 9.0 : 18.0; }, Centre},
        {"PCC", [](R r) { return r.shown.pcc; }, [](R r) { return double(r.round.pccTenths); },
         Centre},
        {"9-Hole Diff", [](R r) { return r.shown.nineDifferential; },
         [](R r) { return NineKey(r); }, Centre},
        {"WHS Note", [](R r) { return r.shown.whsMark; }, [](R r) { return NoteKey(r); }, Centre},
    };
}

} // namespace

HandicapHistoryModel* NewHandicapHistoryModel(QObject* parent) {
    return new HandicapHistoryModel(Columns(), parent);
}

void ShowHistory(HandicapHistoryModel& model, const core::HandicapJournal& journal) {
    // Every row is worked out at once: each index depends on the rounds before it.
    auto rows = std::make_shared<const std::vector<core::HandicapHistoryRow>>(
        core::HandicapHistoryRows(journal));
    auto rounds = std::make_shared<const std::vector<core::SavedHandicapRound>>(journal.rounds);
    model.setRows(rows->size(), [rows, rounds](size_t row) {
        const core::HandicapHistoryRow& shown = (*rows)[row];
        return ListedHandicapRound{shown, (*rounds)[shown.savedPosition]};
    });
}

} // namespace ui
