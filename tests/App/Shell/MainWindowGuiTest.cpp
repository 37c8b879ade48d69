// The main window driven as a teacher would, offscreen: a new worksheet, a set
// added through a topic row, printing to PDF, saving, closing, opening the
// file again from the command line, undo and redo.

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "App/Shell/EventCounter.h"
#include "App/Shell/MScreenAssignment.h"
#include "App/Shell/MTopicCatalogue.h"
#include "Topics/MTopicPlaces.h"
#include "App/Shell/MainWindowForm.h"
#include "App/Shell/MainWindowTestSupport.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MPrintOptionsDlg.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/CObject.h"
#include "Topics/MTopicRegistration.h"
#include "ArchiveBytes.h"

namespace {

class MainWindowGuiTest : public MainWindowFixture
{
protected:
    // Fills in the topic's options dialog once it runs modally, then presses OK.
    void whenOptionsShown(int quantity)
    {
        auto* timer = new QTimer();
        QObject::connect(timer, &QTimer::timeout, [timer, quantity]() {
            auto* options = qobject_cast<TestTopicOptions*>(QApplication::activeModalWidget());
            if (!options || !options->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            options->quantityEdit->setText(QString::number(quantity));
            options->okButton->click();
        });
        timer->start(10);
    }

    struct GuiTopic
    {
        const char* row;
        const char* className;
        // Buttons of the options dialog clicked before OK.
        std::vector<const char*> clicks;
    };

    // Adds six questions of each topic through its catalogue row and dialog,
    // prints the worksheet with its answer key to "<name>.pdf", saves it to
    // "<name>.ov-zt", and opens the file again in a new window.
    // addOwnSets, when given, adds sets of its own to the new worksheet first
    // and returns how many.
    void makePrintAndReopen(const std::vector<GuiTopic>& topics, const QString& name,
                            const std::function<int()>& addOwnSets = nullptr)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed";
        registerTopicClasses();
        m_watchdog.stop();
        window->show();
        window->form()->actionNew->trigger();
        const int ownSets = addOwnSets ? addOwnSets() : 0;
        for (const GuiTopic& topic : topics) {
            std::unique_ptr<QListWidgetItem> row(
                MTopicCatalogue::makeTopicItem(QString::fromLatin1(topic.row), topic.className));
            auto* timer = new QTimer();
            const std::vector<const char*> clicks = topic.clicks;
            QObject::connect(timer, &QTimer::timeout, [timer, clicks]() {
                QWidget* dialog = QApplication::activeModalWidget();
                auto* quantity = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("quantity")) : nullptr;
                auto* ok = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("ok")) : nullptr;
                if (!quantity || !ok || !dialog->isVisible())
                    return;
                timer->stop();
                timer->deleteLater();
                for (const char* button : clicks)
                    if (auto* control = dialog->findChild<QAbstractButton*>(QLatin1String(button)))
                        control->click();
                quantity->setText(QStringLiteral("6"));
                ok->click();
            });
            timer->start(10);
            window->on_listWidget_itemActivated(row.get());
        }
        ASSERT_EQ(doc().setCount(), static_cast<int>(topics.size()) + ownSets);
        EXPECT_EQ(doc().questionCount(), 6 * (static_cast<int>(topics.size()) + ownSets));
        const QByteArray made = state();

        const QString pdf = m_dir.filePath(name + QStringLiteral(".pdf"));
        chooseAssignmentWithKey();
        chooseFile(pdf);
        window->form()->actionPrint_to_PDF->trigger();
        EXPECT_GE(pdfPageCount(pdf), 2) << "questions and the answer key";
        if (!qEnvironmentVariableIsEmpty("PLETHIC_KEEP_PAGES"))
            QFile::copy(pdf, qEnvironmentVariable("PLETHIC_KEEP_PAGES") + QLatin1Char('/') + name + ".pdf");

        const QString file = m_dir.filePath(name + QStringLiteral(".ov-zt"));
        ASSERT_TRUE(saveCloseAndReopen(file));
        EXPECT_EQ(state(), made);
        EXPECT_EQ(window->form()->currentGenerators->count(), static_cast<int>(topics.size()) + ownSets);
    }

    // A set of six questions of the class, loaded from its base part and the
    // option record given as int32 values (a record of an older schema, as an
    // older file holds it), appended to the worksheet.
    static int addSetFromRecord(const char* className, const std::vector<qint32>& ints)
    {
        const CRuntimeClass* topic = CRuntimeClass::fromName(CString(className));
        std::unique_ptr<MGenerator> fresh(dynamic_cast<MGenerator*>(topic->createObject()));
        QByteArray bytes = archiveBytes([&](CArchive& ar) {
            fresh->MGenerator::serialize(ar);
            for (qint32 v : ints)
                ar << v;
        });
        auto* set = dynamic_cast<MGenerator*>(topic->createObject());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        set->serialize(ar);
        set->setAnswersRevealed(doc().answersRevealed != 0);
        for (int guard = 0; set->questionCount() < 6 && guard < 1000; ++guard) {
            if (MQuestion* question = set->makeQuestion()) {
                if (set->addQuestionIfUnique(question) == 0)
                    delete question;
            }
        }
        doc().sets.addTail(set);
        doc().renumber();
        doc().setModified(true);
        fresh.reset();
        return 1;
    }
};

TEST_F(MainWindowGuiTest, NewAddPrintSaveCloseReopenUndoRedo)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    m_watchdog.stop();
    window->show();
    MainWindowForm* ui = window->form();

    ui->actionNew->trigger();
    EXPECT_EQ(doc().setCount(), 0);
    EXPECT_FALSE(ui->actionUndo->isEnabled());

    // A topic row opens the topic's options dialog and adds the set it made.
    std::unique_ptr<QListWidgetItem> row(
        MTopicCatalogue::makeTopicItem(QStringLiteral("   Adding small numbers"), "TestTopic"));
    whenOptionsShown(5);
    window->on_listWidget_itemActivated(row.get());
    ASSERT_EQ(doc().setCount(), 1);
    EXPECT_EQ(doc().questionCount(), 5);
    EXPECT_EQ(ui->currentGenerators->count(), 1);
    EXPECT_EQ(ui->currentGenerators->item(0)->text(), QStringLiteral("5 \u00d7 Adding Small Numbers"));
    EXPECT_TRUE(ui->actionUndo->isEnabled());
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(ui->statusNumSetsLabel->text(), QStringLiteral("Current question sets (1):"));
    window->grab().save(m_dir.filePath(QStringLiteral("window.png")));
    if (!qEnvironmentVariableIsEmpty("PLETHIC_KEEP_PAGES"))
        window->grab().save(qEnvironmentVariable("PLETHIC_KEEP_PAGES") + QStringLiteral("/window.png"));
    const QByteArray added = state();

    // Print to PDF with the answer sheet.
    const QString pdf = m_dir.filePath(QStringLiteral("sums.pdf"));
    chooseAssignmentWithKey();
    chooseFile(pdf);
    ui->actionPrint_to_PDF->trigger();
    EXPECT_TRUE(answers.empty()) << answers.size() << " " << messages.join('|').toStdString()
                                 << unexpectedDialogs.join(',').toStdString();
    EXPECT_EQ(pdfPageCount(pdf), doc().lengthFigure(0, true));
    EXPECT_EQ(state(), added);

    // Save an untitled worksheet: the name comes from the save dialog.
    const QString file = m_dir.filePath(QStringLiteral("sums.ov-zt"));
    chooseFile(file);
    ui->actionSave->trigger();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("sums.ov-zt[*] - Plethic Algebra 2"));

    // Closing a saved worksheet asks nothing.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(unexpectedDialogs.isEmpty()) << unexpectedDialogs.join(',').toStdString();
    EXPECT_EQ(QSettings().value(QStringLiteral("recentFiles")).toStringList().value(0), file);
    window.reset();

    // A new run opens the file named on its command line.
    doc().reset();
    window = std::make_unique<MainWindow>();
    theApp().setMainWindow(window.get());
    ASSERT_TRUE(window->openStartupFile({QStringLiteral("plethic-algebra2"), file}));
    EXPECT_EQ(state(), added);
    EXPECT_EQ(window->currentFile, file);
    EXPECT_EQ(window->form()->currentGenerators->count(), 1);
    EXPECT_FALSE(window->form()->actionUndo->isEnabled());
    window->form()->actionUndo->trigger();
    EXPECT_EQ(state(), added);

    // Undo and redo of a change made after opening.
    window->form()->actionScrambleChoices->trigger();
    window->form()->actionAllMultipleChoice->trigger();
    const QByteArray changed = state();
    window->form()->actionUndo->trigger();
    window->form()->actionUndo->trigger();
    EXPECT_EQ(state(), added);
    EXPECT_FALSE(window->isWindowModified()) << "back at the worksheet as it was opened";
    window->form()->actionRedo->trigger();
    window->form()->actionRedo->trigger();
    EXPECT_EQ(state(), changed);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_FALSE(window->form()->actionRedo->isEnabled());
}

// The first real topics make a worksheet end to end: each topic row opens the
// topic's own options dialog, the sets print to PDF with their answer key,
// and the saved file opens again unchanged.
TEST_F(MainWindowGuiTest, FirstTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen({{"Order of operations", "MOrderOfOpGenerator", {}},
                        {"Simplifying algebraic expressions", "MDistributivePropGenerator", {}},
                        {"Multi-step equations", "MMultiStepEquationsGenerator", {}},
                        {"Multi-step inequalities", "MMultiStepInequalitiesGenerator", {}}},
                       QStringLiteral("first topics"));
}

// The angle topics make figures, a sketching set with its blank planes and
// answer sketches, and radian sets; the worksheet prints and reopens.
TEST_F(MainWindowGuiTest, AngleTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen({{"Angles and angle measure", "MTrigAnglesGenerator", {"IDC_NAME", "IDC_EITHER"}},
                        {"Angles and angle measure", "MTrigAnglesGenerator", {"IDC_SKETCH"}},
                        {"Radians and degrees", "MDegreesAndRadiansGenerator", {"IDC_RADIANS"}},
                        {"Coterminal angles", "MCoterminalAnglesGenerator", {"IDC_RADIANS", "IDC_ONEANGLE"}},
                        {"Arc length and sector area", "MArcSectorGenerator", {"IDC_SECTOR"}},
                        {"Trig functions of any angle", "MTrigRatiosAnyGenerator", {"IDC_POINT"}}},
                       QStringLiteral("angle topics"));
}

// The first radical and conic topics: radicals, radical equations (one set
// from a record of the first schema, with one stored equation type), and
// parabolas and circles with their planes and answer overlays.
TEST_F(MainWindowGuiTest, RadicalAndConicTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen({{"Simplifying radicals", "MSimplifyRadicalGenerator", {"IDC_2", "IDC_ANY2"}},
                        {"Radical equations", "MRadicalEquationGenerator", {"IDC_RADVAR", "multipleChoice"}},
                        {"Parabolas, graphing & properties", "MPropertiesParabolaGenerator", {"medium"}},
                        {"Circles, graphing & properties", "MPropertiesCircleGenerator", {"hard"}}},
                       QStringLiteral("radicals and conics"), [] {
                           // multipleChoice, numRange, stepsIndex, the type (3: radical = binomial), isolated
                           return addSetFromRecord("MRadicalEquationGenerator", {1, 1, 2, 1, 3, 0});
                       });
}

// The oblique-triangle topics: figures with answer labels over them, the
// ambiguous case written as text with two-triangle answers, three sides,
// and areas with and without units; the worksheet prints and reopens.
TEST_F(MainWindowGuiTest, TriangleTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen(
        {{"The Law of Sines", "MLawOfSinesGenerator", {"IDC_ALL", "IDC_SPECIAL"}},
         {"The Law of Sines", "MLawOfSinesGenerator", {"IDC_ALL", "multipleChoice"}},
         {"The Law of Cosines", "MLawOfCosinesGenerator", {"IDC_GIVENSSS"}},
         {"The Law of Cosines", "MLawOfCosinesGenerator", {"IDC_TEXT", "IDC_SIDE2"}},
         {"Area and Laws of Sines and Cosines", "MLawOfSinesAreaGenerator", {"IDC_GIVESSA"}},
         {"Area and Laws of Sines and Cosines", "MLawOfSinesAreaGenerator", {"IDC_TEXT", "IDC_UNITS"}}},
        QStringLiteral("triangle topics"));
}

// The right-triangle topics draw their triangles, and the graph topic makes
// small graphs with their amplitude and period as choices and blank planes
// in radians with the answer curve over them in the key; the worksheet
// prints and reopens.
TEST_F(MainWindowGuiTest, RightTriangleAndTrigGraphTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen(
        {{"Right triangle trig: Finding ratios",
          "MRightTriTrigRatiosGenerator",
          {"IDC_DIAGRAM", "multipleChoice"}},
         {"Right triangle trig: Finding angles and sides", "MRightTriTrigAnglesSidesGenerator", {"medium"}},
         {"Graphing trig functions",
          "MGraphTrigGenerator",
          {"multipleChoice", "IDC_FINDAMPLITUDE", "IDC_FINDPERIOD"}},
         {"Graphing trig functions", "MGraphTrigGenerator", {"IDC_RADIANS", "IDC_TANGENT2"}}},
        QStringLiteral("right triangles and trig graphs"));
}

// The sequence topics make sets with subscripted terms, recursive definitions
// on two lines and blanks for missing terms; the worksheet prints and reopens.
TEST_F(MainWindowGuiTest, SequenceTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen(
        {{"Arithmetic sequences", "MArithmeticSequencesGenerator", {"IDC_NEXT", "IDC_RECURSIVE"}},
         {"Geometric sequences", "MGeometricSequencesGenerator", {"multipleChoice"}},
         {"Arithmetic and geometric mean", "MSequenceMeanGenerator", {"IDC_TWO"}},
         {"Geometric mean", "MSequenceGeometricMeanGenerator", {"multipleChoice"}}},
        QStringLiteral("sequence topics"));
    // The reopened sets keep what the dialogs were given.
    ASSERT_TRUE(doc().setAt(2));
    EXPECT_EQ(doc().setAt(2)->description, CString("Arithmetic Sequences Missing 1 or 2 Terms"));
    ASSERT_TRUE(doc().setAt(3));
    EXPECT_EQ(doc().setAt(3)->description, CString("Geometric Sequences Missing 1 Term"));
}

// The general sequence and the series topics: recursive definitions on two
// lines, sigma notation with its index equation below the sign and a finite
// or an infinite upper bound above it, series beginnings and infinite series
// without a sum; the worksheet prints and reopens.
TEST_F(MainWindowGuiTest, SeriesTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen(
        {{"General sequences", "MGeneralSequencesGenerator", {"IDC_GIVENRECURSIVE", "IDC_TERM10"}},
         {"Arithmetic series", "MArithmeticSeriesGenerator", {"hard", "multipleChoice"}},
         {"Geometric series", "MGeometricSeriesGenerator", {}},
         {"Geometric series", "MGeometricSeriesGenerator", {"IDC_EVALINFINITE", "multipleChoice"}},
         {"General series", "MGeneralSeriesGenerator", {"IDC_EXPAND"}}},
        QStringLiteral("series topics"));
    // The reopened sets keep what the dialogs were given.
    ASSERT_TRUE(doc().setAt(0));
    EXPECT_STREQ(doc().setAt(0)->description.constData(), "Find the 10th Term Given the Recursive Formula");
    ASSERT_TRUE(doc().setAt(1));
    EXPECT_STREQ(doc().setAt(1)->description.constData(),
                 "Find Length of Arithmetic Series Given Sigma Notation");
    ASSERT_TRUE(doc().setAt(2));
    EXPECT_STREQ(doc().setAt(2)->description.constData(),
                 "Evaluating Finite Geometric Series Given the Series Beginning");
    ASSERT_TRUE(doc().setAt(3));
    EXPECT_STREQ(doc().setAt(3)->description.constData(),
                 "Evaluating Infinite Geometric Series Given Sigma Notation");
    ASSERT_TRUE(doc().setAt(4));
    EXPECT_STREQ(doc().setAt(4)->description.constData(), "General Series: Expanding from Sigma Notation");
}

// The counting and probability topics: listings in columns with their item
// symbols, evaluated counts, stories, and statements of events in symbols
// with complements; the worksheet prints and reopens.
TEST_F(MainWindowGuiTest, CountingAndProbabilityTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen(
        {{"Permutations", "MPermutationsGenerator", {"easy"}},
         {"Permutations", "MPermutationsGenerator", {"arrangements"}},
         {"Combinations", "MCombinationsGenerator", {"andExpressions"}},
         {"Permutations vs combinations", "MCombinatoricsWordProblemsGenerator", {}},
         {"Probability of independent and dependent events",
          "MProbabilityIndependentDependentGenerator",
          {"radioButtonNotationSymbols", "radioButtonFindProbabilityAny", "checkBoxAllowComplement"}},
         {"Probability of mutually exclusive events",
          "MProbabilityMutuallyExclusiveGenerator",
          {"radioButtonNotationSymbols", "radioButtonFindProbabilityNonMutex", "checkBoxAllowComplement"}}},
        QStringLiteral("counting and probability topics"));
}

// The probability word problems: wrapped stories with a verdict and the
// probability as a fraction with its decimal, sample spaces in set notation
// over two lines with subscripts, counts by the counting principle, and
// probabilities of selections as fractions with percentages; the worksheet
// prints and reopens.
TEST_F(MainWindowGuiTest, ProbabilityWordProblemTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen({{"Probability of independent and dependent events, word problems",
                         "MProbabilityIndependenceWordProblemsGenerator",
                         {"multipleChoice", "moreThatTwoSimpleEvents", "bothDetermineAndFindProbability"}},
                        {"Probability of mutually exclusive events, word problems",
                         "MProbabilityMutuallyExclusiveWordProblemsGenerator",
                         {"multipleChoice", "bothDetermineAndFindProbability"}},
                        {"Sample spaces and the Fundamental Counting Principle",
                         "MProbabilitySampleSpaceWordProblemsGenerator",
                         {"multipleChoice", "medium"}},
                        {"Sample spaces and the Fundamental Counting Principle",
                         "MProbabilitySampleSpaceWordProblemsGenerator",
                         {"manyStages"}},
                        {"Probability with permutations and combinations",
                         "MCombinatoricsProbabilityGenerator",
                         {"multipleChoice", "radioButtonAny"}}},
                       QStringLiteral("probability word problems"));
    // The reopened sets keep what the dialogs were given.
    ASSERT_TRUE(doc().setAt(2) && doc().setAt(3) && doc().setAt(4));
    EXPECT_EQ(doc().setAt(2)->description, CString("Representing Sample Spaces"));
    EXPECT_EQ(doc().setAt(3)->description, CString("Fundamental Counting Principle"));
    EXPECT_EQ(doc().setAt(4)->description, CString("Probability with Combinatorics"));
}

// Every row of the last chapter of the catalogue opens its topic's options
// dialog; cancelling it adds nothing to the worksheet.
TEST_F(MainWindowGuiTest, TheLastChapterOpensEveryTopicItLists)
{
    registerTopicClasses();
    m_watchdog.stop();
    window->show();
    window->form()->actionNew->trigger();
    int opened = 0;
    for (const MTopicPlace& place : topicPlaces()) {
        if (place.kind != MTopicPlace::chapterRow || place.chapter != MChapter::probabilityStatistics)
            continue;
        SCOPED_TRACE(place.className);
        std::unique_ptr<QListWidgetItem> item(MTopicCatalogue::makeTopicItem(place.text, place.className));
        ASSERT_TRUE(MTopicCatalogue::classOfRow(item.get()));
        QString title;
        auto* timer = new QTimer();
        QObject::connect(timer, &QTimer::timeout, [timer, &title]() {
            QWidget* dialog = QApplication::activeModalWidget();
            auto* cancel = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("cancel")) : nullptr;
            if (!cancel || !dialog->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            title = dialog->windowTitle();
            cancel->click();
        });
        timer->start(10);
        window->on_listWidget_itemActivated(item.get());
        EXPECT_FALSE(title.isEmpty());
        ++opened;
    }
    EXPECT_GT(opened, 0);
    EXPECT_EQ(doc().setCount(), 0);
}

// The factoring, square-root and complex-number topics: factored answers,
// "Not factorable", solution sets with radicals and fractions, imaginary
// operands in parentheses; the worksheet prints and reopens.
TEST_F(MainWindowGuiTest, FactoringRootsAndComplexTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen(
        {{"Factoring quadratic expressions",
          "MFactorGenerator",
          {"multipleChoice", "IDC_UNFACTORABLE", "IDC_TWOVAR"}},
         {"Factoring special case quadratic expressions", "MFactorSpecialGenerator", {"hard"}},
         {"Solving equations by taking square roots", "MSolveQuadWithRootsGenerator", {"multipleChoice"}},
         {"Solving equations by taking square roots", "MSolveQuadWithRootsGenerator", {"IDC_DECIMALS"}},
         {"Operations", "MComplexOperationsGenerator", {"IDC_ALL", "IDC_LONG"}},
         {"Absolute value", "MComplexAbsoluteValueGenerator", {"multipleChoice"}}},
        QStringLiteral("factoring roots complex"));
}

// The matrix topics and their preset classes: determinant bars, the factored
// inverse, stacked systems, matrix equations and undefined
// operations, transformation graphs; the worksheet prints and reopens.
TEST_F(MainWindowGuiTest, MatrixTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen(
        {{"Determinants", "MDeterminantsGenerator", {"multipleChoice", "IDC_THREEBYTHREE"}},
         {"Inverses", "MMatrixInverseGenerator", {"multipleChoice"}},
         {"Cramer's Rule", "MCramersRuleGenerator", {"hard"}},
         {"Equations", "MMatrixEquationsGenerator", {"multipleChoice", "IDC_TWOSTEP"}},
         {"Operations", "MMatrixOperationsGenerator", {"hard"}},
         {"Addition / subtraction", "MMatrixAddGenerator", {"multipleChoice"}},
         {"Matrix multiplication", "MMatrixMultGenerator", {}},
         {"Scalar multiplication", "MMatrixScalarMultGenerator", {"multipleChoice"}},
         {"Transformations with", "MTransformationsGenerator", {"multipleChoice"}},
         {"Translations", "MTransformationTranslationGenerator", {"IDC_COORDINATES", "IDC_POINTS"}},
         {"Rotations", "MTransformationRotationGenerator", {"hard"}},
         {"Reflections", "MTransformationReflectionGenerator", {"multipleChoice"}},
         {"Dilations", "MTransformationDilationGenerator", {"multipleChoice", "IDC_RULE"}}},
        QStringLiteral("matrices"));
}

// The logarithm topics: exact values with fractions and undefined ones,
// natural-log approximations, the change-of-base preset, and equations
// rewritten both ways; the worksheet prints and reopens with their titles.
TEST_F(MainWindowGuiTest, LogarithmTopicsMakeAWorksheetThatPrintsAndReopens)
{
    makePrintAndReopen({{"Evaluating logarithms",
                         "MEvaluateLogsGenerator",
                         {"multipleChoice", "IDC_UNDEFINED", "IDC_FRACTIONS"}},
                        {"Evaluating logarithms", "MEvaluateLogsGenerator", {"IDC_APPROXIMATE", "IDC_BASEE"}},
                        {"Change of base formula", "MLogsChangeOfBaseGenerator", {"multipleChoice"}},
                        {"Exponents and logarithms", "MRewritingLogsGenerator", {"IDC_EITHER"}},
                        {"Exponents and logarithms",
                         "MRewritingLogsGenerator",
                         {"multipleChoice", "IDC_ALGEBRAIC", "IDC_LOGARITHMIC"}}},
                       QStringLiteral("logarithm topics"));
    const char* const titles[] = {"Evaluating Logarithms Exactly", "Approximating Natural Logarithms",
                                  "Approximating Logarithms of Any Base",
                                  "Rewriting Logarithmic Equations in Exponential Form",
                                  "Rewriting Algebraic Exponential Equations in Logarithmic Form"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(doc().setAt(i));
        EXPECT_EQ(doc().setAt(i)->description, CString(titles[i])) << i;
    }
}

// The program itself opens the worksheet named as its first argument.
TEST_F(MainWindowGuiTest, TheProgramOpensTheFileOfItsCommandLine)
{
    const QString program = QDir(QCoreApplication::applicationDirPath())
                                .absoluteFilePath(QStringLiteral("../Source/plethic-algebra2"));
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "program not built: " << program.toStdString();
    // No sets: the test topic is unknown to the program itself.
    doc().heading.Title = "Opened from the command line";
    const QString file = m_dir.filePath(QStringLiteral("command line.ov-zt"));
    ASSERT_TRUE(doc().saveToFile(file));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PLETHIC_QUIT_AFTER_START"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {file});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Scripted runs report the window's first paint before the end of start-up,
    // and the close after it.
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral("window painted\nstart-up finished\nwindow closed\n"));
    QSettings stored(m_dir.filePath(QStringLiteral("config/Orvel Software/Plethic Algebra 2.conf")),
                     QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("recentFiles")).toStringList(), QStringList({file}));
}

// Started with a worksheet on its command line, the window is shown and
// painted, with the wait cursor, before the worksheet is read; then the
// worksheet is read and painted. A file that cannot be opened is still named,
// and the cursor comes back either way. A stored zoom, which the window takes
// before it is shown, leaves the page view to be shown and painted with it.
TEST_F(MainWindowGuiTest, StartUpPaintsTheWindowBeforeReadingTheWorksheet)
{
    m_watchdog.stop();
    addSet(12);
    const QString file = m_dir.filePath(QStringLiteral("read after painting.ov-zt"));
    ASSERT_TRUE(doc().saveToFile(file));
    const QByteArray saved = state();
    const QString missing = m_dir.filePath(QStringLiteral("no such sheet.ov-zt"));
    struct Case
    {
        QString path;
        bool opens;
        int zoom;
    };
    for (const Case& c : {Case{file, true, 100}, Case{missing, false, 100}, Case{file, true, 150}}) {
        window->askOnClose = false;
        window.reset();
        doc().reset();
        messages.clear();
        QSettings().setValue(QStringLiteral("zoom"), c.zoom);
        window = std::make_unique<MainWindow>();
        theApp().setMainWindow(window.get());
        EventCounter counter(QEvent::Paint);
        window->pageView()->installEventFilter(&counter);
        int paintsAtFirstStep = 0;
        int setsAtFirstStep = -1;
        Qt::CursorShape cursorAtFirstStep = Qt::ArrowCursor;
        bool finished = false;
        QObject::connect(window.get(), &MainWindow::windowPainted, [&]() {
            paintsAtFirstStep = counter.count;
            setsAtFirstStep = doc().setCount();
            if (const QCursor* cursor = QApplication::overrideCursor())
                cursorAtFirstStep = cursor->shape();
        });
        QObject::connect(window.get(), &MainWindow::startupFinished, [&]() { finished = true; });

        // Posted as main posts it: the window reads its settings first.
        QTimer::singleShot(0, window.get(), [&]() {
            window->applicationStartup({QStringLiteral("plethic-algebra2"), c.path});
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(doc().setCount(), 0) << "nothing is read before the window is painted";
        });
        QElapsedTimer waited;
        waited.start();
        while (!finished && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

        ASSERT_TRUE(finished) << c.path.toStdString();
        EXPECT_EQ(window->pageView()->zoomPercent(), c.zoom);
        EXPECT_TRUE(window->pageView()->isVisible()) << c.zoom;
        EXPECT_GE(paintsAtFirstStep, 1) << "the window was painted before the worksheet was read";
        EXPECT_EQ(setsAtFirstStep, 0);
        EXPECT_EQ(cursorAtFirstStep, Qt::WaitCursor);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        if (c.opens) {
            EXPECT_EQ(state(), saved);
            EXPECT_EQ(window->currentFile, file);
            EXPECT_GT(counter.count, paintsAtFirstStep) << "the worksheet read is painted";
            EXPECT_TRUE(messages.isEmpty()) << messages.join(',').toStdString();
        } else {
            EXPECT_EQ(doc().setCount(), 0);
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(missing))) << messages[0].toStdString();
        }
        window->pageView()->removeEventFilter(&counter);
    }
}

} // namespace
