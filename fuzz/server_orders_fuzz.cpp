// Reads arbitrary bytes as the dedicated server's orders file. Its lines become orders in
// their order, each trimmed, none empty and none holding a line break; the file is taken once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/server_input.h"
#include "scratch_folder.h"

namespace {

using fuzzing::Check;
using fuzzing::Scratch;

constexpr char kOrdersName[] = "ordenes.txt";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Scratch().Reset();
    Scratch().Write(kOrdersName, bytes);
    const std::string path = Scratch().File(kOrdersName);
    ServerInputQueue queue;
    Check(TakeOrdersFile(path, queue));
    Check(!Scratch().Exists(kOrdersName) && Scratch().Read("ordenes_hechas.txt") == bytes);
    std::size_t lineBytes = 0;
    std::string line;
    while (TakeServerInputLine(queue, line)) {
        Check(!line.empty() && TrimInputLine(line) == line && line.find('\n') == std::string::npos);
        lineBytes += line.size();
    }
    Check(lineBytes <= bytes.size());
    Check(!TakeOrdersFile(path, queue));
    return 0;
}
