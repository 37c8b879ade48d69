// Every registered topic under option combinations that its own dialog
// accepts. Each combination starts from a fresh set on a random preset and
// changes the controls the teacher can reach (check boxes, radio buttons,
// sliders to both ends, combo boxes, spin boxes, line edits with a validator)
// in random order, so the dialog's rules apply after each change; then OK, and
// seeded questions are made on a worker copy, as the worksheet gets them.
// Every question must exist, hold no invalid expression and no empty slot,
// show no two equal choices and no sign out of place, satisfy the answer
// oracle where it judges the topic, and show its key in the form the
// directions ask (the oracle's form checks of every topic and of its own).
// Each topic runs in a child process under a time limit, so a hang or a crash
// is reported for that topic with the combination it was in.
//
// Each question's generation is timed in processor time of the thread; the
// slowest question of a topic is reported with the combination it came from,
// and a topic fails when it exceeds a limit (kSlowQuestionMs below).
//
// PLETHIC_OPTION_SPACE_COMBINATIONS and PLETHIC_OPTION_SPACE_QUESTIONS raise
// the counts for a long run, PLETHIC_OPTION_SPACE_SECONDS the time limit;
// PLETHIC_OPTION_SPACE_SEED_OFFSET moves every combination's seed to draw
// other combinations and questions; PLETHIC_OPTION_SPACE_REPORT names a file
// that gets one line of figures per topic, and with
// PLETHIC_OPTION_SPACE_UNJUDGED=1 the first questions the oracle could not
// judge.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQueryOptions.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/ObjectModel/MRandom.h"
#include "CpuTimer.h"
#include "Topics/AnswerOracleKeyForm.h"
#include "Topics/AnswerOracleTable.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/ShownSigns.h"
#include "Topics/TopicTestSupport.h"

namespace {

// A question should take well under 50 ms to make. The limit that fails a
// topic is wider, so that it holds on a loaded machine and in the sanitizer
// build: processor time of the generating thread does not grow while other
// programs run, only by their share of caches and cores (some 1.5 times at
// most), and kCpuTimeBuildFactor allows for the sanitizers. A topic over the
// limit draws and refuses where it should build a rare target directly.
constexpr double kSlowQuestionMs = 200.0 * kCpuTimeBuildFactor;

int envCount(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : fallback;
}

struct Figures
{
    int combinations = 0;
    // Combinations the dialog would not take with OK.
    int notAccepted = 0;
    int questions = 0;
    int nulls = 0;
    // Draws the generator refused for an invalid expression (it logs each).
    int refusedDraws = 0;
    int invalid = 0;
    int empty = 0;
    int equalChoices = 0;
    int judged = 0;
    int wrongKeys = 0;
    int secondCorrect = 0;
    // Keys out of the form the directions ask, and choices in other places.
    int outOfForm = 0;
    // Questions that show two signs in a row ("+-", "- -") or a function's
    // sign or degree outside its argument's brackets.
    int misplacedSigns = 0;
    // Combinations whose options a worker copy did not carry unchanged.
    int lostOptions = 0;
    // Questions that took longer than kSlowQuestionMs to make.
    int slowQuestions = 0;
    double seconds = 0;
    // The processor time of the slowest question and where it came from.
    double slowestMs = 0;
    int slowestCombination = -1;
    unsigned int slowestSeed = 0;
    std::string slowestControls;

    int problems() const
    {
        return notAccepted + nulls + invalid + empty + equalChoices + wrongKeys + secondCorrect + outOfForm +
               misplacedSigns + lostOptions + slowQuestions;
    }
};

// Where the child is, for the message of a time-out or a crash.
char g_where[2048];

void reportWhereAndDie(int signal)
{
    const char* what = signal == SIGALRM ? "\ntimed out in " : "\ncrashed in ";
    ssize_t ignored = write(STDERR_FILENO, what, std::strlen(what));
    ignored = write(STDERR_FILENO, g_where, std::strlen(g_where));
    ignored = write(STDERR_FILENO, "\n", 1);
    (void)ignored;
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void watchChild(int seconds)
{
    std::signal(SIGALRM, reportWhereAndDie);
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer reports crashes itself, with their stack.
    for (int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(crash, reportWhereAndDie);
#endif
    alarm(static_cast<unsigned int>(seconds));
}

bool reachable(QWidget* widget, QWidget* dialog)
{
    return widget->isEnabled() && widget->isVisibleTo(dialog);
}

int drawIn(std::mt19937& random, int low, int high)
{
    if (high <= low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A value of a range with both ends drawn often.
int drawRangeValue(std::mt19937& random, int low, int high)
{
    switch (drawIn(random, 0, 3)) {
    case 0:
        return low;
    case 1:
        return high;
    default:
        return drawIn(random, low, high);
    }
}

// Changes one control as the teacher would; a control that is disabled or
// hidden at the moment is left alone.
class ControlChanger
{
public:
    ControlChanger(MQueryOptions& dialog, std::mt19937& random) : m_dialog(dialog), m_random(random) {}

    void change(QWidget* widget)
    {
        if (!reachable(widget, &m_dialog))
            return;
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            if (box->isChecked() != (drawIn(m_random, 0, 1) == 1))
                box->click();
        } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
            const int value = drawRangeValue(m_random, slider->minimum(), slider->maximum());
            slider->setSliderDown(true);
            slider->setSliderPosition(value);
            slider->setSliderDown(false);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combo->count() > 0)
                combo->setCurrentIndex(drawIn(m_random, 0, combo->count() - 1));
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            spin->setValue(drawRangeValue(m_random, spin->minimum(), spin->maximum()));
        } else if (auto* real = qobject_cast<QDoubleSpinBox*>(widget)) {
            real->setValue(drawIn(m_random, 0, 1) ? real->minimum() : real->maximum());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            changeEdit(*edit);
        }
    }

    // One button of a radio group, among those that can be clicked.
    void changeGroup(const std::vector<QRadioButton*>& group)
    {
        std::vector<QRadioButton*> open;
        for (QRadioButton* button : group) {
            if (reachable(button, &m_dialog))
                open.push_back(button);
        }
        if (!open.empty())
            open[static_cast<size_t>(drawIn(m_random, 0, static_cast<int>(open.size()) - 1))]->click();
    }

private:
    void changeEdit(QLineEdit& edit)
    {
        const auto* numbers = qobject_cast<const QIntValidator*>(edit.validator());
        if (!numbers)
            return;
        const int low = std::max(numbers->bottom(), -1000);
        const int high = std::min(numbers->top(), 1000);
        edit.setText(QString::number(drawRangeValue(m_random, low, high)));
        emit edit.editingFinished();
    }

    MQueryOptions& m_dialog;
    std::mt19937& m_random;
};

// The controls of a topic's own options, without the parts every dialog has.
struct TopicControls
{
    std::vector<QWidget*> singles;
    std::vector<std::vector<QRadioButton*>> groups;

    explicit TopicControls(MQueryOptions& dialog)
    {
        std::map<QObject*, size_t> groupOf;
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
                // Exclusive through its button group, or else among its siblings.
                QObject* key = radio->group() ? static_cast<QObject*>(radio->group()) : radio->parent();
                auto found = groupOf.find(key);
                if (found == groupOf.end()) {
                    found = groupOf.emplace(key, groups.size()).first;
                    groups.emplace_back();
                }
                groups[found->second].push_back(radio);
            } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QSlider*>(widget) ||
                       qobject_cast<QComboBox*>(widget) || qobject_cast<QSpinBox*>(widget) ||
                       qobject_cast<QDoubleSpinBox*>(widget)) {
                singles.push_back(widget);
            } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                if (edit != dialog.quantityEdit && edit != dialog.directionsEdit && edit->validator() &&
                    !qobject_cast<QAbstractSpinBox*>(edit->parent()))
                    singles.push_back(widget);
            }
        }
    }
};

std::string controlValues(MQueryOptions& dialog)
{
    std::string out;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const std::string name = widget->objectName().toStdString();
        std::string value;
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            if (!radio->isChecked())
                continue;
            value = "on";
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            value = box->isChecked() ? "1" : "0";
        } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
            value = std::to_string(slider->value());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            value = "#" + std::to_string(combo->currentIndex());
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            value = spin->text().toStdString();
        } else {
            continue;
        }
        out += " " + name + "=" + value;
    }
    return out;
}

void startFromPreset(MQueryOptions& dialog, int preset)
{
    if (preset == 1)
        dialog.onEasyClicked();
    else if (preset == 2)
        dialog.onMediumClicked();
    else if (preset == 3)
        dialog.onHardClicked();
}

// Sets the controls of the set's dialog at random and presses OK; false when
// the dialog did not accept.
bool chooseOptions(MGenerator& set, unsigned int seed)
{
    MQueryOptions& dialog = *set.optionsDialog;
    // Samples are not looked at here: the questions are made below.
    dialog.setNumSamples(0);
    set.optionsToDialog();
    dialog.show();
    QCoreApplication::processEvents();
    std::mt19937 random(seed);
    startFromPreset(dialog, drawIn(random, 0, 3));
    TopicControls controls(dialog);
    ControlChanger changer(dialog, random);
    // The order of the changes matters to the rules: each control or group is
    // changed three times in four, in random order.
    std::vector<int> order;
    for (size_t i = 0; i < controls.singles.size() + controls.groups.size(); ++i)
        order.push_back(static_cast<int>(i));
    std::shuffle(order.begin(), order.end(), random);
    for (int i : order) {
        if (drawIn(random, 0, 3) == 0)
            continue;
        if (i < static_cast<int>(controls.singles.size()))
            changer.change(controls.singles[static_cast<size_t>(i)]);
        else
            changer.changeGroup(controls.groups[static_cast<size_t>(i) - controls.singles.size()]);
        QCoreApplication::processEvents();
    }
    if (!dialog.quantityEdit || !dialog.okButton)
        return false;
    dialog.quantityEdit->setText(QStringLiteral("20"));
    if (!dialog.okButton->isEnabled())
        return false;
    dialog.okButton->click();
    if (dialog.result() != QDialog::Accepted)
        return false;
    set.dialogToOptions();
    return true;
}

bool hasEmptySlot(const MExpQuestion& q)
{
    if (q.body.isEmpty() && !q.workShape)
        return true;
    if (q.choiceList(q.correctChoice()).isEmpty())
        return true;
    if (!q.isMultipleChoice())
        return false;
    for (int i = 0; i < q.numChoices; ++i) {
        if (q.choiceList(i).isEmpty())
            return true;
    }
    return false;
}

bool showsEqualChoices(const MExpQuestion& q, bool exempt)
{
    if (q.hasEqualChoiceValues(exempt))
        return true;
    if (exempt || !q.isMultipleChoice())
        return false;
    for (int i = 0; i < q.numChoices; ++i) {
        for (int j = 0; j < i; ++j) {
            if (q.choiceList(i).equals(q.choiceList(j)))
                return true;
        }
    }
    return false;
}

// Appends a line to the report file, when one is named. One write of a whole
// line: the topics' children append side by side.
void appendToReport(const std::string& line)
{
    const char* path = std::getenv("PLETHIC_OPTION_SPACE_REPORT");
    if (!path)
        return;
    const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
    const auto length = static_cast<ssize_t>(line.size());
    if (fd < 0 || write(fd, line.data(), line.size()) != length || close(fd) != 0)
        std::fprintf(stderr, "the report was not written to %s\n", path);
}

// The topic's line of figures, then where its slowest question came from.
void reportFigures(const char* className, const Figures& f)
{
    char line[640];
    std::snprintf(
        line, sizeof line,
        "%s combinations %d notaccepted %d questions %d nulls %d refused %d invalid %d empty %d "
        "equal %d judged %d wrongkeys %d secondcorrect %d outofform %d misplacedsigns %d lostoptions %d "
        "slow %d "
        "seconds %.1f slowestms %.1f\n",
        className, f.combinations, f.notAccepted, f.questions, f.nulls, f.refusedDraws, f.invalid, f.empty,
        f.equalChoices, f.judged, f.wrongKeys, f.secondCorrect, f.outOfForm, f.misplacedSigns, f.lostOptions,
        f.slowQuestions, f.seconds, f.slowestMs);
    std::string text = line;
    if (f.slowestCombination >= 0) {
        text += "  " + std::string(className) + " slowest question: combination " +
                std::to_string(f.slowestCombination) + " seed " + std::to_string(f.slowestSeed) +
                "\n    controls:" + f.slowestControls + "\n";
    }
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    appendToReport(text);
}

class Sweep
{
public:
    explicit Sweep(const char* className)
        : m_className(className), m_check(oracle::checkOfTopic(className)),
          m_formCheck(oracle::formCheckOfTopic(className))
    {
    }

    void runCombination(int index, unsigned int seed, int questions)
    {
        std::snprintf(g_where, sizeof g_where, "%s combination %d seed %u (choosing options)", m_className,
                      index, seed);
        flushDeferredDeletes();
        std::unique_ptr<MGenerator> set = createTopic(m_className);
        if (!set || !set->optionsDialog || !chooseOptions(*set, seed)) {
            problem(index, seed, "the dialog did not accept", "");
            ++figures.notAccepted;
            return;
        }
        ++figures.combinations;
        m_controls = controlValues(*set->optionsDialog);
        std::snprintf(g_where, sizeof g_where, "%s combination %d seed %u:%s", m_className, index, seed,
                      m_controls.c_str());
        std::vector<std::unique_ptr<MGenerator>> copies = set->makeWorkerCopies(1);
        if (copies.size() != 1 || copies[0]->optionsKey() != set->optionsKey()) {
            ++figures.lostOptions;
            problem(index, seed, "a worker copy does not carry the options", "");
            return;
        }
        seedRandom(seed);
        for (int n = 0; n < questions; ++n) {
            WarningCatcher warnings;
            const CpuTimer timer;
            std::unique_ptr<MQuestion> made(copies[0]->makeQuestion());
            noteTime(timer.elapsedMs(), index, seed);
            for (const QString& line : warnings.lines()) {
                if (!line.contains(QStringLiteral("invalid expression")))
                    continue;
                ++figures.refusedDraws;
                // The generator draws again; the draw is a fault of the topic all the same.
                problem(index, seed, "a draw refused", line.toStdString());
            }
            ++figures.questions;
            checkQuestion(made.get(), *copies[0], index, seed);
        }
    }

    Figures figures;

private:
    void noteTime(double ms, int index, unsigned int seed)
    {
        if (ms > kSlowQuestionMs) {
            ++figures.slowQuestions;
            problem(index, seed, "a slow question", std::to_string(ms) + " ms of processor time");
        }
        if (ms <= figures.slowestMs)
            return;
        figures.slowestMs = ms;
        figures.slowestCombination = index;
        figures.slowestSeed = seed;
        figures.slowestControls = m_controls;
    }

    void checkQuestion(const MQuestion* made, const MGenerator& set, int index, unsigned int seed)
    {
        const bool exempt = set.isExemptFromEqualChoices();
        const auto* q = dynamic_cast<const MExpQuestion*>(made);
        if (!q) {
            ++figures.nulls;
            problem(index, seed, "no question", "");
            return;
        }
        const std::string text = std::string(q->body.plainText().constData()) + " -> " +
                                 q->choiceList(q->correctChoice()).plainText().constData();
        if (q->containsNodeKind(MExpression::kindInvalid)) {
            ++figures.invalid;
            problem(index, seed, "an invalid expression", text);
        }
        if (hasEmptySlot(*q)) {
            ++figures.empty;
            problem(index, seed, "an empty slot", text);
        }
        if (showsEqualChoices(*q, exempt)) {
            ++figures.equalChoices;
            problem(index, seed, "two equal choices", text);
        }
        checkForm(*q, set, index, seed, text);
        const std::string misplaced = misplacedSignIn(*q);
        if (!misplaced.empty()) {
            ++figures.misplacedSigns;
            problem(index, seed, "a sign out of place", misplaced + ": " + text);
        }
        if (!m_check)
            return;
        const oracle::ChoiceVerdicts verdicts = oracle::judgeChoices(*q, *m_check);
        figures.judged += verdicts.judged ? 1 : 0;
        if (!verdicts.judged && std::getenv("PLETHIC_OPTION_SPACE_UNJUDGED"))
            problem(index, seed, "not judged", text);
        if (verdicts.keyFails) {
            ++figures.wrongKeys;
            problem(index, seed, "the key does not answer", text);
        }
        if (!verdicts.alsoAnswer.empty()) {
            ++figures.secondCorrect;
            const MMathList& other = q->choiceList(verdicts.alsoAnswer.front());
            problem(index, seed, "another choice also answers",
                    text + " / also " + other.plainText().constData());
        }
    }

    void checkForm(const MExpQuestion& q, const MGenerator& set, int index, unsigned int seed,
                   const std::string& text)
    {
        std::string fault =
            oracle::keyFormFault(q, set.currentDirections().constData(), m_formCheck != nullptr);
        if (fault.empty() && m_formCheck && (*m_formCheck)(q, q.correctChoice()) == oracle::Verdict::fails)
            fault = "out of the topic's form";
        if (fault.empty() && oracle::wrongChoicesKeepKeyForm(m_className))
            fault = oracle::wrongChoiceFormFault(q, 1);
        if (fault.empty())
            return;
        ++figures.outOfForm;
        problem(index, seed, "the key is out of form", fault + ": " + text);
    }

    // Printed for the first problems of each kind; the figures count them all.
    void problem(int index, unsigned int seed, const char* what, const std::string& text)
    {
        if (++m_printed[what] > 3)
            return;
        // The text on one line, so that each problem is two lines of the report.
        std::string shown = text;
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        const std::string line = "  " + std::string(m_className) + " combination " + std::to_string(index) +
                                 " seed " + std::to_string(seed) + ": " + what + ": " + shown +
                                 "\n    controls:" + m_controls + "\n";
        std::fputs(line.c_str(), stderr);
        appendToReport(line);
    }

    const char* m_className;
    const oracle::Check* m_check;
    const oracle::Check* m_formCheck;
    std::string m_controls;
    std::map<std::string, int> m_printed;
};

// The child's work: every combination of the topic, then its exit status.
[[noreturn]] void sweepTopic(const char* className)
{
    const int combinations = envCount("PLETHIC_OPTION_SPACE_COMBINATIONS", 4);
    const int questions = envCount("PLETHIC_OPTION_SPACE_QUESTIONS", 3);
    watchChild(envCount("PLETHIC_OPTION_SPACE_SECONDS", 60 + combinations * (questions + 1) / 2));
    QElapsedTimer clock;
    clock.start();
    const char* offsetText = std::getenv("PLETHIC_OPTION_SPACE_SEED_OFFSET");
    const auto offset = static_cast<unsigned int>(offsetText ? std::strtoul(offsetText, nullptr, 10) : 0);
    Sweep sweep(className);
    for (int c = 0; c < combinations; ++c)
        sweep.runCombination(c, 7001u + offset + 7919u * static_cast<unsigned int>(c), questions);
    sweep.figures.seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    reportFigures(className, sweep.figures);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(sweep.figures.problems() == 0 ? 0 : 1);
}

class OptionSpace : public ::testing::TestWithParam<const char*>
{
};

TEST_P(OptionSpace, EveryCombinationTheDialogAcceptsMakesSoundQuestions)
{
    // The child starts afresh from the test program, so no thread or state of
    // an earlier test is carried into it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(sweepTopic(GetParam()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Registered, OptionSpace, ::testing::ValuesIn(topicClassNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
