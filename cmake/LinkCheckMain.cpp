// The program of a link check (cmake/LinkCheck.cmake): all it is for is to
// link, so it does nothing.
int main()
{
    return 0;
}
