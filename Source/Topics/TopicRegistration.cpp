// Builds the topic class records in the order of TopicClassList.inc. Each
// record is a function-local static, so it is made exactly once (also when two
// threads ask at once) and in the order registerTopicClasses asks for them.

#include "Topics/MTopicRegistration.h"

#include "Common/Registry/MClassRegistration.h"

#include "Topics/AlgebraBasics/MAbsValueEquations.h"
#include "Topics/AlgebraBasics/MAbsValueInequalities.h"
#include "Topics/AlgebraBasics/MCompoundInequalities.h"
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "Topics/AlgebraBasics/MMultiStepEquations.h"
#include "Topics/AlgebraBasics/MMultiStepInequalities.h"
#include "Topics/AlgebraBasics/MOrderOfOp.h"
#include "Topics/ComplexNumbers/MComplexAbsoluteValue.h"
#include "Topics/ComplexNumbers/MComplexGraph.h"
#include "Topics/ComplexNumbers/MComplexOperations.h"
#include "Topics/ComplexNumbers/MRationalizeDenominator.h"
#include "Topics/Conics/MClassifyConics.h"
#include "Topics/Conics/MEquationsCircle.h"
#include "Topics/Conics/MEquationsEllipse.h"
#include "Topics/Conics/MEquationsHyperbola.h"
#include "Topics/Conics/MEquationsParabola.h"
#include "Topics/Conics/MPropertiesCircle.h"
#include "Topics/Conics/MPropertiesEllipse.h"
#include "Topics/Conics/MPropertiesHyperbolas.h"
#include "Topics/Conics/MPropertiesParabola.h"
#include "Topics/Conics/MQuadraticSystems.h"
#include "Topics/ExponentsAndLogarithms/MEvaluateLogs.h"
#include "Topics/ExponentsAndLogarithms/MExpGrowthDecayContinuous.h"
#include "Topics/ExponentsAndLogarithms/MExpGrowthDecayDiscrete.h"
#include "Topics/ExponentsAndLogarithms/MExponentialEquations.h"
#include "Topics/ExponentsAndLogarithms/MExponentialEquationsNoLogs.h"
#include "Topics/ExponentsAndLogarithms/MGraphExponential.h"
#include "Topics/ExponentsAndLogarithms/MGraphLogs.h"
#include "Topics/ExponentsAndLogarithms/MLogEquationsHard.h"
#include "Topics/ExponentsAndLogarithms/MLogEquationsSimple.h"
#include "Topics/ExponentsAndLogarithms/MLogGame.h"
#include "Topics/ExponentsAndLogarithms/MLogProperties.h"
#include "Topics/ExponentsAndLogarithms/MLogInverses.h"
#include "Topics/ExponentsAndLogarithms/MRewritingLogs.h"
#include "Topics/GeneralFunctions/MEvalFunction.h"
#include "Topics/GeneralFunctions/MFunctionInverse.h"
#include "Topics/GeneralFunctions/MFunctionOperations.h"
#include "Topics/LinearRelations/MDirectInverseVariation.h"
#include "Topics/LinearRelations/MGraphLine.h"
#include "Topics/LinearRelations/MGraphAbs.h"
#include "Topics/LinearRelations/MGraphLinearInequality.h"
#include "Topics/LinearRelations/MLinearEquations.h"
#include "Topics/Matrices/MCramersRule.h"
#include "Topics/Matrices/MDeterminants.h"
#include "Topics/Matrices/MMatrixEquations.h"
#include "Topics/Matrices/MMatrixInverse.h"
#include "Topics/Matrices/MMatrixOperations.h"
#include "Topics/Matrices/MTransformations.h"
#include "Topics/Polynomials/MAddPolynomial.h"
#include "Topics/Polynomials/MBinomialTheorem.h"
#include "Topics/Polynomials/MDividePoly.h"
#include "Topics/Polynomials/MFactorByGrouping.h"
#include "Topics/Polynomials/MFactorCubes.h"
#include "Topics/Polynomials/MFactorQuadraticForm.h"
#include "Topics/Polynomials/MGraphPolyFunctions.h"
#include "Topics/Polynomials/MMultiplyPoly.h"
#include "Topics/Polynomials/MMultiplyPolySpecial.h"
#include "Topics/Polynomials/MNamingPoly.h"
#include "Topics/Polynomials/MPolynomialEndBehavior.h"
#include "Topics/Polynomials/MPolynomialFunctions.h"
#include "Topics/Polynomials/MSyntheticSubstitution.h"
#include "Topics/Polynomials/MWritingPolyFunctions.h"
#include "Topics/ProbabilityAndStatistics/MCombinations.h"
#include "Topics/ProbabilityAndStatistics/MCombinatoricsProbability.h"
#include "Topics/ProbabilityAndStatistics/MCombinatoricsWordProblems.h"
#include "Topics/ProbabilityAndStatistics/MPermutations.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityIndependenceWordProblems.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityIndependentDependent.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityMutuallyExclusive.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityMutuallyExclusiveWordProblems.h"
#include "Topics/ProbabilityAndStatistics/MProbabilitySampleSpaceWordProblems.h"
#include "Topics/Quadratics/MCompleteSquare.h"
#include "Topics/Quadratics/MDescriminant.h"
#include "Topics/Quadratics/MFactor.h"
#include "Topics/Quadratics/MFactorSpecial.h"
#include "Topics/Quadratics/MGraphQuadratic.h"
#include "Topics/Quadratics/MSolveQuadCompleteSquare.h"
#include "Topics/Quadratics/MSolveQuadFactor.h"
#include "Topics/Quadratics/MSolveQuadFormula.h"
#include "Topics/Quadratics/MSolveQuadWithRoots.h"
#include "Topics/Radicals/MGraphRadicals.h"
#include "Topics/Radicals/MAddRadicals.h"
#include "Topics/Radicals/MDivideRadicals.h"
#include "Topics/Radicals/MExponent.h"
#include "Topics/Radicals/MMultiplyRadicals.h"
#include "Topics/Radicals/MRadicalEquation.h"
#include "Topics/Radicals/MRationalExponentEquations.h"
#include "Topics/Radicals/MRationalExponents.h"
#include "Topics/Radicals/MSimplifyRadical.h"
#include "Topics/RationalExpressions/MAddRationalExp.h"
#include "Topics/RationalExpressions/MComplexFractions.h"
#include "Topics/RationalExpressions/MGraphRational.h"
#include "Topics/RationalExpressions/MMultRationalExp.h"
#include "Topics/RationalExpressions/MRationalEquations.h"
#include "Topics/RationalExpressions/MSimplifyRationalExp.h"
#include "Topics/RelationsAndFunctions/MFunctionsEval.h"
#include "Topics/RelationsAndFunctions/MRelationsAndFunctions.h"
#include "Topics/RelationsAndFunctions/MRelationsAndFunctionsContinuous.h"
#include "Topics/SequencesAndSeries/MArithmeticSequences.h"
#include "Topics/SequencesAndSeries/MArithmeticSeries.h"
#include "Topics/SequencesAndSeries/MGeneralSequences.h"
#include "Topics/SequencesAndSeries/MGeneralSeries.h"
#include "Topics/SequencesAndSeries/MGeometricSequences.h"
#include "Topics/SequencesAndSeries/MGeometricSeries.h"
#include "Topics/SequencesAndSeries/MSequenceMean.h"
#include "Topics/Systems/MEqSystemElimination.h"
#include "Topics/Systems/MEqSystemGraphing.h"
#include "Topics/Systems/MEqSystemSubstitution.h"
#include "Topics/Systems/MInequalitySystems.h"
#include "Topics/Systems/MPlane.h"
#include "Topics/Systems/MPointsIn3D.h"
#include "Topics/Systems/MSystemOfThree.h"
#include "Topics/Trigonometry/MArcSector.h"
#include "Topics/Trigonometry/MCoterminalAngles.h"
#include "Topics/Trigonometry/MDegreesAndRadians.h"
#include "Topics/Trigonometry/MDegreesMinutesSeconds.h"
#include "Topics/Trigonometry/MDoubleHalfIdentity.h"
#include "Topics/Trigonometry/MGraphTrig.h"
#include "Topics/Trigonometry/MInverseTrig.h"
#include "Topics/Trigonometry/MLawOfCosines.h"
#include "Topics/Trigonometry/MLawOfSines.h"
#include "Topics/Trigonometry/MLawOfSinesArea.h"
#include "Topics/Trigonometry/MRightTriTrigAnglesSides.h"
#include "Topics/Trigonometry/MRightTriTrigRatios.h"
#include "Topics/Trigonometry/MSimpleTrigEquations.h"
#include "Topics/Trigonometry/MSumDifferenceIdentity.h"
#include "Topics/Trigonometry/MTrigAngles.h"
#include "Topics/Trigonometry/MTrigPresets.h"
#include "Topics/Trigonometry/MTrigRatiosAny.h"
#include "Topics/WordProblems/MDistanceRateTime.h"
#include "Topics/WordProblems/MEqSystemWords.h"
#include "Topics/WordProblems/MMixture.h"
#include "Topics/WordProblems/MWork.h"

#define PLETHIC_TOPIC(name, base, Type, ...)                                                                 \
    CRuntimeClass& Type::classRecord()                                                                       \
    {                                                                                                        \
        static CRuntimeClass record(name, base, &Type::createObject, 1);                                     \
        return record;                                                                                       \
    }
#include "Topics/TopicClassList.inc"
#undef PLETHIC_TOPIC

int registerTopicClasses()
{
    // The topic list continues the shared one.
    registerCommonClasses();
    int count = 0;
#define PLETHIC_TOPIC(name, base, Type, ...)                                                                 \
    Type::classRecord();                                                                                     \
    ++count;
#include "Topics/TopicClassList.inc"
#undef PLETHIC_TOPIC
    return count;
}

const std::vector<const char*>& topicClassNames()
{
    static const std::vector<const char*> names = {
#define PLETHIC_TOPIC(name, base, Type, ...) name,
#include "Topics/TopicClassList.inc"
#undef PLETHIC_TOPIC
    };
    return names;
}
