// What a ferrocarril plan holds beyond the fields every colossal plan has; the ferrocarril planner fills it
// and its carver, names and queries read it.
#pragma once

struct FerrocarrilFields {
};
