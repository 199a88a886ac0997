// The settlements' guards in the gameplay section of the frame, before the fixed steps:
// on the host and in solo play, the checks of a hit on a resident and of a theft from a
// settlement's chest, the wanted records' expiry and the fine probe (VELK_SONDA_MULTA).
#pragma once

struct CrimeWorld;
struct GameSession;

// The records a crime reads and changes, for this frame.
CrimeWorld CrimeWorldOf(GameSession& session);

void RunSettlementWatch(GameSession& session);
