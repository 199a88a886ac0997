/*
 * Runs one blocking HTTPS GET through a curl handle that lives for a single call. HttpsGet sets
 * the limits and checks, and curl hands each received piece to WriteBody, which passes it to
 * AppendBodyPiece to keep the body within its limit. Success is judged by whether a status code
 * arrived, not by curl's own result.
 */
#include "platform/https_get.h"

#include <curl/curl.h>

namespace platform {
namespace {

struct BodySink {
    std::string* body = nullptr;
    std::size_t maxBytes = 0;
};

// curl takes a return value other than size * count as a write error and stops the transfer.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
    BodySink& sink = *static_cast<BodySink*>(user);
    return AppendBodyPiece(*sink.body, sink.maxBytes, data, size * count);
}

}  // namespace

std::size_t AppendBodyPiece(std::string& body, std::size_t maxBytes, const char* data, std::size_t size)
{
    // Written as a subtraction so that no sum can overflow; the first test keeps it from wrapping
    // below zero. With a limit of 16384 and 16000 bytes held, 384 more fit and 385 are refused.
    // Text already in `body` counts too.
    if (body.size() > maxBytes || size > maxBytes - body.size())
        return 0;
    body.append(data, size);
    return size;
}

bool HttpsGet(const HttpsGetRequest& request, std::string& body, long& status)
{
    status = 0;
    if (request.host.empty() || request.path.empty() || request.path.front() != '/')
        return false;
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
        return false;
    const std::string url = "https://" + request.host + request.path;
    BodySink sink{&body, request.maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // Numeric options need a long, hence the L suffixes: curl_easy_setopt is variadic and converts
    // nothing.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    // Runs off the main thread: no signals for the name look-up's time-out.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.resolveAndConnectMilliseconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, request.stallSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.wholeRequestMilliseconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    curl_easy_perform(curl);  // a body cut at the limit ends it with a write error
    // Stays 0 when no response came, which makes the function return false; an answer such as 404
    // still returns true.
    long code = 0;
    if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK)
        status = code;
    curl_easy_cleanup(curl);
    return status > 0;
}

}  // namespace platform
