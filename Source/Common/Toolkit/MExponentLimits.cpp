#include "Common/Toolkit/MExponentLimits.h"

int maxExponentForBase(int base)
{
    switch (base) {
    case 2:
        return 6;
    case 3:
        return 5;
    case 5:
        return 4;
    case 10:
        return 10;
    case 4:
    case 6:
    case 7:
    case 20:
    case 30:
    case 50:
    case 100:
        return 3;
    default:
        return 2;
    }
}
