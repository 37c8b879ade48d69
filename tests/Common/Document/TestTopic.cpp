#include "TestTopic.h"

#include <time.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QThread>
#include <QVBoxLayout>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathObject.h"

namespace {
// Built before main, so the tests find the class by name from the start.
CRuntimeClass testTopicRecord("TestTopic", "CObject", &TestTopic::createObject, 1);
} // namespace
CRuntimeClass& TestTopic::classRecord()
{
    return testTopicRecord;
}

std::atomic<int> TestTopic::guiNesting{0};
std::atomic<int> TestTopic::maxGuiNesting{0};
std::atomic<int> TestTopic::wrongAnswersMade{0};
std::atomic<int> TestTopic::workerBuilds{0};
std::atomic<int> TestTopic::busyMicroseconds{0};
std::atomic<int> TestTopic::buildsBeforeHold{0};
std::atomic<bool> TestTopic::holdReleased{false};

namespace {

long long threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

void spendProcessorTime(int microseconds)
{
    const long long until = threadMicroseconds() + microseconds;
    while (microseconds > 0 && threadMicroseconds() < until) {
    }
}

} // namespace

namespace {

QPushButton* addButton(QWidget* parent, QLayout* layout, const char* name)
{
    auto* button = new QPushButton(QString::fromLatin1(name), parent);
    button->setObjectName(QString::fromLatin1(name));
    layout->addWidget(button);
    return button;
}

} // namespace

TestTopicOptions::TestTopicOptions(QWidget* parent) : MStandardQueryOptions(parent)
{
    setWindowTitle(QStringLiteral("Adding small numbers"));
    auto* panes = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(QStringLiteral("Questions"), this);
    label->setObjectName(QStringLiteral("numQuestionsLabel"));
    row->addWidget(label);
    auto* quantityField = new QLineEdit(this);
    quantityField->setObjectName(QStringLiteral("quantity"));
    row->addWidget(quantityField);
    addButton(this, row, "ok");
    addButton(this, row, "addContinue");
    addButton(this, row, "cancel");
    left->addLayout(row);
    auto* presets = new QGroupBox(QStringLiteral("Presets"), this);
    presets->setObjectName(QStringLiteral("presetsGroup"));
    auto* presetRow = new QHBoxLayout(presets);
    addButton(presets, presetRow, "easy");
    addButton(presets, presetRow, "medium");
    addButton(presets, presetRow, "hard");
    left->addWidget(presets);
    auto* type = new QGroupBox(QStringLiteral("Type"), this);
    type->setObjectName(QStringLiteral("typeGroup"));
    auto* typeRow = new QHBoxLayout(type);
    auto* free = new QRadioButton(QStringLiteral("&Free"), type);
    free->setObjectName(QStringLiteral("freeResponse"));
    free->setChecked(true);
    auto* multiple = new QRadioButton(QStringLiteral("&Multiple"), type);
    multiple->setObjectName(QStringLiteral("multipleChoice"));
    typeRow->addWidget(free);
    typeRow->addWidget(multiple);
    left->addWidget(type);
    maxSlider = new QSlider(Qt::Horizontal, this);
    maxSlider->setObjectName(QStringLiteral("maxValue"));
    maxSlider->setRange(1, 20);
    left->addWidget(maxSlider);
    directionsBox = new QCheckBox(QStringLiteral("Directions"), this);
    directionsBox->setObjectName(QStringLiteral("withDirections"));
    left->addWidget(directionsBox);
    panes->addLayout(left);
    auto* right = new QVBoxLayout();
    auto* more = new QLabel(this);
    more->setObjectName(QStringLiteral("moreExamples"));
    right->addWidget(more);
    auto* directionsField = new QLineEdit(this);
    directionsField->setObjectName(QStringLiteral("directions"));
    right->addWidget(directionsField);
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("preview"));
    area->setMinimumWidth(500);
    right->addWidget(area);
    panes->addLayout(right, 1);
    setUpCommonControls();
}

void TestTopicOptions::exchangeOptions(MDataExchange& dx)
{
    MStandardQueryOptions::exchangeOptions(dx);
    exchangeSlider(dx, maxSlider, maxValue);
    exchangeCheckBox(dx, directionsBox, withDirections);
}

void TestTopicOptions::setEasyOptions()
{
    maxValue = 3;
}

void TestTopicOptions::setMediumOptions()
{
    maxValue = 9;
}

void TestTopicOptions::setHardOptions()
{
    maxValue = 20;
}

TestTopic::TestTopic()
{
    questionKindCode = 999;
    description = "adding small numbers";
    // A worker copy made on a pool thread builds no dialog, as no widget may
    // be built off the GUI thread (its buttons' shortcuts would go into the
    // application's shortcut table from two threads at once): it makes its
    // questions from the options it read.
    const bool onGui = QThread::currentThread() == QCoreApplication::instance()->thread();
    if (onGui || !makingCopyWithoutDialog())
        setOptionsDialog(new TestTopicOptions());
    optionsToDialog();
}

void TestTopic::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar << static_cast<qint32>(1) << multipleChoice << maxValue << withDirections << hopeless;
        return;
    }
    ar.readSchema(1);
    ar >> multipleChoice >> maxValue >> withDirections >> hopeless;
    // A value the dialog cannot produce falls back to the default.
    if (maxValue < 1 || maxValue > 20)
        maxValue = 9;
    optionsToDialog();
}

void TestTopic::optionsToDialog()
{
    if (!dialog())
        return;
    dialog()->maxValue = maxValue;
    dialog()->withDirections = withDirections;
    dialog()->freeResponseIndex = multipleChoice ? 1 : 0;
}

void TestTopic::dialogToOptions()
{
    if (!dialog())
        return;
    maxValue = dialog()->maxValue;
    withDirections = dialog()->withDirections;
    multipleChoice = dialog()->freeResponseIndex == 1 ? 1 : 0;
}

void TestTopic::buildQuestion(bool)
{
    const bool onGui = QThread::currentThread() == QCoreApplication::instance()->thread();
    if (onGui) {
        const int depth = ++guiNesting;
        int seen = maxGuiNesting.load();
        while (depth > seen && !maxGuiNesting.compare_exchange_weak(seen, depth)) {
        }
        // Lets queued work run in the middle of a build, as a slow topic would.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        ++workerBuilds;
    }
    spendProcessorTime(busyMicroseconds.load());
    if (!onGui && buildsBeforeHold.load() > 0 && --buildsBeforeHold == 0) {
        for (int waited = 0; waited < 30000 && !holdReleased.load(); ++waited)
            QThread::msleep(1);
    }
    if (hopeless) {
        restartRequested = true;
    } else {
        const int limit = dialog() ? dialog()->maxValue : maxValue;
        const int a = randomInt(1, limit);
        const int b = randomInt(1, limit);
        signature[0] = a;
        signature[1] = b;
        body.append(MMathObject(CString(formatText("%i + %i", a, b))));
        answer.append(MMathObject(MExpression(a + b)));
    }
    if (onGui)
        --guiNesting;
}

void TestTopic::setDirectionsAndTitle()
{
    directions = withDirections ? "Find each sum." : "";
    description = "adding small numbers";
}
