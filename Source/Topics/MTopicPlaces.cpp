// Collects the places given on the lines of TopicClassList.inc.

#include "Topics/MTopicPlaces.h"

#include <initializer_list>

namespace {

const char* const kChapterTitles[kChapterCount] = {
    "Beginning Algebra",
    "Equations and Inequalities",
    "Relations and Introduction to Functions",
    "Linear Relations and Functions",
    "Systems of Equations and Inequalities",
    "Matrices",
    "Complex Numbers",
    "Quadratic Functions and Inequalities",
    "Polynomial Functions",
    "General Functions",
    "Radical Functions and Rational Exponents",
    "Conic Sections",
    "Rational Expressions",
    "Exponential and Logarithmic Expressions",
    "Sequences and Series",
    "Trigonometry",
    "Probability and Statistics",
};

void addPlaces(std::vector<MTopicPlace>& all, const char* className,
               std::initializer_list<MTopicPlace> places)
{
    for (MTopicPlace place : places) {
        place.className = className;
        all.push_back(place);
    }
}

std::vector<MTopicPlace> collectPlaces()
{
    using namespace topicPlace;
    std::vector<MTopicPlace> all;
#define PLETHIC_TOPIC(name, base, Type, ...) addPlaces(all, name, {__VA_ARGS__});
#include "Topics/TopicClassList.inc"
#undef PLETHIC_TOPIC
    return all;
}

} // namespace

const char* chapterTitle(MChapter chapter)
{
    return kChapterTitles[static_cast<int>(chapter)];
}

const std::vector<MTopicPlace>& topicPlaces()
{
    static const std::vector<MTopicPlace> places = collectPlaces();
    return places;
}
