// The fine notice: the dialog in which a merchant asks a wanted player to pay the fine.
#pragma once

struct FineNotice;
struct SessionDialog;

// Opens the pay-or-not dialog of a fine with "No pagar" selected; its answer pays the
// settlement's fine (the dialog remembers the settlement). The caller resets the window input.
void OpenFineNotice(SessionDialog& dialog, const FineNotice& notice);
