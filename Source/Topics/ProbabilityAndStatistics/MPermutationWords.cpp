#include "Topics/ProbabilityAndStatistics/MPermutationWords.h"

#include <cstdint>
#include <numeric>

#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Toolkit/MNumberWords.h"

namespace {

// One row per length 3 to 12 and kind (no letter repeated, some letter
// repeated); the words are kept as they are spelled here.
struct MWordRow
{
    int count;
    const char* const* words;
};

const char* const kPlain3[] = {
    "CAT", "FOR", "RAW", "CUB", "PAN", "HAS", "END", "ONE", "JOY",
    "TWO", "SLY", "DEN", "COB", "SUM", "SIX", "BUG", "MAT",
};
const char* const kRepeated3[] = {
    "PEP", "ODD", "ADD", "MOM", "DAD", "BOB", "TOT", "POP", "LEE",
    "TOO", "EVE", "EEL", "ERR", "BIB", "EGG", "SEE", "TEE",
};
const char* const kPlain4[] = {
    "SOME", "YEAR", "LION", "FANG", "STAR", "BAND", "MATH", "MIKE",
    "FLEA", "HEAP", "LEAP", "WINS", "GROW", "KITE", "FILM", "LINK",
};
const char* const kRepeated4[] = {
    "KIWI", "LULL", "NOON", "DOOM", "HALL", "FOOT", "TOOT", "SOLO",
    "MATT", "AWAY", "KEEP", "RARE", "SEED", "PEEK", "PUMP", "TREE",
};
const char* const kPlain5[] = {
    "MERCY", "CITED", "FILTH", "CRANE", "SLIDE", "LUMPY", "RAINY", "LEMON",
    "FIRST", "STEAM", "MONTH", "SOLVE", "MAZES", "BACON", "ROYAL",
};
const char* const kRepeated5[] = {
    "EVERY", "PIPER", "COLOR", "QUEUE", "APNEA", "RUDDY", "OUTGO", "HUMUS",
    "SKUNK", "CIVIL", "LEVEL", "ONION", "HAPPY", "PENNY", "STRUT",
};
const char* const kPlain6[] = {
    "ENOUGH", "COMPLY", "TRANCE", "NUMBER", "RANGED", "CRAFTY", "DESIGN", "SOURCE",
    "POLICE", "PRANCE", "HORNET", "MONDAY", "LIZARD", "ANGLES", "SECTOR", "LINEAR",
};
const char* const kRepeated6[] = {
    "BANANA", "UPROAR", "BATTLE", "LETTER", "CAREER", "EXTENT", "HYPHEN", "CHEESE",
    "SWEETS", "CANADA", "CANNON", "HOLLOW", "HORROR", "STRUTS", "STREET", "DEEPEN",
};
const char* const kPlain7[] = {
    "WARPING", "TUESDAY", "WASHTUB", "ADOPTER", "SEMINAR", "PROBLEM", "HICKORY", "DOUBLES", "EXCLAIM",
    "BROADLY", "PHOENIX", "RAINBOW", "PLUNDER", "TRIUMPH", "EQUINOX", "EMPATHY", "NEUTRAL",
};
const char* const kRepeated7[] = {
    "ALGEBRA", "TUBULAR", "BLOSSOM", "MINIMUM", "ELDERLY", "CONNECT", "WEEKDAY", "ACCRUED", "DIVERGE",
    "GEOLOGY", "FINANCE", "EMPOWER", "BALLOON", "COLLEGE", "ONGOING", "BANDING", "FURTHER",
};
const char* const kPlain8[] = {
    "IMPOSTER", "THURSDAY", "TRIANGLE", "SPECTRUM", "COMPUTER", "BRIGHTLY", "CHILDREN", "ARCHIVES",
    "DISCOVER", "MANDIBLE", "VANQUISH", "EGYPTIAN", "SOLITARY", "LIFEBOAT", "DUMPSTER", "EQUATION",
};
const char* const kRepeated8[] = {
    "CORRIDOR", "GEOMETRY", "SCALLOPS", "SLIGHTLY", "SWIMMING", "ROOMMATE",
    "UNDERRUN", "APPLAUSE", "DIVIDEND", "ASSESSOR", "PARABOLA", "CIRCULAR",
    "THINKING", "OVERSEER", "COUSCOUS", "MANIACAL", "CALCULUS", "PARALLEL",
};
const char* const kPlain9[] = {
    "SPHERICAL", "SIGNATURE", "HORSEBACK", "COMPLIANT", "LIFEBOATS", "AUTHORIZE", "ABOLISHED", "BYSTANDER",
    "MARVELOUS", "FARMHOUSE", "FISHERMAN", "FORESIGHT", "FORMULATE", "FRACTIONS", "WRESTLING", "UPHOLSTRY",
};
const char* const kRepeated9[] = {
    "LIABILITY", "ALTERNATE", "AWARENESS", "PARAGRAPH", "HAPPINESS", "APARTMENT", "BEGINNING", "TELESCOPE",
    "SATELLITE", "APPARATUS", "EXCESSIVE", "CEASELESS", "EMERGENCE", "CONNECTED", "PREMIERED",
};
const char* const kPlain10[] = {
    "NORMALIZED", "MISTAKENLY", "LUMBERJACK", "DISPUTABLE", "SOUNDTRACK", "SCRAMBLING",
    "PALINDROME", "PLAYGROUND", "HOSPITABLE", "EXHAUSTION", "TAMBOURINE", "TRAMPOLINE",
    "COMPLAINED", "NOTICEABLY", "JOURNALIST", "SYMBOLIZED",
};
const char* const kRepeated10[] = {
    "EQUIVALENT", "LOGISTICAL", "WATERMELON", "RESTAURANT", "MICROSCOPE", "EXHIBITION",
    "BALLISTICS", "BOOKKEEPER", "PROPORTION", "INIMICABLE", "FEARLESSLY", "GARGANTUAN",
    "OUTWITTING", "FETTERLESS", "VERIFIABLE", "IDENTIFIED", "UNPREPARED",
};
const char* const kPlain11[] = {
    "DOCUMENTARY", "DISTURBANCE", "ATMOSPHERIC", "BODYSURFING", "COUNTRYSIDE", "EARTHMOVING",
    "FACETIOUSLY", "GOLDFINCHES", "INSCRUTABLE", "NEUROPATHIC", "OUTDREAMING", "PRECAUTIONS",
    "RIGHTEOUSLY", "SYMPATHIZED", "THUNDERCLAP", "WORKMANSHIP",
};
const char* const kRepeated11[] = {
    "INTERPRETER", "MAINTENANCE", "THERMOMETER", "ELECTRICITY", "OVERANALYZE",
    "EBULLIENTLY", "INSTALLMENT", "EXPEDIENTLY", "SLEEPLESSLY", "THEORETICAL",
    "UNBEKNOWNST", "UNPALATABLE", "BILLIONAIRE", "ZEALOUSNESS", "ILLUSTRATOR",
};
const char* const kPlain12[] = {
    "AMBIDEXTROUS", "BANKRUPTCIES", "CONSIDERABLY", "DEMOGRAPHICS", "HOUSEWARMING",
    "INCOMPUTABLE", "METALWORKING", "OUTSPARKLING", "PRODUCTIVELY", "UPHOLSTERING",
    "PACKINGHOUSE", "RECOGNIZABLY", "UNPROFITABLE", "CABINETWORKS", "HYPNOTIZABLE",
};
const char* const kRepeated12[] = {
    "VERIFICATION", "CALCULATIONS", "CARELESSNESS", "CLAIRVOYANCE", "CONSTITUTION",
    "FEEBLENESSES", "FRIENDLINESS", "HORTICULTURE", "INDEFINITELY", "MATHEMATICAL",
    "ORGANIZATION", "SIGNIFICANCE", "IDENTIFIABLE", "SUPERNATURAL", "TELEMARKETER",
};

template <int N> constexpr MWordRow row(const char* const (&words)[N])
{
    return {N, words};
}

const MWordRow kRows[10][2] = {
    {row(kPlain3), row(kRepeated3)},   {row(kPlain4), row(kRepeated4)},   {row(kPlain5), row(kRepeated5)},
    {row(kPlain6), row(kRepeated6)},   {row(kPlain7), row(kRepeated7)},   {row(kPlain8), row(kRepeated8)},
    {row(kPlain9), row(kRepeated9)},   {row(kPlain10), row(kRepeated10)}, {row(kPlain11), row(kRepeated11)},
    {row(kPlain12), row(kRepeated12)},
};

const int kMaxCount = 2147483647;

} // namespace

CString pickPermutationWord(int length, bool repeat)
{
    if (length < 3 || length > 12)
        return CString(repeat ? "SPAGHETTI" : "SOFTWARE");
    const MWordRow& words = kRows[length - 3][repeat ? 1 : 0];
    for (int tries = 0; tries < 100; ++tries) {
        CString word(words.words[randomInt(0, words.count - 1)]);
        word.makeUpper();
        if (word.getLength() == length && hasRepeatedCharacter(word) == repeat)
            return word;
    }
    return CString(repeat ? "SPAGHETTI" : "SOFTWARE");
}

int64_t letterArrangements(const CString& word, bool multiplicityFactorials)
{
    int counts[256] = {};
    const int length = word.getLength();
    for (int i = 0; i < length; ++i)
        ++counts[static_cast<unsigned char>(word.getAt(i))];
    int64_t divisor = 1;
    for (int m : counts) {
        for (int k = 2; k <= m; ++k)
            divisor *= multiplicityFactorials ? k : (k == m ? m : 1);
    }
    int64_t count = 1;
    for (int j = 2; j <= length; ++j) {
        count *= j;
        if (count > kMaxCount)
            return -1;
        const int64_t g = std::gcd(count, divisor);
        if (g != 1) {
            count /= g;
            divisor /= g;
        }
    }
    return count;
}
