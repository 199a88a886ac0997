/*
 * Overlays two fares from a JSON file on values the caller already holds. The loader parses the
 * file once and hands the root object to a helper for one key at a time, so a fault in one fare
 * does not stop the other from being read.
 */
#include "content/transport_fares.h"

#include "content/tuning_file.h"
#include "core/file_read.h"

namespace game {

namespace {

constexpr std::string_view kTransportFile = "economy/transport.json";

void ReadFare(const data::JsonValue& root, std::string_view key, std::uint64_t& fare,
              std::vector<std::string>& problems)
{
    double number = 0.0;
    const TuningValue taken = TakeTuningNumber(root, key, 0.0, static_cast<double>(kMaxTransportFare), number);
    if (taken == TuningValue::kTaken) {
        // The cast drops any fraction, so 15.9 is stored as 15. The range test has already ruled
        // out negatives and not-a-number, which cannot be converted to an unsigned integer.
        fare = static_cast<std::uint64_t>(number);
    } else if (taken == TuningValue::kBad) {
        problems.push_back(TuningKeyProblem(kTransportFile, key, " debe ser un número de 0 a 1000000"));
    }
}

}  // namespace

void LoadTransportFares(const std::string& dataFolder, TransportFares& fares, std::vector<std::string>& problems)
{
    data::JsonValue root;
    if (dataFolder.empty() || !ReadTuningObject(JoinPath(dataFolder, kTransportFile), kTransportFile, root, problems)) {
        return;
    }
    ReadFare(root, "carriageFare", fares.carriageFare, problems);
    ReadFare(root, "airshipFare", fares.airshipFare, problems);
}

}  // namespace game
