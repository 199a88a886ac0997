#include "mods/install_record.h"

namespace mods {

// Stand-ins until the install records land (same change).
bool WriteInstallRecord(const ModPaths&, const InstallRecord&) { return false; }
bool ReadInstallRecord(const ModPaths&, const std::string&, InstallRecord&) { return false; }
std::vector<InstallRecord> ListInstallRecords(const ModPaths&) { return {}; }
void ForgetInstallRecord(const ModPaths&, const std::string&) {}
std::string NowText() { return {}; }
std::string OneLineText(std::string text) { return text; }

}  // namespace mods
