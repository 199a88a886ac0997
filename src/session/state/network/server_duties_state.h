// The dedicated server's own duties: the spectator's view, who came and went, the sleep vote.
#pragma once

struct ServerDutiesState {
};
