#include "platform/https_get.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HttpsGetBody, PiecesAreKeptWhileTheBodyStaysWithinItsCap)
{
    const std::string piece(6000, 'a');
    std::string body;
    EXPECT_EQ(platform::AppendBodyPiece(body, 16384, piece.data(), piece.size()), piece.size());
    EXPECT_EQ(platform::AppendBodyPiece(body, 16384, piece.data(), piece.size()), piece.size());
    // 12,000 held: 6,000 more would pass 16,384, so the piece ends the transfer unkept.
    EXPECT_EQ(platform::AppendBodyPiece(body, 16384, piece.data(), piece.size()), 0u);
    EXPECT_EQ(body.size(), 12000u);
    // A piece that lands exactly on the cap is kept; nothing fits after it.
    EXPECT_EQ(platform::AppendBodyPiece(body, 16384, piece.data(), 4384), 4384u);
    EXPECT_EQ(body.size(), 16384u);
    EXPECT_EQ(platform::AppendBodyPiece(body, 16384, piece.data(), 1), 0u);
}

TEST(HttpsGet, ARequestWithoutAHostOrAPathMakesNoConnection)
{
    std::string body;
    long status = 7;
    platform::HttpsGetRequest request;
    request.path = "/version.json";
    EXPECT_FALSE(platform::HttpsGet(request, body, status));
    EXPECT_EQ(status, 0);
    request.host = "127.0.0.1";
    request.path = "version.json";
    EXPECT_FALSE(platform::HttpsGet(request, body, status));
    EXPECT_TRUE(body.empty());
}

}  // namespace
