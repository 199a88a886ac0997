/*
 * Builds the two-entry fine question on the shared session dialog and leaves in it the settlement
 * key that AnswerFine looks up later.
 */
#include "session/view/panels/fine_notice.h"

#include "session/play/crime/wanted_list.h"
#include "session/view/panels/session_dialog.h"

namespace {

constexpr std::int32_t kRefuseEntry = 1;

}  // namespace

void OpenFineNotice(SessionDialog& dialog, const FineNotice& notice)
{
    OpenSessionDialog(dialog, DialogPurpose::kFine, notice.title,
                      {{notice.payText, notice.payLine, true}, {notice.refuseText, notice.refuseLine, true}});
    // Has to follow OpenSessionDialog, which puts the selection back on entry 0.
    SelectMenuEntry(dialog.menu, kRefuseEntry);
    dialog.fineCityKey = notice.settlementKey;
}
