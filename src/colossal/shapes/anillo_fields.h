// What a anillo plan holds beyond the fields every colossal plan has; the anillo planner fills it
// and its carver, names and queries read it.
#pragma once

struct AnilloFields {
};
