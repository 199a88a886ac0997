// Entry point of the game program; the start-up order lives in the app library.
#include "app/startup.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
