#include "Topics/FrameFixtureTopics.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/Expression/MMathList.h"

const char* const FixtureGenerator::kindTexts[] = {"rational", "irrational or imaginary",
                                                   "any kind of number", nullptr};

namespace {

using O = FixtureOptions;

const MOptionField kFields[] = {
    {"multipleChoice", 0, 0, 1},
    {"level", 2, 0, 3},
    {"flag", 1, 0, 1, 1, 1, MFieldKind::byte},
    {"count", 5, 3, 8, 2, 4, MFieldKind::decimalText},
    {"kind", 0, 0, 2, 2, 1, MFieldKind::listedText, FixtureGenerator::kindTexts},
};
const int kStoredOrder[] = {O::optMultipleChoice, O::optFlag, O::optLevel, O::optCount, O::optKind};
const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, 0},
    {MControl::radioGroup, "freeResponse", O::optMultipleChoice},
    {MControl::slider, "levelSlider", O::optLevel},
    {MControl::checkBoxBool, "flagBox", O::optFlag},
    {MControl::comboText, "countBox", O::optCount},
    {MControl::comboText, "kindBox", O::optKind},
};
// Easy, Medium and Hard set some options each; the others stay as they are.
const MPresetValue kEasy[] = {{O::optLevel, 0}, {O::optFlag, 0}};
const MPresetValue kMedium[] = {{O::optLevel, 1}};
const MPresetValue kHard[] = {{O::optLevel, 3}, {O::optCount, 8}, {O::optKind, 2}};
const MOptionTable kTable = {
    kFields, O::optionCount, kStoredOrder, kBindings, countOf(kBindings), {kEasy, kMedium, kHard}, 2, 0};

template <class T> T* child(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

MQuestion* fixtureQuestion(int level)
{
    auto* question = new MExpQuestion();
    question->setQuestion(MMathList(MMathObject(level > 1 ? "hard" : "easy")));
    question->setChoice(0, MMathObject("answer"), true);
    return question;
}

const MModernField kModernFields[] = {
    {"first", true, 1, 0, 1, MControl::checkBox, "firstBox"},
    {"second", true, 0, 0, 1, MControl::checkBox, "secondBox"},
    {"size", false, 2, 0, 4, MControl::slider, "sizeSlider"},
};
const MModernTable kModernTable = {kModernFields, FixtureModernOptions::optionCount};

} // namespace

FixtureOptions::FixtureOptions(QWidget* parent) : MClassicOptions(kTable, parent)
{
    auto* group = new QButtonGroup(this);
    group->addButton(child<QRadioButton>(this, "freeResponse"));
    group->addButton(child<QRadioButton>(this, "multipleChoice"));
    child<QSlider>(this, "levelSlider")->setRange(0, 3);
    child<QCheckBox>(this, "flagBox");
    countBox = child<QComboBox>(this, "countBox");
    for (int n = 3; n <= 8; ++n)
        countBox->addItem(QString::number(n));
    // A translated form: the display texts differ, the item data keeps the
    // untranslated texts.
    kindBox = child<QComboBox>(this, "kindBox");
    const char* shown[] = {"rationnel", "irrationnel ou imaginaire", "nombre quelconque"};
    for (int i = 0; i < 3; ++i)
        kindBox->addItem(QString::fromUtf8(shown[i]), QString::fromUtf8(FixtureGenerator::kindTexts[i]));
    finishSetUp();
}

FixtureGenerator::FixtureGenerator() : MClassicGenerator(kTable)
{
    attachDialog(new FixtureOptions(nullptr), "Answer.", "Fixture", 480);
}

FixtureGenerator::~FixtureGenerator() = default;

MQuestion* FixtureGenerator::generateQuestion()
{
    return fixtureQuestion(option(O::optLevel));
}

bool FixtureGenerator::readOtherLayout(CArchive& ar, qint32 schema, std::vector<qint32>& values) const
{
    if (schema != 0)
        return false;
    ar.checkAvailable(3, 4);
    qint32 flag = 0;
    ar >> values[O::optMultipleChoice] >> values[O::optLevel] >> flag;
    values[O::optFlag] = flag != 0 ? 1 : 0;
    values[O::optCount] = kFields[O::optCount].olderValue;
    values[O::optKind] = kFields[O::optKind].olderValue;
    return true;
}

void FixtureGenerator::convertOlderOptions(qint32 schema, std::vector<qint32>& values) const
{
    if (schema < 2)
        values[O::optLevel] += 1;
}

FixturePresetGenerator::FixturePresetGenerator()
{
    applyPreset({{O::optLevel, 0}, {O::optFlag, 0}, {O::optCount, 7}, {O::optKind, 2}});
}

FixturePresetGenerator::~FixturePresetGenerator() = default;

FixturePoolGenerator::FixturePoolGenerator() : MClassicPoolGenerator(kTable)
{
    attachDialog(new FixtureOptions(nullptr), "Answer.", "Fixture", 480);
}

FixturePoolGenerator::~FixturePoolGenerator() = default;

MQuestion* FixturePoolGenerator::generateQuestion()
{
    return fixtureQuestion(option(O::optLevel));
}

FixtureModernOptions::FixtureModernOptions(QWidget* parent) : MModernOptions(kModernTable, parent)
{
    child<QCheckBox>(this, "firstBox");
    child<QCheckBox>(this, "secondBox");
    child<QSlider>(this, "sizeSlider")->setRange(0, 4);
    finishSetUp();
}

FixtureModernGenerator::FixtureModernGenerator()
    : MModernTopic(kModernTable, new FixtureModernOptions(nullptr), 9001, 0)
{
    setDirectionsAndTitle();
}

FixtureModernGenerator::~FixtureModernGenerator() = default;

void FixtureModernGenerator::buildQuestion(bool)
{
    body = MMathList(MMathObject("body"));
    answer = MMathList(MMathObject("answer"));
}

void FixtureModernGenerator::setDirectionsAndTitle()
{
    directions = "Answer.";
    description = "Modern fixture";
}

bool FixtureModernGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (values[FixtureModernOptions::first] != 0 || values[FixtureModernOptions::second] != 0)
        return false;
    values[FixtureModernOptions::first] = 1;
    return true;
}

FixtureModernPresetGenerator::FixtureModernPresetGenerator()
{
    applyPreset({{FixtureModernOptions::second, 1}, {FixtureModernOptions::size, 4}});
}

FixtureModernPresetGenerator::~FixtureModernPresetGenerator() = default;

// The fixtures have no line in TopicClassList.inc, so each defines its record
// here the way TopicRegistration.cpp does for a listed class.
#define FIXTURE_RECORD(name, base, Type)                                                                     \
    PLETHIC_TOPIC_RECORD(Type)                                                                               \
    PLETHIC_TOPIC_LISTED_RECORD(name, base, Type)
FIXTURE_RECORD("FixtureGenerator", "CObject", FixtureGenerator)
FIXTURE_RECORD("FixturePresetGenerator", "FixtureGenerator", FixturePresetGenerator)
FIXTURE_RECORD("FixturePoolGenerator", "CObject", FixturePoolGenerator)
FIXTURE_RECORD("FixtureModernGenerator", "CObject", FixtureModernGenerator)
FIXTURE_RECORD("FixtureModernPresetGenerator", "FixtureModernGenerator", FixtureModernPresetGenerator)
#undef FIXTURE_RECORD

void registerFrameFixtures()
{
    FixtureGenerator::classRecord();
    FixturePresetGenerator::classRecord();
    FixturePoolGenerator::classRecord();
    FixtureModernGenerator::classRecord();
    FixtureModernPresetGenerator::classRecord();
}
