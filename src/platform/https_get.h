// The program's one kind of web request: a bounded HTTPS GET through curl with the certificate
// checked, used by the update check. It returns text and writes no file.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// One HTTPS GET: TLS 1.2 or newer, the peer's certificate and host name
// checked, proxies taken from the environment (https_proxy, no_proxy), no
// redirects followed.
struct HttpsGetRequest {
    std::string host;  // host name only, port 443
    std::string path;  // begins with "/"
    std::string userAgent;
    long resolveAndConnectMilliseconds = 10000;
    // The transfer ends when fewer than one byte a second moves for this long,
    // sending or receiving.
    long stallSeconds = 8;
    long wholeRequestMilliseconds = 26000;
    // Pieces of the body are appended while the text stays within this many
    // bytes; the first piece that would pass it ends the reading.
    std::size_t maxBodyBytes = 16384;
};

// Appends the body to `body` and sets `status` to the response's status code.
// True when a response arrived (its status is then above 0), also when the
// body was cut at the limit; false when none did (no network, a name that does
// not resolve, a refused certificate, a time-out before the status line).
bool HttpsGet(const HttpsGetRequest& request, std::string& body, long& status);

// The write step of the transfer, apart for its test: appends `size` bytes to
// `body` when the total stays within `maxBytes` and returns `size`; otherwise
// appends nothing and returns 0, which ends the transfer.
std::size_t AppendBodyPiece(std::string& body, std::size_t maxBytes, const char* data, std::size_t size);

}  // namespace platform
