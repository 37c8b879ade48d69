int topTotal();

int main()
{
    return topTotal() == 5 ? 0 : 1;
}
