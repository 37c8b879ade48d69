#pragma once

// Small topics that exist only in the tests of the topic frames. Their class
// records are registered by registerFrameFixtures under names that no
// catalogue row holds, so the program's registry is untouched.
//
// The classic fixture writes schema 2 and reads back to 0:
//   schema 2: int32 type, byte flag, int32 level, text count, text kind
//   schema 1: int32 type, byte flag, int32 level (count and kind are younger)
//   schema 0: int32 type, int32 level, int32 flag (another shape)
// Below schema 2 the level counted one lower.

#include <QComboBox>

#include "Topics/MClassicTopic.h"
#include "Topics/MModernTopic.h"
#include "Topics/MTopicRegistration.h"

class FixtureOptions : public MClassicOptions
{
public:
    enum Option { optMultipleChoice, optLevel, optFlag, optCount, optKind, optionCount };

    explicit FixtureOptions(QWidget* parent);

    QComboBox* countBox = nullptr;
    QComboBox* kindBox = nullptr;
};

class FixtureGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(FixtureGenerator)

public:
    FixtureGenerator();
    ~FixtureGenerator() override;

    MQuestion* generateQuestion() override;

    static const char* const kindTexts[];

protected:
    bool readOtherLayout(CArchive& ar, qint32 schema, std::vector<qint32>& values) const override;
    void convertOlderOptions(qint32 schema, std::vector<qint32>& values) const override;
};

// A preset class of the fixture: level 0, flag off, count 7, kind 2.
class FixturePresetGenerator : public FixtureGenerator
{
    PLETHIC_TOPIC_CLASS(FixturePresetGenerator)

public:
    FixturePresetGenerator();
    ~FixturePresetGenerator() override;
};

// The same options over the family with a pool of candidate choices.
class FixturePoolGenerator : public MClassicPoolGenerator
{
    PLETHIC_TOPIC_CLASS(FixturePoolGenerator)

public:
    FixturePoolGenerator();
    ~FixturePoolGenerator() override;

    MQuestion* generateQuestion() override;
};

class FixtureModernOptions : public MModernOptions
{
public:
    enum Option { first, second, size, optionCount };

    explicit FixtureModernOptions(QWidget* parent);
};

// A modern fixture whose stored options repair to the first kind when both
// kinds are off.
class FixtureModernGenerator : public MModernTopic<FixtureModernOptions>
{
    PLETHIC_TOPIC_CLASS(FixtureModernGenerator)

public:
    FixtureModernGenerator();
    ~FixtureModernGenerator() override;

    void buildQuestion(bool forWrongChoice) override;
    void setDirectionsAndTitle() override;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;
};

// A preset class of the modern fixture: the second kind on, size 4.
class FixtureModernPresetGenerator : public FixtureModernGenerator
{
    PLETHIC_TOPIC_CLASS(FixtureModernPresetGenerator)

public:
    FixtureModernPresetGenerator();
    ~FixtureModernPresetGenerator() override;
};

// Makes the fixtures' class records; later calls change nothing.
void registerFrameFixtures();
