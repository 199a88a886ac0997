// Entry point of the dedicated-server launcher.
int main()
{
    return 0;
}
