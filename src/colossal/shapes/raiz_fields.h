// What a raiz plan holds beyond the fields every colossal plan has; the raiz planner fills it
// and its carver, names and queries read it.
#pragma once

struct RaizFields {
};
