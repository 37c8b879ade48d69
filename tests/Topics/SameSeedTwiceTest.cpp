// One seed gives one sheet: every registered topic, under both question types,
// its defaults and every preset, makes from a seed the same question (as
// stored, with the draw that follows it) whatever ran before in the process.
// What a build leaves on its thread (the recent planes and number lines, the
// simplified sides of relations, the measured texts) may make the next one
// faster, never different. The three engines of the draws are seeded for each
// question, as the question fingerprint of the generation benchmark seeds
// them: the shuffles' and the small-favouring draw's are process-wide and
// carry on from question to question by design.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "Common/Document/MGenerator.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/TopicTestSupport.h"

namespace {

// The seeds of each topic, type and preset, from the fingerprint's first: one
// is enough to meet every cache, and making the sets costs more than their
// questions.
constexpr unsigned int kFirstSeed = 70000;
constexpr unsigned int kSeeds = 1;

// A question's place: topic, question type, preset and seed.
using Place = std::tuple<std::string, int, int, unsigned int>;
using Round = std::map<Place, QByteArray>;

enum class Order { registered, backwards, eachTopicOnAFreshThread };

// The set's questions from the seeds in rising order (a topic may count
// attempts over a set's whole life), each with the draw that follows it.
std::vector<QByteArray> questionsOf(MGenerator& generator)
{
    std::vector<QByteArray> made;
    for (unsigned int seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
        QByteArray bytes = storedQuestionFromSeed(generator, seed);
        if (!bytes.isEmpty())
            bytes += QByteArray::number(randomDraw());
        made.push_back(bytes);
    }
    return made;
}

// Every topic, each type and preset: on this thread, in registration order
// or the other way round, so that each topic meets what those before or after
// it left behind; or each topic on a thread of its own, which starts with
// nothing left behind, as a pool thread does. Each preset's questions come
// from a worker copy of the set made under that preset (the same questions as
// the set's own), so one set a type serves the defaults and the three presets
// chosen one after the other, always in that order: a preset leaves the
// options it does not set as the one before left them.
Round generateRound(Order order)
{
    std::vector<const char*> topics = topicClassNames();
    std::vector<int> types = {int(MGenerator::multipleChoiceType), int(MGenerator::freeResponseType)};
    if (order == Order::backwards) {
        std::reverse(topics.begin(), topics.end());
        std::reverse(types.begin(), types.end());
    }
    Round round;
    for (const char* topic : topics) {
        std::vector<std::unique_ptr<MGenerator>> copies;
        std::vector<Place> places;
        for (const int type : types) {
            std::unique_ptr<MGenerator> set = createTopic(topic);
            if (!set || !set->optionsDialog) {
                ADD_FAILURE() << topic << " cannot be created with its dialog";
                continue;
            }
            set->setQuestionType(type);
            for (int preset = 0; preset < 4; ++preset) {
                choosePreset(*set, preset);
                std::vector<std::unique_ptr<MGenerator>> copy = set->makeWorkerCopies(1);
                if (copy.size() != 1) {
                    ADD_FAILURE() << topic << " gave no worker copy";
                    continue;
                }
                copies.push_back(std::move(copy[0]));
                places.emplace_back(topic, type, preset, 0);
            }
        }
        std::vector<std::vector<QByteArray>> made;
        const auto makeAll = [&made, &copies] {
            for (const std::unique_ptr<MGenerator>& copy : copies)
                made.push_back(questionsOf(*copy));
        };
        if (order == Order::eachTopicOnAFreshThread)
            std::thread(makeAll).join();
        else
            makeAll();
        for (size_t i = 0; i < made.size(); ++i) {
            for (unsigned int k = 0; k < kSeeds; ++k) {
                std::get<3>(places[i]) = kFirstSeed + k;
                round[places[i]] = made[i][k];
            }
        }
        copies.clear();
        // The dialogs post events of their own; left queued, they make every
        // later deletion look through all of them.
        QCoreApplication::sendPostedEvents();
        flushDeferredDeletes();
    }
    return round;
}

TEST(SameSeedTwice, EveryTopicMakesTheSameQuestionsWhateverRanBefore)
{
    const Round first = generateRound(Order::registered);
    const std::pair<const char*, Round> others[] = {
        {"backwards", generateRound(Order::backwards)},
        {"on fresh threads", generateRound(Order::eachTopicOnAFreshThread)}};
    for (const auto& [name, other] : others) {
        ASSERT_EQ(other.size(), first.size()) << name;
        // One line a topic: its first question that came out otherwise.
        std::map<std::string, Place> differing;
        for (const auto& [place, bytes] : first) {
            const std::string& topic = std::get<0>(place);
            if (bytes != other.at(place) && !differing.count(topic))
                differing.emplace(topic, place);
        }
        for (const auto& [topic, place] : differing)
            ADD_FAILURE() << topic << " made another question " << name << ", first at type "
                          << std::get<1>(place) << " preset " << std::get<2>(place) << " seed "
                          << std::get<3>(place);
    }
    for (const auto& [place, bytes] : first)
        EXPECT_FALSE(bytes.isEmpty()) << std::get<0>(place) << " gave up";
}

} // namespace
