// Membership in the session's plain lists of ids.
#pragma once

#include <cstdint>
#include <span>

bool ListHasId(std::span<const std::int32_t> list, std::int32_t id);
