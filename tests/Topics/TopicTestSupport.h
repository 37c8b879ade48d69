#pragma once

// Shared helpers of the topic tests: creating topics by class name, storing
// and loading sets, catching the warnings that reach the log, and drawing a
// page of questions for a look.

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "Common/ObjectModel/CString.h"

class CArchive;
class MExpQuestion;
class MGenerator;
class MGeometryGraph;
class MQuestion;
class MShape;

// A new generator of the registered class; null when the name is unknown.
std::unique_ptr<MGenerator> createTopic(const char* className);
// The same as the topic's own type, which the caller names.
template <class T> std::unique_ptr<T> createTopicAs(const char* className)
{
    return std::unique_ptr<T>(static_cast<T*>(createTopic(className).release()));
}
// The last count int32 of the stored set: a classic topic's options as stored.
std::vector<qint32> storedTrailingInts(MGenerator& set, int count);
// The question the set generates right after the generator is seeded; null
// when the set gave up.
std::unique_ptr<MExpQuestion> questionFromSeed(MGenerator& set, unsigned int seed);
// The processor time, in milliseconds, of the slowest of count questions the
// set makes one after another from the random generator as it stands; -1
// when one of them was not made.
double slowestQuestionMs(MGenerator& set, int count);
// The question the generator makes (as the program does, retries included)
// right after the generator, the shuffles and the small-favouring draw are
// all seeded, as stored; empty when it gave up.
QByteArray storedQuestionFromSeed(MGenerator& generator, unsigned int seed);
// The set as the archive writes it (base part, questions, topic part).
QByteArray storeSet(MGenerator& set);
// A fresh object of the set's class loaded from the bytes; null when loading threw.
std::unique_ptr<MGenerator> loadSet(const char* className, const QByteArray& bytes);
// The set's options from its dialog after the preset: 0 the dialog as it
// stands, 1 Easy, 2 Medium, 3 Hard.
void choosePreset(MGenerator& set, int preset);
// Drops the dialogs released with deferred deletion.
void flushDeferredDeletes();
// The set's questions drawn one below the other on a white page, at 96 dpi
// times the zoom, with or without their answers: the picture, the band of
// pixel rows each question took, and the places of the set that held no
// question to draw.
struct QuestionPage
{
    QImage image;
    std::vector<QRect> questions;
    std::vector<int> missing;
};
QuestionPage drawQuestionPage(MGenerator& set, double zoom = 1.0, bool answers = true);
// Draws the page with the answers and leaves it under the name in the test
// pictures' folder (TestPictures.h) for a look; a set without questions, or
// a place without one, is a failure.
bool saveQuestionPage(MGenerator& set, const QString& name, double zoom = 1.0);
// Every one of the count questions is on the page and drew ink in its band.
void expectEveryQuestionInked(const QuestionPage& page, int count);
// The red answer ink in the band of a question (0 the first).
int redInkOf(const QuestionPage& page, int question);
// Each of the count questions of the set is drawn, shows red ink with its
// answer (a drawing or text in red, or the red mark of the right choice) and
// none without it; the page is left for a look under the name.
void expectRedOnlyWithTheAnswers(MGenerator& set, int count, const QString& name);
// The plane a question's work or answer shape holds (the shape itself or its
// first element); null when it holds none.
const MGeometryGraph* planeInShape(const MShape* shape);

// Collects the warnings (the lines that reach the log) while it lives.
class WarningCatcher
{
public:
    WarningCatcher();
    ~WarningCatcher();
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    QStringList lines() const;
    bool contains(const QString& text) const;
};

// Holds one fresh set of a topic for each test and drops its dialog after.
template <class T> class TopicFixture : public ::testing::Test
{
protected:
    explicit TopicFixture(const char* className) : m_className(className) {}
    void SetUp() override
    {
        set = createTopicAs<T>(m_className);
        ASSERT_TRUE(set);
    }
    void TearDown() override
    {
        set.reset();
        flushDeferredDeletes();
    }
    std::unique_ptr<MExpQuestion> make(int seed)
    {
        return questionFromSeed(*set, static_cast<unsigned int>(seed));
    }

    std::unique_ptr<T> set;

private:
    const char* m_className;
};
