/*
 * Turns names and dotted text into IPv4 addresses and carries one question and answer over UDP.
 * The functions share no state. Addresses stay in network byte order throughout, so what
 * ParseDottedIPv4 yields can go straight into AskOverUdp.
 */
#include "platform/name_lookup.h"

#include <arpa/inet.h>
#include <chrono>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/datagram_socket.h"

namespace platform {

bool SystemLookupIPv4(const std::string& name, std::uint32_t& address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* results = nullptr;
    // No list exists on this path, so nothing is freed, and the caller's address keeps its old
    // value.
    if (getaddrinfo(name.c_str(), nullptr, &hints, &results) != 0 || results == nullptr) return false;
    bool found = false;
    if (results->ai_addr != nullptr && results->ai_family == AF_INET) {
        address = reinterpret_cast<const sockaddr_in*>(results->ai_addr)->sin_addr.s_addr;
        found = true;
    }
    freeaddrinfo(results);
    return found;
}

bool ParseDottedIPv4(const std::string& text, std::uint32_t& address)
{
    in_addr parsed{};
    if (inet_pton(AF_INET, text.c_str(), &parsed) != 1) return false;
    address = parsed.s_addr;
    return true;
}

bool AskOverUdp(std::uint32_t address, std::uint16_t port, std::span<const std::uint8_t> question,
                int timeoutMilliseconds, std::size_t answerLimit, std::vector<std::uint8_t>& answer)
{
    // Cleared before anything can fail, so a false return leaves the answer empty.
    answer.clear();
    std::uint16_t boundPort = 0;
    int handle = OpenDatagramSocket(0, false, boundPort);
    if (handle == kNoDatagramSocket) return false;
    bool answered = false;
    if (SendDatagramTo(handle, question, address, port) == static_cast<long>(question.size())) {
        using Clock = std::chrono::steady_clock;
        // The end time is fixed once, so dropped datagrams cannot stretch the wait: with 500 ms
        // allowed and a stray one arriving after 200 ms, about 300 ms remain.
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        std::vector<std::uint8_t> buffer(answerLimit);
        while (!answered) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || !WaitForDatagram(handle, static_cast<int>(left))) break;
            std::uint32_t fromAddress = 0;
            std::uint16_t fromPort = 0;
            // The buffer's size is answerLimit, which is what bounds the answer copied out below.
            const long got = ReceiveDatagramFrom(handle, buffer, fromAddress, fromPort);
            // Only the asked address and port may answer; anything else could be a forgery.
            if (got < 0 || fromAddress != address || fromPort != port) continue;
            answer.assign(buffer.begin(), buffer.begin() + got);
            answered = true;
        }
    }
    // Reached after an answer, a timeout and a failed send alike, so the socket is closed on each
    // of them.
    CloseDatagramSocket(handle);
    return answered;
}

}  // namespace platform
