#pragma once

#include "core/entry/round_folding.h"
#include "core/files/course_state.h"
#include "core/handicap/handicap_engine.h"
#include "core/handicap/handicap_journal.h"
#include "core/rounds/nine_ratings.h"
#include "core/state.h"

#include <string>
#include <variant>

// How a round entered in a window becomes a journaled round.
namespace core {

// The round the score-entry window hands to the handicap window, as the WHS adjusts it:
// each hole capped at net double bogey for the player's WHS course handicap on the open
// course (par + 5 without one).
struct WhsHandOver {
    int whsAdjustedScore = 0;
    int par = 0; // 0 when the course's par is not known
};
WhsHandOver HandedOverWhsRound(const ScorecardRound& round, const CourseState& course,
                               const HandicapState& handicap);

// The same for a nine-hole round: each hole of its nine capped at net double bogey for
// the nine-hole course handicap on that nine's rating and slope (par + 5 without an
// index); `par` is the nine's.
WhsHandOver HandedOverNineHoleRound(const ScorecardRound& round, const CourseState& course,
                                    const NineHoleRating& nine, const HandicapState& handicap);

// The handicap journal's record of a nine-hole round handed over by "Update Handicap":
// the nine's adjusted score, rating, slope and par, and the PCC of the day.
SavedHandicapRound NineHoleHandicapRound(const ScorecardRound& round, const CourseState& course,
                                         const NineHoleRating& nine, const HandicapState& handicap,
                                         int pccTenths = 0);

// The journal's record of a round saved by "Save Differential": the handed-over WHS
// score when the adjusted score is still the one handed over, otherwise the adjusted
// score for both systems.
SavedHandicapRound JournalRoundOf(const SlopeRound& round, const EntryState& entry);

// A round as typed into the history's correction boxes.
struct RoundEditTexts {
    std::string date; // mm/dd/yyyy
    std::string adjustedScore;
    std::string courseRating;
    std::string slopeRating;
    bool tournament = false;
    std::string grossScore;
    std::string whsAdjustedScore;
    std::string par;
    bool nineHoles = false; // the scores, rating, slope and par are the nine's
    std::string pcc;        // empty: 0
};
RoundEditTexts EditTextsOf(const SavedHandicapRound& round);
// The corrected round, or the message that refuses it (the checks of "Save
// Differential", an empty rating meaning 72 and an empty slope 113).
std::variant<SavedHandicapRound, std::string> CheckEditedRound(const RoundEditTexts& texts);

} // namespace core
