// The handicap journal's reader: whatever it accepts round-trips, and each round it holds
// is written back as a row that reads to the same round.
#include "core/handicap/handicap_journal.h"
#include "core/handicap/handicap_rounds_csv.h"
#include "journal_round_trip.h"

#include <cstddef>
#include <cstdint>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckJournalRoundTrip(core::HandicapJournalFormat(), input);
    core::JournalContent content;
    if (!core::DecodeJournal(core::HandicapJournalFormat(), input, "fuzz", "", content))
        return 0;
    const core::HandicapJournal journal = core::HandicapJournalOf(content);
    ROUND_TRIP_CHECK(journal.rounds.size() == content.rows.size());
    for (const core::SavedHandicapRound& round : journal.rounds) {
        auto again = core::ParseHandicapRoundRow(core::HandicapRoundRow(round));
        ROUND_TRIP_CHECK(std::holds_alternative<core::SavedHandicapRound>(again));
        ROUND_TRIP_CHECK(std::get<core::SavedHandicapRound>(again) == round);
    }
    return 0;
}
