// What a canon plan holds beyond the fields every colossal plan has; the canon planner fills it
// and its carver, names and queries read it.
#pragma once

struct CanonFields {
};
