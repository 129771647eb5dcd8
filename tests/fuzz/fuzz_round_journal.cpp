// The round journal's reader: whatever it accepts round-trips, and each round it holds
// is written back as a row that reads to the same round.
#include "core/rounds/round_csv.h"
#include "core/rounds/round_journal.h"
#include "journal_round_trip.h"

#include <cstddef>
#include <cstdint>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckJournalRoundTrip(core::RoundJournalFormat(), input);
    core::JournalContent content;
    if (!core::DecodeJournal(core::RoundJournalFormat(), input, "fuzz", "", content))
        return 0;
    const core::RoundJournal journal = core::RoundJournalOf(content);
    ROUND_TRIP_CHECK(journal.rounds.size() == content.rows.size());
    for (const core::ScorecardRound& round : journal.rounds) {
        auto again = core::ParseRoundCsvRow(core::RoundCsvRow(round));
        ROUND_TRIP_CHECK(std::holds_alternative<core::ScorecardRound>(again));
        ROUND_TRIP_CHECK(std::get<core::ScorecardRound>(again) == round);
    }
    return 0;
}
