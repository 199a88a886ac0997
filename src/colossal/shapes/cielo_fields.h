// What a cielo plan holds beyond the fields every colossal plan has; the cielo planner fills it
// and its carver, names and queries read it.
#pragma once

struct CieloFields {
};
