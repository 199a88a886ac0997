#include "session/view/panels/menu_seams.h"


bool CloseMenhirList() { return false; }
void NameMenhir(const std::string& /*name*/) {}

bool OperatorCreativeGranted() { return false; }
