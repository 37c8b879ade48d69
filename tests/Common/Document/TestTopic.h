#pragma once

// A tiny topic for the tests of the generator framework: "a + b" with a and b
// drawn from 1 to maxValue, so the options fix how many distinct questions
// exist (maxValue squared). Knobs let tests make it fail in chosen ways.

#include <atomic>

#include "Common/Document/MGeneratorFamilies.h"
#include "Common/Document/MQueryOptions.h"

class QCheckBox;
class QSlider;

class TestTopicOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit TestTopicOptions(QWidget* parent = nullptr);

    void exchangeOptions(MDataExchange& dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    qint32 maxValue = 9;
    qint32 withDirections = 1;

    QSlider* maxSlider = nullptr;
    QCheckBox* directionsBox = nullptr;
};

class TestTopic : public MModernGenerator<TestTopicOptions>
{
    PLETHIC_REGISTERED_CLASS(TestTopic)

public:
    TestTopic();

    // Schema 1 after the base part: int32 1, multipleChoice, maxValue,
    // withDirections, hopeless.
    void serialize(CArchive& ar) override;
    void optionsToDialog() override;
    void dialogToOptions() override;
    void buildQuestion(bool forWrongChoice) override;
    void setDirectionsAndTitle() override;

    TestTopicOptions* dialog() const { return options; }

    qint32 maxValue = 9;
    qint32 withDirections = 1;
    // Every build asks for a restart, so no question is ever finished.
    qint32 hopeless = 0;

    // Questions built on the GUI thread while another build there is running.
    static std::atomic<int> guiNesting;
    static std::atomic<int> maxGuiNesting;
    static std::atomic<int> wrongAnswersMade;
    static std::atomic<int> workerBuilds;
    // Processor time every build spends first, to stand for a costly topic.
    static std::atomic<int> busyMicroseconds;
    // When above 0: the worker build that counts it down to 0, once it has
    // spent its processor time, waits until holdReleased is set, as a thread
    // that has lost its core would (30 s at most).
    static std::atomic<int> buildsBeforeHold;
    static std::atomic<bool> holdReleased;
};
