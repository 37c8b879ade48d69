int middleAndTop();

int topValue()
{
    return 3;
}

int topTotal()
{
    return middleAndTop();
}
