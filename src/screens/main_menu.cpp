#include "screens/main_menu.h"

namespace screens {

MainMenuChoice RunMainMenu(const MainMenuArgs&)
{
    MainMenuChoice choice;
    choice.quit = 1;
    return choice;
}

}  // namespace screens
