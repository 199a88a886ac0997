// Entry point of the game program; start-up order lives in the app library.
int main()
{
    return 0;
}
