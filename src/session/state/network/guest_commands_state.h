// The guests' commands and operators, the play record and the host's loss.
#pragma once

struct GuestCommandsState {
};
