/*
 * Shows or changes the share of connected players who must be in bed. With no argument the order
 * only reports; otherwise the text is parsed, put into force and then written to the config file,
 * and a failed write is reported without undoing the change.
 */
#include "session/play/server/server_sleep_order.h"

#include <charconv>

#include "core/log.h"
#include "core/translation.h"
#include "net/server_config.h"
#include "session/state/network/server_duties_state.h"

namespace {

constexpr char kSleepShownPattern[] = "Para pasar la noche hace falta el {0} % de los conectados en la cama (mínimo "
                                      "uno). Para cambiarlo: dormir <1-100>\n";
constexpr char kSleepNotKeptPattern[] = "No se pudo guardar en servidor.json: {0}\n";

}  // namespace

std::optional<std::uint32_t> ParseSleepPercent(std::string_view argument)
{
    // `50%` gives 50; `%` alone becomes empty and is refused, and `50%%` still has a sign left
    // over and is refused as well.
    if (!argument.empty() && argument.back() == '%')
        argument.remove_suffix(1);
    std::uint32_t value = 0;
    const char* end = argument.data() + argument.size();
    // A number too large for 32 bits sets `error` instead of wrapping into the valid range.
    const auto [stop, error] = std::from_chars(argument.data(), end, value);
    // from_chars takes digits only, so a sign, a space or a letter leaves something after it.
    if (argument.empty() || error != std::errc() || stop != end || value < kLeastSleepPercent ||
        value > kEveryoneSleepsPercent)
        return std::nullopt;
    return value;
}

std::string RunSleepOrder(std::string_view argument, const ServerSleepSetting& setting)
{
    if (argument.empty())
        return TranslateKeyed(kSleepShownPattern, {std::to_string(setting.percent)});
    const std::optional<std::uint32_t> percent = ParseSleepPercent(argument);
    if (!percent)
        return TranslateKeyed(kSleepOrderUsage);
    // In force at once, whether or not the file takes it.
    setting.percent = *percent;
    LogPrintf("Servidor: para pasar la noche, ahora hace falta el %u %% de los conectados en la cama", *percent);
    // Only this one value differs in the copy, so the other settings go to the file as they were
    // loaded.
    ServerConfig kept = setting.loaded;
    kept.sleepPercent = static_cast<std::int32_t>(*percent);
    std::string error;
    if (!SaveServerConfig(setting.configPath, kept, error))
        return TranslateKeyed(kSleepNotKeptPattern, {error});
    return {};
}
