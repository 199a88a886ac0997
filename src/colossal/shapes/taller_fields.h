// What a taller plan holds beyond the fields every colossal plan has; the taller planner fills it
// and its carver, names and queries read it.
#pragma once

struct TallerFields {
};
