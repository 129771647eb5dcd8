// Whatever the handicap rounds CSV reader accepts is written as CSV, read again to the
// same rounds, and written again to the same text.
#include "core/handicap/handicap_rounds_csv.h"
#include "round_trip.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    auto first = core::ParseHandicapRoundsCsv(input, "fuzz.csv");
    if (!std::holds_alternative<std::vector<core::SavedHandicapRound>>(first))
        return 0;
    const auto& rounds = std::get<std::vector<core::SavedHandicapRound>>(first);
    const std::string written = core::HandicapRoundsCsv(rounds);
    auto second = core::ParseHandicapRoundsCsv(written, "fuzz.csv");
    ROUND_TRIP_CHECK(std::holds_alternative<std::vector<core::SavedHandicapRound>>(second));
    ROUND_TRIP_CHECK(std::get<std::vector<core::SavedHandicapRound>>(second) == rounds);
    ROUND_TRIP_CHECK(core::HandicapRoundsCsv(
                         std::get<std::vector<core::SavedHandicapRound>>(second)) == written);
    return 0;
}
