#pragma once

#include "core/base/journal_format.h"
#include "round_trip.h"

#include <string>

// What both journal readers must hold to: a journal they accept is written back to a text
// they read again to the same content, and that text is written again byte for byte; one
// of this version is that text already. The reader is also given each input with a last
// line that vouches for it, so that the fuzzer reaches past the digest into the body.
inline void CheckJournalRoundTrip(const core::JournalFormat& format, const std::string& input) {
    for (int vouched = 0; vouched < 2; ++vouched) {
        std::string text = input;
        if (vouched)
            text += "end," + std::to_string(input.size()) + "," + core::JournalDigest(input) + "\n";
        core::JournalContent first;
        if (!core::DecodeJournal(format, text, "fuzz", "", first))
            continue;
        const bool thisVersion = first.file.size() > 0 || text.rfind("end,") != std::string::npos;
        core::JournalContent written = first;
        if (written.file.empty())
            written.file = written.base; // an earlier version knew its file by digest only
        written.fileDigest = core::JournalDigest(written.file);
        written.disagreement.clear();
        const std::string encoded = core::EncodeJournal(format, written);
        core::JournalContent second;
        ROUND_TRIP_CHECK(core::DecodeJournal(format, encoded, "fuzz", "", second));
        ROUND_TRIP_CHECK(second == written);
        ROUND_TRIP_CHECK(core::EncodeJournal(format, second) == encoded);
        if (thisVersion && text.rfind(std::string(format.title) + ",2\n", 0) == 0)
            ROUND_TRIP_CHECK(encoded == text);
    }
}
