// Whatever the rounds CSV reader accepts is written as CSV, read again to the same
// rounds, and written again to the same text.
#include "core/rounds/round_csv.h"
#include "round_trip.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    auto first = core::ParseRoundsCsv(input, "fuzz.csv");
    if (!std::holds_alternative<std::vector<core::ScorecardRound>>(first))
        return 0;
    const auto& rounds = std::get<std::vector<core::ScorecardRound>>(first);
    const std::string written = core::RoundsCsv(rounds);
    auto second = core::ParseRoundsCsv(written, "fuzz.csv");
    ROUND_TRIP_CHECK(std::holds_alternative<std::vector<core::ScorecardRound>>(second));
    ROUND_TRIP_CHECK(std::get<std::vector<core::ScorecardRound>>(second) == rounds);
    ROUND_TRIP_CHECK(core::RoundsCsv(std::get<std::vector<core::ScorecardRound>>(second)) ==
                     written);
    return 0;
}
