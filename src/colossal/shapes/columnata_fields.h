// What a columnata plan holds beyond the fields every colossal plan has; the columnata planner fills it
// and its carver, names and queries read it.
#pragma once

struct ColumnataFields {
};
