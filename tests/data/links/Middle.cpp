int lowValue();
int topValue();

int middleValue()
{
    return lowValue() + 1;
}

// Refers upward: topValue is defined in the library above this one.
int middleAndTop()
{
    return middleValue() + topValue();
}
