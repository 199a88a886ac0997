/*
 * Reads a comma-separated list of seconds into a sorted list, which the run then consumes from the
 * front as its clock passes each entry.
 */
#include "session/view/capture/capture_times.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

constexpr char kCaptureTimesVariable[] = "VELK_CAPTURA_EN";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::vector<double> ParseCaptureTimes(std::string_view text)
{
    std::vector<double> times;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        while (at < end && IsBlank(*at))
            ++at;
        // std::from_chars accepts no leading plus sign, so it is stepped over here.
        if (at < end && *at == '+')
            ++at;
        double seconds = 0.0;
        const std::from_chars_result read = std::from_chars(at, end, seconds);
        // Without a match the read pointer stays where it was, so carrying on would loop for ever.
        if (read.ec != std::errc())
            break;
        at = read.ptr;
        // NaN fails this test too, which keeps the sort below valid.
        if (seconds > 0.0)
            times.push_back(seconds);
        if (at < end && *at == ',')
            ++at;
    }
    std::sort(times.begin(), times.end());
    return times;
}

std::vector<double> CaptureTimesOfEnvironment()
{
    const char* text = std::getenv(kCaptureTimesVariable);
    return text != nullptr ? ParseCaptureTimes(text) : std::vector<double>{};
}

// Takes one entry per call, so two times due together are served by two successive calls.
bool TakeDueCaptureTime(std::vector<double>& times, double realSeconds)
{
    if (times.empty() || realSeconds < times.front())
        return false;
    times.erase(times.begin());
    return true;
}
