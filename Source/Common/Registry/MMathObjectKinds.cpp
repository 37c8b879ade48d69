// The kinds of math object whose payload classes are created by kind code when
// an archive is read. One case per payload class; the class's header gives its
// MMathPayloadTraits (the figure kind's are in Geometry/MMathFigureItem.cpp).

#include "Common/Registry/MClassRegistration.h"

#include <QCoreApplication>

#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGraph.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MApproximation.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MOrderedNTuple.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MVerticalList.h"

namespace {

template <class T> std::unique_ptr<MMathPayload> emptyPayload()
{
    return std::make_unique<MMathPayloadOf<T>>(MMathPayloadTraits<T>::create());
}

// The payload maker of MMathObject.
std::unique_ptr<MMathPayload> makeMathPayload(int kind)
{
    switch (kind) {
    case MMathObject::kindEquation:
        return emptyPayload<MEquation>();
    case MMathObject::kindInequality:
        return emptyPayload<MInequality>();
    case MMathObject::kindCompoundInequality:
        return emptyPayload<MCompoundInequality>();
    case MMathObject::kindApproximation:
        return emptyPayload<MApproximation>();
    case MMathObject::kindSolutionSet:
        return emptyPayload<MSolutionSet>();
    case MMathObject::kindOrderedPair:
        return emptyPayload<MOrderedPair>();
    case MMathObject::kindOrderedTuple:
        return emptyPayload<MOrderedNTuple>();
    case MMathObject::kindVerticalList:
        return emptyPayload<MVerticalList>();
    case MMathObject::kindFancyText:
        return emptyPayload<MFancyText>();
    case MMathObject::kindGraph:
        return emptyPayload<MGraph>();
    case MMathObject::kindNumberLine:
        return emptyPayload<MLineGraph>();
    case MMathObject::kindShape:
        return emptyPayload<MShape>();
    default:
        return nullptr;
    }
}

} // namespace

void installMathObjectKinds()
{
    installMathPayloadMaker(&makeMathPayload);
}
